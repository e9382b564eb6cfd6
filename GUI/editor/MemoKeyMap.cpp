// MemoKeyMap: the key mappings' rows and the matching of a key press against them.
#include "MemoKeyMap.h"

#include <QKeySequence>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using C = MemoCommand;
// Key_unknown stands for "no key". It is a single-key row's second key and, in match_memo_key, the
// prefix when no chord's first key is waiting.
constexpr QKeyCombination kNone(Qt::Key_unknown);

// One key-mapping row: the first key, and a second key (kNone for a single key). It also holds the
// command, whether the key is left to the memo or a menu shortcut (native), and whether any digit
// 0 to 9 takes the key's place (digit).
struct Row {
    QKeyCombination first;
    QKeyCombination second;
    MemoCommand command;
    bool native;
    bool digit;
};

constexpr Row key(QKeyCombination k, MemoCommand c) { return {k, kNone, c, false, false}; }
constexpr Row keys(QKeyCombination k1, QKeyCombination k2, MemoCommand c)
{
    return {k1, k2, c, false, false};
}
// Done by the memo itself or by a menu command's shortcut.
constexpr Row native(QKeyCombination k, MemoCommand c) { return {k, kNone, c, true, false}; }
// The key is replaced by Key_0 and the modifiers are kept. With the digit flag, same_key then
// accepts any of 0 to 9, so digit(Ctrl+Alt+0) matches Ctrl+Alt+7 and yields digit 7.
constexpr Row digit(QKeyCombination k, MemoCommand c)
{
    return {QKeyCombination(k.keyboardModifiers(), Qt::Key_0), kNone, c, false, true};
}
// The chord's second key is a bare digit: then_digit(Ctrl+K) matches Ctrl+K followed by 3 and
// yields digit 3. Ctrl still held on the second key is accepted too, because match_memo_key
// ignores it there.
constexpr Row then_digit(QKeyCombination k, MemoCommand c)
{
    return {k, QKeyCombination(Qt::Key_0), c, false, true};
}

// The keys every mapping moves and selects with.
constexpr Row kCommonRows[] = {
    key(Qt::Key_Left, C::CharLeft),
    key(Qt::Key_Right, C::CharRight),
    key(Qt::Key_Up, C::LineUp),
    key(Qt::Key_Down, C::LineDown),
    key(Qt::CTRL | Qt::Key_Left, C::WordLeft),
    key(Qt::CTRL | Qt::Key_Right, C::WordRight),
    key(Qt::Key_Home, C::LineStart),
    key(Qt::Key_End, C::LineEnd),
    key(Qt::Key_PageUp, C::PageUp),
    key(Qt::Key_PageDown, C::PageDown),
    key(Qt::CTRL | Qt::Key_Home, C::TextStart),
    key(Qt::CTRL | Qt::Key_End, C::TextEnd),
    native(Qt::SHIFT | Qt::Key_Left, C::ExtendSelection),
    native(Qt::SHIFT | Qt::Key_Right, C::ExtendSelection),
    native(Qt::SHIFT | Qt::Key_Up, C::ExtendSelection),
    native(Qt::SHIFT | Qt::Key_Down, C::ExtendSelection),
    native(Qt::Key_Delete, C::BlockDelete),
};

// The rows marked native here are skipped by memo_mapping_takes_key, so the mapping does not claim
// their keys.
constexpr Row kDefaultRows[] = {
    native(Qt::CTRL | Qt::SHIFT | Qt::Key_L, C::DeleteLine),
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete, C::DeleteToLineEnd),
    native(Qt::CTRL | Qt::Key_Z, C::Undo),
    native(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, C::Redo),
    native(Qt::CTRL | Qt::Key_C, C::BlockCopy),
    native(Qt::CTRL | Qt::Key_X, C::BlockCut),
    native(Qt::CTRL | Qt::Key_V, C::BlockPaste),
    native(Qt::CTRL | Qt::Key_F, C::Find),
    native(Qt::Key_F3, C::FindNext),
    digit(Qt::CTRL | Qt::ALT | Qt::Key_0, C::ToggleBookmark),
    digit(Qt::CTRL | Qt::Key_0, C::GotoBookmark),
};

