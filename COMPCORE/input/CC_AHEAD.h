// CC_AHEAD: looks ahead in the program's own text to tell one mistake from the many messages
// reading on past it would give: an "#asm" no "#endasm" closes, an "#endasm" no "#asm" opened,
// a function header whose body lost its "{". Nothing is compiled from what it reads; where the
// text cannot be looked at (a header, a library, an expression compile) every answer is "no".
#pragma once

#include <cstdint>
#include <optional>

// "Unmatched '#asm'." and "Unmatched #endasm.", with their details.
constexpr uint32_t kMsgUnmatchedAsm = 2089;
constexpr uint32_t kMsgUnmatchedEndasm = 2090;
constexpr uint32_t kMsgUnknownDirective = 7585;  // "Unknown directive %s: the line is left out."

// An "#asm" at `asm_line` of the program text that no "#endasm" closes (the next assembly
// delimiter after it is another "#asm", or none follows): the line its block ends before, the
// first line after it that holds C and not assembly (one past the text's last line when the
// assembly runs to its end). Empty for a block an "#endasm" closes.
std::optional<uint32_t> unclosed_asm_block_end(uint32_t asm_line);

// An "#endasm" that closes no "#asm", with the assembly lines in front of it that lost their
// "#asm": the first of them (the "#endasm"'s own line when there are none), and the position of
// the "#endasm".
struct StrayEndasm {
    uint32_t first = 0;
    uint32_t line = 0;
    uint16_t column = 0;
};
// The stray "#endasm" whose lines hold `line`, if any.
std::optional<StrayEndasm> stray_endasm_covering(uint32_t line);

// Whether a "}" that closes nothing opened after this point comes before the end of the
// program text: the rest of the current line (`rest`) first, then the lines not read yet.
// Comments, strings, character constants, directives and assembly blocks are read over.
bool unopened_brace_ahead(const char *rest);

// At a statement or a top-level item: when it stands among the lines of a stray "#endasm" (the
// assembly that lost its "#asm", or the "#endasm" itself), reads over them through the
// "#endasm", says "Unmatched #endasm." at it and returns true.
bool read_over_stray_endasm();

// At a statement or a top-level item: a line that begins with "#" and a word no directive has
// ("#line 12") is said once and read over to its end; true then.
bool read_over_unknown_directive();
