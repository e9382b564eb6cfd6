// MemoKeyMap: the editing keys of each key mapping the editor options offer ("Default",
// "Classic", "Brief", "Epsilon", "Visual Studio"), one table for all five. A row binds a key,
// or a prefix key followed by a second key, to an editing command; the memos' behaviour
// (`TMemoBehaviour`) runs the rows of the mapping in use, and the user guide's keystroke page
// shows the same rows, one table per mapping.
//
// A row marked `native` is listed for the user only: the memo or a menu command does it with
// that key already, so the key is left to them. Keys a mapping does not list keep their menu
// shortcuts.
#pragma once

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <span>
#include <string>

enum class MemoCommand {
    CharLeft,
    CharRight,
    LineUp,
    LineDown,
    WordLeft,
    WordRight,
    LineStart,
    LineEnd,
    PageUp,
    PageDown,
    TextStart,
    TextEnd,
    ExtendSelection, // native rows: Shift with a movement key
    SetMark,         // movements from here on extend the selection from the caret's place
    MarkBlockBegin,
    MarkBlockEnd,
    MarkLine,
    CancelMark,
    SelectAll,
    DeleteLine,
    DeleteToLineEnd,
    Undo,
    Redo,
    BlockCopy,
    BlockCut,
    BlockPaste,
    BlockDelete,
    Find,
    FindNext,
    ToggleBookmark, // followed by a digit: the bookmark's number (0 stands for 10)
    GotoBookmark,
};

// The command groups of the guide's tables, in their order.
enum class MemoCommandGroup { Movement, Selection, LineDelete, UndoRedo, Block, Search, Bookmarks };

struct MemoKeyBinding {
    const char *mapping;
    QKeyCombination first;
    QKeyCombination second; // Qt::Key_unknown: a single key
    MemoCommand command;
    bool native = false;
    // The last key is any digit 0 to 9 (the row names it by Qt::Key_0).
    bool digit = false;
};

std::span<const MemoKeyBinding> memo_key_bindings();
// What a command does, as the guide says it.
const char *memo_command_text(MemoCommand command);
MemoCommandGroup memo_command_group(MemoCommand command);
const char *memo_command_group_text(MemoCommandGroup group);
// The keys of a row as the guide writes them: "Ctrl+K, B", "Ctrl+Alt+0..9".
QString memo_binding_keys(const MemoKeyBinding &binding);
// True for one of the five mapping names.
bool is_key_mapping(const std::string &name);

// One key press against the mapping's rows. `prefix` is the first key of a two-key row typed
// just before (Qt::Key_unknown when none). A second key matches with or without Ctrl, as
// "Ctrl+K, B" and "Ctrl+K, Ctrl+B" both do.
struct MemoKeyMatch {
    const MemoKeyBinding *binding = nullptr; // the row to run
    bool prefix = false;                     // the key starts a two-key row: wait for the next
    int digit = -1;                          // the digit of a digit row
};
MemoKeyMatch match_memo_key(const std::string &mapping, QKeyCombination prefix,
                            QKeyCombination key);
// Whether the mapping takes the key for a row of its own (not a native row): as a single key,
// as the first key of a two-key row, or as one key of a digit row. The menus do not show such a
// key while the mapping is in use.
bool memo_mapping_takes_key(const std::string &mapping, QKeyCombination key);