// The family of the control-letter diamond and the Ctrl+K block and Ctrl+Q quick commands.
constexpr Row kClassicRows[] = {
    key(Qt::CTRL | Qt::Key_S, C::CharLeft),
    key(Qt::CTRL | Qt::Key_D, C::CharRight),
    key(Qt::CTRL | Qt::Key_E, C::LineUp),
    key(Qt::CTRL | Qt::Key_X, C::LineDown),
    key(Qt::CTRL | Qt::Key_A, C::WordLeft),
    key(Qt::CTRL | Qt::Key_F, C::WordRight),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_S, C::LineStart),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_D, C::LineEnd),
    key(Qt::CTRL | Qt::Key_R, C::PageUp),
    key(Qt::CTRL | Qt::Key_C, C::PageDown),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_R, C::TextStart),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_C, C::TextEnd),
    keys(Qt::CTRL | Qt::Key_K, Qt::Key_B, C::MarkBlockBegin),
    keys(Qt::CTRL | Qt::Key_K, Qt::Key_K, C::MarkBlockEnd),
    keys(Qt::CTRL | Qt::Key_K, Qt::Key_L, C::MarkLine),
    keys(Qt::CTRL | Qt::Key_K, Qt::Key_H, C::CancelMark),
    key(Qt::CTRL | Qt::Key_Y, C::DeleteLine),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_Y, C::DeleteToLineEnd),
    key(Qt::ALT | Qt::Key_Backspace, C::Undo),
    key(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace, C::Redo),
    key(Qt::CTRL | Qt::Key_Insert, C::BlockCopy),
    key(Qt::SHIFT | Qt::Key_Delete, C::BlockCut),
    key(Qt::SHIFT | Qt::Key_Insert, C::BlockPaste),
    keys(Qt::CTRL | Qt::Key_K, Qt::Key_Y, C::BlockDelete),
    keys(Qt::CTRL | Qt::Key_Q, Qt::Key_F, C::Find),
    key(Qt::CTRL | Qt::Key_L, C::FindNext),
    then_digit(Qt::CTRL | Qt::Key_K, C::ToggleBookmark),
    then_digit(Qt::CTRL | Qt::Key_Q, C::GotoBookmark),
};

// The family of Alt-letter commands and the keypad's copy and cut.
constexpr Row kBriefRows[] = {
    key(Qt::CTRL | Qt::Key_PageUp, C::TextStart),
    key(Qt::CTRL | Qt::Key_PageDown, C::TextEnd),
    key(Qt::ALT | Qt::Key_M, C::SetMark),
    key(Qt::ALT | Qt::Key_L, C::MarkLine),
    key(Qt::Key_Escape, C::CancelMark),
    key(Qt::ALT | Qt::Key_D, C::DeleteLine),
    key(Qt::ALT | Qt::Key_K, C::DeleteToLineEnd),
    key(Qt::ALT | Qt::Key_U, C::Undo),
    key(Qt::CTRL | Qt::Key_U, C::Redo),
    key(Qt::KeypadModifier | Qt::Key_Plus, C::BlockCopy),
    key(Qt::KeypadModifier | Qt::Key_Minus, C::BlockCut),
    key(Qt::Key_Insert, C::BlockPaste),
    key(Qt::Key_F5, C::Find),
    key(Qt::SHIFT | Qt::Key_F5, C::FindNext),
    digit(Qt::ALT | Qt::Key_0, C::ToggleBookmark),
    then_digit(Qt::ALT | Qt::Key_J, C::GotoBookmark),
};

// The family of Ctrl-letter movement, the mark, the kill and the yank.
constexpr Row kEpsilonRows[] = {
    key(Qt::CTRL | Qt::Key_B, C::CharLeft),
    key(Qt::CTRL | Qt::Key_F, C::CharRight),
    key(Qt::CTRL | Qt::Key_P, C::LineUp),
    key(Qt::CTRL | Qt::Key_N, C::LineDown),
    key(Qt::ALT | Qt::Key_B, C::WordLeft),
    key(Qt::ALT | Qt::Key_F, C::WordRight),
    key(Qt::CTRL | Qt::Key_A, C::LineStart),
    key(Qt::CTRL | Qt::Key_E, C::LineEnd),
    key(Qt::ALT | Qt::Key_V, C::PageUp),
    key(Qt::CTRL | Qt::Key_V, C::PageDown),
    key(Qt::CTRL | Qt::Key_Space, C::SetMark),
    key(Qt::CTRL | Qt::Key_G, C::CancelMark),
    keys(Qt::CTRL | Qt::Key_X, Qt::Key_H, C::SelectAll),
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace, C::DeleteLine),
    key(Qt::CTRL | Qt::Key_K, C::DeleteToLineEnd),
    keys(Qt::CTRL | Qt::Key_X, Qt::Key_U, C::Undo),
    keys(Qt::CTRL | Qt::Key_X, Qt::Key_R, C::Redo),
    key(Qt::ALT | Qt::Key_W, C::BlockCopy),
    key(Qt::CTRL | Qt::Key_W, C::BlockCut),
    key(Qt::CTRL | Qt::Key_Y, C::BlockPaste),
    key(Qt::CTRL | Qt::Key_S, C::Find),
    key(Qt::ALT | Qt::Key_S, C::FindNext),
    then_digit(Qt::CTRL | Qt::Key_C, C::ToggleBookmark),
    then_digit(Qt::CTRL | Qt::Key_X, C::GotoBookmark),
};

