// After every test of a program that links the shared doubles, the compiler core is put back as
// the program started it: no test passes or fails by what the tests before it left behind (each
// test program also runs whole in a shuffled order, and the rule is the compile's own, which
// leaves the compiler as a fresh start however it ends). Put back: what compiles keep between
// them (the BIOS state with its macros and global tags, the origins, the label scopes, the emit
// caches, the allocated tables, the start-up stage, the "#class"/"#memmap" defaults and the
// "#web" tables), the input and its lexer state, the message list and its limits, the settings
// the compiler reads, the compile sequence's switches and the assembler's target. The seams, the
// joins between the units, the host windows and the library index stay as the environments and
// the fixtures set them.
#include "codegen/CC_ASM.h"
#include "codegen/CC_ASMTAB.h"
#include "core/CC_ER.h"
#include "core/CC_STAB.h"
#include "core/SEAM_SETTINGS.h"
#include "core/SEAM_TARGET.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "driver/CC_INIT.h"
#include "input/CC_GLINE.h"
#include "input/CC_IN.h"
#include "linker/CC_RELOC.h"
#include "linker/ORIGINS.h"
#include "parser/CC_DECL.h"
#include "parser/CC_WEB.h"

#include <gtest/gtest.h>

namespace {

void restore_compiler_start_state()
{
    // What a compile carries into the next one.
    bios_compile_info_cache().forget();
    set_bios_root_code_end(0);
    // A program compile keeps the macros and the global tags the BIOS compile before it left (the
    // symbols go with the tables, released below); a process starts with none.
    macro_table().clear();
    clear_global_tags();
    origin_table().Clear();
    reset_labels(kCloseLocal | kCloseGlobal | kCloseSilent);
    start_global_scope_with({});
    compiler_config() = CompilerConfig{};
    // The emit caches as made at start-up, every program-wide pointer at the live set.
    for (EmitCacheSet *set : {&live_caches(), &saved_caches()}) {
        const EmitCacheSet fresh;
        set->root_code = fresh.root_code;
        set->xmem_code = fresh.xmem_code;
        set->watch_code = fresh.watch_code;
        set->constants = fresh.constants;
        set->root_variables = fresh.root_variables;
        set->kind6_variables = fresh.kind6_variables;
        set->second_variables = fresh.second_variables;
    }
    point_caches_at_live_set(false);
    set_separate_instruction_data(false);
    set_extra_code_cache(0, nullptr);
    set_extra_code_cache(1, nullptr);
    set_watch_code_generation(false, false);
    set_current_code_cache(root_code_cache());
    release_compiler_tables();
    reset_start_up_stage();
    reset_declaration_defaults();
    web_reset();

    // The input: closed, its lexer and its own fatal state as a compile starts them.
    close_line_input();
    reset_input_state();
    set_compile_mode_word(0);

    // The messages: none, the limits and switches at their defaults.
    reset_errors();
    reset_error_seen_and_fatal();
    set_always_record(false);
    set_watch_compile(false);
    set_max_errors_shown(10);
    set_max_warnings_shown(10);

    // The settings and the compile sequence's switches.
    reset_settings_to_defaults();
    compiler_options() = CompilerOptions{};
    SetCompilingBios(0);
    gBiosCompileFlag = 0;
    compile_conditions() = CompileConditions{};
    set_output_folder("");
    set_output_flags(0x31);
    set_download_mode(0);
    set_processor_selector(1);
    set_processor_revision(3);

    // The assembler's target.
    set_asm_target(1, 0);
    init_asm_mnemonics();
}

class CompilerStartState : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo &) override { restore_compiler_start_state(); }
};

[[maybe_unused]] const bool g_installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CompilerStartState);
    return true;
}();

}  // namespace