// The family of Ctrl+A, Ctrl+Y redo and the Ctrl+K chords.
constexpr Row kVisualStudioRows[] = {
    key(Qt::CTRL | Qt::Key_A, C::SelectAll),
    native(Qt::CTRL | Qt::SHIFT | Qt::Key_L, C::DeleteLine),
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete, C::DeleteToLineEnd),
    native(Qt::CTRL | Qt::Key_Z, C::Undo),
    key(Qt::CTRL | Qt::Key_Y, C::Redo),
    native(Qt::CTRL | Qt::Key_C, C::BlockCopy),
    native(Qt::CTRL | Qt::Key_X, C::BlockCut),
    native(Qt::CTRL | Qt::Key_V, C::BlockPaste),
    key(Qt::CTRL | Qt::Key_Insert, C::BlockCopy),
    key(Qt::SHIFT | Qt::Key_Delete, C::BlockCut),
    key(Qt::SHIFT | Qt::Key_Insert, C::BlockPaste),
    native(Qt::CTRL | Qt::Key_F, C::Find),
    native(Qt::Key_F3, C::FindNext),
    then_digit(Qt::CTRL | Qt::Key_K, C::ToggleBookmark),
    digit(Qt::CTRL | Qt::Key_0, C::GotoBookmark),
};

// A mapping's name is the text the options hold; is_key_mapping and match_memo_key compare it byte
// for byte, case included.
struct Mapping {
    const char *name;
    std::span<const Row> rows;
};
// This order is the order of the bindings list, one mapping's run after another.
const Mapping kMappings[] = {
    {"Default", kDefaultRows},          {"Classic", kClassicRows},
    {"Brief", kBriefRows},              {"Epsilon", kEpsilonRows},
    {"Visual Studio", kVisualStudioRows},
};

// A common key a mapping gives another meaning is the mapping's. Each mapping's rows in the
// order of the guide's groups.
std::vector<MemoKeyBinding> build_bindings()
{
    // Each mapping's rows fill one contiguous run of the list, starting at `first`.
    std::vector<MemoKeyBinding> all;
    for (const Mapping &mapping : kMappings) {
        const std::size_t first = all.size();
        const auto add = [&](const Row &row) {
            all.push_back({mapping.name, row.first, row.second, row.command, row.native, row.digit});
        };
        // The mapping's own rows go in first, so within each group they stay ahead of the common
        // rows after the stable sort.
        std::for_each(mapping.rows.begin(), mapping.rows.end(), add);
        for (const Row &row : kCommonRows) {
            // A common key the mapping gives another meaning stays the mapping's.
            const bool taken = std::any_of(mapping.rows.begin(), mapping.rows.end(),
                                           [&](const Row &own) { return own.first == row.first; });
            if (!taken)
                add(row);
        }
        // The sort is stable, so rows of one group keep their table order. The groups follow in
        // the order of MemoCommandGroup's values, and the sort only reorders this mapping's run.
        std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(first), all.end(),
                         [](const MemoKeyBinding &a, const MemoKeyBinding &b) {
                             return memo_command_group(a.command) < memo_command_group(b.command);
                         });
    }
    return all;
}

// Keypad is left out of this mask and checked on its own in same_key.
constexpr Qt::KeyboardModifiers kMatchedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool is_digit_key(Qt::Key k) { return k >= Qt::Key_0 && k <= Qt::Key_9; }

// `wanted` against a pressed key: the modifiers that count, and any digit for a digit key.
bool same_key(QKeyCombination wanted, QKeyCombination pressed, bool any_digit,
              Qt::KeyboardModifiers ignored)
{
    // Ignored modifiers drop out of the comparison: with Control ignored, both B and Ctrl+B match
    // a wanted B.
    const Qt::KeyboardModifiers mask = kMatchedModifiers & ~ignored;
    const bool keypad_wanted = wanted.keyboardModifiers() & Qt::KeypadModifier;
    // A keypad row needs a keypad press. A row without Keypad matches a press with or without it,
    // so the Insert row also takes a keypad press that reports Key_Insert.
    if (keypad_wanted && !(pressed.keyboardModifiers() & Qt::KeypadModifier))
        return false;
    if ((wanted.keyboardModifiers() & mask) != (pressed.keyboardModifiers() & mask))
        return false;
    // For a digit row only the key's range counts; the modifiers were already compared above.
    if (any_digit)
        return is_digit_key(pressed.key());
    return wanted.key() == pressed.key();
}

} // namespace

std::span<const MemoKeyBinding> memo_key_bindings()
{
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::vector<MemoKeyBinding> bindings = build_bindings();
    return bindings;
}

// Gives the text shown for each command; a value outside the enumerators gives "".
const char *memo_command_text(MemoCommand command)
{
    switch (command) {
    case C::CharLeft: return "Caret one character left";
    case C::CharRight: return "Caret one character right";
    case C::LineUp: return "Caret one line up";
    case C::LineDown: return "Caret one line down";
    case C::WordLeft: return "Caret to the word before";
    case C::WordRight: return "Caret to the next word";
    case C::LineStart: return "Caret to the line's start";
    case C::LineEnd: return "Caret to the line's end";
    case C::PageUp: return "Caret one page up";
    case C::PageDown: return "Caret one page down";
    case C::TextStart: return "Caret to the text's start";
    case C::TextEnd: return "Caret to the text's end";
    case C::ExtendSelection: return "Selection grows with the caret";
    case C::SetMark: return "Mark: the caret's moves select from here";
    case C::MarkBlockBegin: return "Block starts at the caret";
    case C::MarkBlockEnd: return "Block ends at the caret (selected)";
    case C::MarkLine: return "Select the caret's line, moves extend it";
    case C::CancelMark: return "Selection and mark dropped";
    case C::SelectAll: return "Select the whole text";
    case C::DeleteLine: return "Delete the caret's line";
    case C::DeleteToLineEnd: return "Cut to the line's end";
    case C::Undo: return "Undo";
    case C::Redo: return "Redo";
    case C::BlockCopy: return "Copy the block to the clipboard";
    case C::BlockCut: return "Cut the block to the clipboard";
    case C::BlockPaste: return "Paste the clipboard at the caret";
    case C::BlockDelete: return "Delete the block, or the character after the caret";
    case C::Find: return "Find (Edit menu)";
    case C::FindNext: return "Find Next (Edit menu)";
    case C::ToggleBookmark: return "Toggle bookmark of that digit at the caret";
    case C::GotoBookmark: return "Go to bookmark of that digit";
    }
    return "";
}

// The group orders each mapping's rows in build_bindings; a value outside the enumerators falls to
// Movement.
MemoCommandGroup memo_command_group(MemoCommand command)
{
    switch (command) {
    case C::CharLeft:
    case C::CharRight:
    case C::LineUp:
    case C::LineDown:
    case C::WordLeft:
    case C::WordRight:
    case C::LineStart:
    case C::LineEnd:
    case C::PageUp:
    case C::PageDown:
    case C::TextStart:
    case C::TextEnd:
        return MemoCommandGroup::Movement;
    case C::ExtendSelection:
    case C::SetMark:
    case C::MarkBlockBegin:
    case C::MarkBlockEnd:
    case C::MarkLine:
    case C::CancelMark:
    case C::SelectAll:
        return MemoCommandGroup::Selection;
    case C::DeleteLine:
    case C::DeleteToLineEnd:
        return MemoCommandGroup::LineDelete;
    case C::Undo:
    case C::Redo:
        return MemoCommandGroup::UndoRedo;
    case C::BlockCopy:
    case C::BlockCut:
    case C::BlockPaste:
    case C::BlockDelete:
        return MemoCommandGroup::Block;
    case C::Find:
    case C::FindNext:
        return MemoCommandGroup::Search;
    case C::ToggleBookmark:
    case C::GotoBookmark:
        return MemoCommandGroup::Bookmarks;
    }
    return MemoCommandGroup::Movement;
}

const char *memo_command_group_text(MemoCommandGroup group)
{
    switch (group) {
    case MemoCommandGroup::Movement: return "Movement";
    case MemoCommandGroup::Selection: return "Selection";
    case MemoCommandGroup::LineDelete: return "Line delete";
    case MemoCommandGroup::UndoRedo: return "Undo and redo";
    case MemoCommandGroup::Block: return "Block";
    case MemoCommandGroup::Search: return "Search";
    case MemoCommandGroup::Bookmarks: return "Bookmarks";
    }
    return "";
}

// then_digit(Ctrl+K) reads "Ctrl+K, 0..9", digit(Ctrl+Alt+0) reads "Ctrl+Alt+0..9", and Brief's
// keypad copy row reads "Keypad +".
QString memo_binding_keys(const MemoKeyBinding &binding)
{
    // The keypad's keys as "Keypad +" rather than the key sequence's "Num++".
    const auto text = [](QKeyCombination k) {
        if (!(k.keyboardModifiers() & Qt::KeypadModifier))
            return QKeySequence(k).toString(QKeySequence::PortableText);
        // The Keypad flag is taken off before QKeySequence formats the key, and the "Keypad "
        // prefix takes its place.
        const QKeyCombination plain(k.keyboardModifiers() & ~Qt::KeypadModifier, k.key());
        return QStringLiteral("Keypad ") + QKeySequence(plain).toString(QKeySequence::PortableText);
    };
    QString out = text(binding.first);
    // A single-key row's second key is kNone and is not shown.
    if (binding.second.key() != Qt::Key_unknown)
        out += QStringLiteral(", ") + text(binding.second);
    if (binding.digit)
        out += QStringLiteral("..9");
    return out;
}

// The name must exactly match one in kMappings; an unknown name, or one with different case, gives
// false.
bool is_key_mapping(const std::string &name)
{
    return std::any_of(std::begin(kMappings), std::end(kMappings),
                       [&](const Mapping &m) { return name == m.name; });
}

// The first row of the mapping, in list order, that fits the key wins.
MemoKeyMatch match_memo_key(const std::string &mapping, QKeyCombination prefix,
                            QKeyCombination key)
{
    MemoKeyMatch match;
    for (const MemoKeyBinding &b : memo_key_bindings()) {
        if (mapping != b.mapping)
            continue;
        const bool two_keys = b.second.key() != Qt::Key_unknown;
        // With a prefix waiting, only chords whose first key is exactly that prefix count. Their
        // second key is matched with Ctrl ignored, so Ctrl+K then Ctrl+B works like Ctrl+K then B.
        if (prefix.key() != Qt::Key_unknown) {
            if (!two_keys || !same_key(b.first, prefix, false, {}) ||
                !same_key(b.second, key, b.digit, Qt::ControlModifier))
                continue;
        } else if (two_keys) {
            // prefix reports that the key starts a chord. The loop goes on, so a single-key row
            // with the same key later in the list still wins and clears the flag.
            if (same_key(b.first, key, false, {}))
                match.prefix = true;
            continue;
        } else if (!same_key(b.first, key, b.digit, {})) {
            continue;
        }
        // A hit returns at once with prefix false, even when an earlier chord row had set it.
        match.binding = &b;
        match.prefix = false;
        if (b.digit)
            match.digit = key.key() - Qt::Key_0;
        return match;
    }
    return match;
}

// True when the key is the first key of one of the mapping's non-native rows; native rows' keys
// are left to the memo and menu shortcuts.
bool memo_mapping_takes_key(const std::string &mapping, QKeyCombination key)
{
    for (const MemoKeyBinding &b : memo_key_bindings()) {
        if (mapping != b.mapping || b.native)
            continue;
        const bool two_keys = b.second.key() != Qt::Key_unknown;
        // A chord's first key is matched exactly, because the any-digit rule applies only to a
        // digit row's single key. So in Classic, Ctrl+K and Ctrl+Q are claimed.
        if (same_key(b.first, key, b.digit && !two_keys, {}))
            return true;
    }
    return false;
}
