// Loading and saving all settings: one table over the whole tree (names, types, save order,
// fields), the defaults of an empty store, the version key, clamps, wrong types, the font
// record, failed writes, damaged files and the window host.
#include "settings/guiEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "driver/CC_INIT.h"
#include "SettingsDoubles.h"

namespace fs = std::filesystem;

namespace {

// ---- the tree as a table -------------------------------------------------------------------

enum class Kind : uint8_t { Bool, Int, Colour, Text, Font, Byte, State, Prototypes };
// Both: read and written. Load: only read. Host: written from the window host, read into the
// field. HostOnly: written from the window host, never read.
enum class Dir : uint8_t { Both, Load, Host, HostOnly };

// One row per stored value of the settings tree. The field accessor is null for the Prototypes
// row, whose value lives in the prototype table, and for the HostOnly rows, which have no field.
// Any helper that dereferences it must first rule those rows out.
struct TreeRow {
    const char *key;   // section, below the version key
    const char *name;  // for a font: the pair "Font Name", "Font"
    Kind kind;
    Dir dir;
    // Returns the address of the row's member inside the preferences object it is given, so one
    // row can reach the same member in the live object, in a default object and in a probe.
    void *(*field)(TIdePreferences &);
    // Used for Int, Colour, Byte, State and Prototypes rows as the value itself, and for Font rows
    // as the index passed to test_font. Bool and Text rows derive their test values elsewhere, so
    // a 0 here means nothing for them.
    int32_t value;     // the test's value for integers and colours
};

// The field a row stands for.
#define F(member) [](TIdePreferences &p) -> void * { return &p.member; }

// Sections below Debug Windows are joined with a backslash. The first four rows use "Debug
// Windows\\" with a trailing separator, so tree_keys counts that as a key apart from these eight
// window sections.
constexpr const char *kStdio = "Debug Windows\\Stdio Window";
constexpr const char *kAsm = "Debug Windows\\Assembly Window";
constexpr const char *kStack = "Debug Windows\\Stack Window";
constexpr const char *kTrace = "Debug Windows\\Trace Window";
constexpr const char *kRegs = "Debug Windows\\Register Window";
constexpr const char *kDump = "Debug Windows\\Dump Window";
constexpr const char *kWatch = "Debug Windows\\Watch Window";
constexpr const char *kMsg = "Debug Windows\\Message Window";
constexpr const char *kComm = "Communications";
constexpr const char *kComp = "Compiler";
constexpr const char *kEnv = "Environment";
constexpr const char *kPers = "Personality";

// Every value of the tree; within a key the written values in save order.
const TreeRow kTree[] = {
    {"Debug Windows\\", "None", Kind::Bool, Dir::Both, F(open_none), 0},
    {"Debug Windows\\", "Last", Kind::Bool, Dir::Both, F(open_last), 0},
    {"Debug Windows\\", "All", Kind::Bool, Dir::Both, F(open_all), 0},
    {"Debug Windows\\", "Selected", Kind::Bool, Dir::Both, F(open_selected), 0},

    {kStdio, "Window Name", Kind::Text, Dir::Both, F(stdio.window_name), 0},
    {kStdio, "Background Color", Kind::Colour, Dir::Both, F(stdio.background_colour), 0x102030},
    {kStdio, "Show", Kind::Bool, Dir::Both, F(stdio.show), 0},
    {kStdio, "Font", Kind::Font, Dir::Both, F(stdio.font), 1},
    {kStdio, "Log Stdio", Kind::Bool, Dir::Both, F(stdio.log_stdio), 0},
    {kStdio, "Log File", Kind::Text, Dir::Both, F(stdio.log_file), 0},
    {kStdio, "Append", Kind::Bool, Dir::Both, F(stdio.append), 0},
    {kStdio, "Horizontal Scroll", Kind::Bool, Dir::Both, F(stdio.horizontal_scroll), 0},
    {kStdio, "Vertical Scroll", Kind::Bool, Dir::Both, F(stdio.vertical_scroll), 0},
    {kStdio, "Auto Open", Kind::Bool, Dir::Both, F(stdio.auto_open), 0},
    {kStdio, "Columns", Kind::Int, Dir::Both, F(stdio.columns), 132},
    {kStdio, "Rows", Kind::Int, Dir::Both, F(stdio.rows), 500},
    {kStdio, "Spaces In Tab", Kind::Int, Dir::Both, F(stdio.spaces_in_tab), 4},
    {kStdio, "Dockable", Kind::Bool, Dir::Both, F(stdio.dockable), 0},
    {kStdio, "Child", Kind::Bool, Dir::Both, F(stdio.child), 0},
    {kStdio, "Last Used", Kind::Bool, Dir::Both, F(stdio.last_used), 0},

    {kAsm, "Window Name", Kind::Text, Dir::Both, F(assembly.window_name), 0},
    {kAsm, "Background Color", Kind::Colour, Dir::Both, F(assembly.background_colour), 0x203040},
    {kAsm, "Show", Kind::Bool, Dir::Both, F(assembly.show), 0},
    {kAsm, "Font", Kind::Font, Dir::Both, F(assembly.font), 2},
    {kAsm, "Show Address", Kind::Bool, Dir::Both, F(assembly.show_address), 0},
    {kAsm, "Show Machine", Kind::Bool, Dir::Both, F(assembly.show_machine), 0},
    {kAsm, "Show Assembly", Kind::Bool, Dir::Both, F(assembly.show_assembly), 0},
    {kAsm, "Show Cycles", Kind::Bool, Dir::Both, F(assembly.show_cycles), 0},
    {kAsm, "Sum Cycles", Kind::Bool, Dir::Both, F(assembly.sum_cycles), 0},
    {kAsm, "Show Source", Kind::Bool, Dir::Both, F(assembly.show_source), 0},
    {kAsm, "Show File Name in Source", Kind::Bool, Dir::Both,
     F(assembly.show_file_name_in_source), 0},
    {kAsm, "Syntax Highlight", Kind::Bool, Dir::Both, F(assembly.syntax_highlight), 0},
    {kAsm, "Dockable", Kind::Bool, Dir::Both, F(assembly.dockable), 0},
    {kAsm, "Child", Kind::Bool, Dir::Both, F(assembly.child), 0},
    {kAsm, "Last Used", Kind::Bool, Dir::Both, F(assembly.last_used), 0},

    {kStack, "Window Name", Kind::Text, Dir::Both, F(stack.window_name), 0},
    {kStack, "Background Color", Kind::Colour, Dir::Both, F(stack.background_colour), 0x304050},
    {kStack, "Show", Kind::Bool, Dir::Both, F(stack.show), 0},
    {kStack, "Font", Kind::Font, Dir::Both, F(stack.font), 3},
    {kStack, "Dockable", Kind::Bool, Dir::Both, F(stack.dockable), 0},
    {kStack, "Child", Kind::Bool, Dir::Both, F(stack.child), 0},
    {kStack, "Last Used", Kind::Bool, Dir::Both, F(stack.last_used), 0},

    {kTrace, "Window Name", Kind::Text, Dir::Both, F(trace.window_name), 0},
    {kTrace, "Background Color", Kind::Colour, Dir::Both, F(trace.background_colour), 0x405060},
    {kTrace, "Show", Kind::Bool, Dir::Both, F(trace.show), 0},
    {kTrace, "Font", Kind::Font, Dir::Both, F(trace.font), 4},
    {kTrace, "Dockable", Kind::Bool, Dir::Both, F(trace.dockable), 0},
    {kTrace, "Child", Kind::Bool, Dir::Both, F(trace.child), 0},
    {kTrace, "AutoScroll", Kind::Bool, Dir::Both, F(trace.auto_scroll), 0},
    {kTrace, "FullPath", Kind::Bool, Dir::Both, F(trace.full_path), 0},
    {kTrace, "HC Action Width", Kind::Int, Dir::Both, F(trace.hc_action_width), 11},
    {kTrace, "HC Func Width", Kind::Int, Dir::Both, F(trace.hc_func_width), 12},
    {kTrace, "HC File Width", Kind::Int, Dir::Both, F(trace.hc_file_width), 13},
    {kTrace, "HC RowCol Width", Kind::Int, Dir::Both, F(trace.hc_rowcol_width), 14},
    {kTrace, "HC Time Width", Kind::Int, Dir::Both, F(trace.hc_time_width), 15},
    {kTrace, "HC Repeat Width", Kind::Int, Dir::Both, F(trace.hc_repeat_width), 16},

    {kRegs, "Window Name", Kind::Text, Dir::Both, F(registers.window_name), 0},
    {kRegs, "Background Color", Kind::Colour, Dir::Both, F(registers.background_colour), 0x5060},
    {kRegs, "Show", Kind::Bool, Dir::Both, F(registers.show), 0},
    {kRegs, "Font", Kind::Font, Dir::Both, F(registers.font), 5},
    {kRegs, "Show Editable", Kind::Bool, Dir::Both, F(registers.show_editable), 0},
    {kRegs, "Show History", Kind::Bool, Dir::Both, F(registers.show_history), 0},
    {kRegs, "Float Main Width", Kind::Int, Dir::Both, F(registers.float_main_width), 201},
    {kRegs, "Child Main Width", Kind::Int, Dir::Both, F(registers.child_main_width), 202},
    {kRegs, "Dockable", Kind::Bool, Dir::Both, F(registers.dockable), 0},
    {kRegs, "Child", Kind::Bool, Dir::Both, F(registers.child), 0},
    {kRegs, "Last Used", Kind::Bool, Dir::Both, F(registers.last_used), 0},

    {kDump, "Window Name", Kind::Text, Dir::Both, F(memory_dump.window_name), 0},
    {kDump, "Background Color", Kind::Colour, Dir::Both, F(memory_dump.background_colour), 0x60},
    {kDump, "Font", Kind::Font, Dir::Both, F(memory_dump.font), 6},
    {kDump, "Dump File", Kind::Text, Dir::Both, F(memory_dump.dump_file), 0},
    {kDump, "Data Space", Kind::Bool, Dir::Both, F(memory_dump.data_space), 0},
    {kDump, "Save Flash", Kind::Bool, Dir::Both, F(memory_dump.save_flash), 0},
    {kDump, "Save To File", Kind::Bool, Dir::Both, F(memory_dump.save_to_file), 0},
    {kDump, "Apply to All", Kind::Bool, Dir::Both, F(memory_dump.apply_to_all), 0},
    {kDump, "Allow Updates", Kind::Bool, Dir::Both, F(memory_dump.allow_updates), 0},
    {kDump, "Dockable", Kind::Bool, Dir::Both, F(memory_dump.dockable), 0},
    {kDump, "Child", Kind::Bool, Dir::Both, F(memory_dump.child), 0},
    {kDump, "Enable Diffs", Kind::Bool, Dir::Load, F(memory_dump.enable_diffs), 0},
    {kDump, "Format", Kind::Int, Dir::Load, F(memory_dump.format), 2},

    {kWatch, "Window Name", Kind::Text, Dir::Both, F(watch.window_name), 0},
    {kWatch, "Background Color", Kind::Colour, Dir::Both, F(watch.background_colour), 0x7080},
    {kWatch, "Show", Kind::Bool, Dir::Both, F(watch.show), 0},
    {kWatch, "Watches in Flyover", Kind::Bool, Dir::Both, F(watch.watches_in_flyover), 0},
    {kWatch, "Errors in Flyover", Kind::Bool, Dir::Both, F(watch.errors_in_flyover), 0},
    {kWatch, "Font", Kind::Font, Dir::Both, F(watch.font), 7},
    {kWatch, "Dockable", Kind::Bool, Dir::Both, F(watch.dockable), 0},
    {kWatch, "Child", Kind::Bool, Dir::Both, F(watch.child), 0},
    {kWatch, "Last Used", Kind::Bool, Dir::Both, F(watch.last_used), 0},

    {kMsg, "Dockable", Kind::Bool, Dir::Both, F(messages.dockable), 0},
    {kMsg, "Child", Kind::Bool, Dir::Both, F(messages.child), 0},
    {kMsg, "Font", Kind::Font, Dir::Load, F(messages.font), 8},
    {kMsg, "Window Name", Kind::Text, Dir::Load, F(messages.window_name), 0},
    {kMsg, "Background Color", Kind::Colour, Dir::Load, F(messages.background_colour), 0x8090},
    {kMsg, "Show", Kind::Bool, Dir::Load, F(messages.show), 0},

    {kComm, "TCP Download Only", Kind::Bool, Dir::Both, F(tcp_download_only), 0},
    {kComm, "TCP all in one", Kind::Bool, Dir::Both, F(tcp_all_in_one), 0},
    {kComm, "Port", Kind::Int, Dir::Load, F(port), 3},
    {kComm, "Discovery Address", Kind::Text, Dir::Both, F(discovery_address), 0},
    {kComm, "Enable TC Logging", Kind::Bool, Dir::Both, F(tc_logging), 0},
    {kComm, "Log Verbose", Kind::Bool, Dir::Both, F(tc_log_verbose), 0},
    {kComm, "Log Non-packet Writes", Kind::Bool, Dir::Both, F(tc_log_non_packet_writes), 0},
    {kComm, "Log Non-packet Reads", Kind::Bool, Dir::Both, F(tc_log_non_packet_reads), 0},
    {kComm, "Log Packet Data", Kind::Bool, Dir::Both, F(tc_log_packet_data), 0},

    {kComp, "DefaultLibDir", Kind::Text, Dir::Both, F(lib_dir_file), 0},
    {kComp, "DefaultBIOS", Kind::Text, Dir::Load, F(default_bios), 0},
    {kComp, "DefaultProject", Kind::Text, Dir::Both, F(default_project), 0},
    {kComp, "FactoryProject", Kind::Text, Dir::Both, F(factory_project), 0},
    {kComp, "Project", Kind::Text, Dir::Both, F(project), 0},
    {kComp, "No Bouncers", Kind::Bool, Dir::Both, F(no_bouncers), 0},
    {kComp, "String Literal Optimization", Kind::Bool, Dir::Both,
     F(string_literal_optimization), 0},
    {kComp, "Storage Class Warning", Kind::Bool, Dir::Both, F(storage_class_warning), 0},
    {kComp, "Zero Pad Bin File", Kind::Bool, Dir::Both, F(zero_pad_bin_file), 0},
    {kComp, "Include Time Stamp", Kind::Bool, Dir::Both, F(include_time_stamp), 0},
    {kComp, "Function Prototype Table Size", Kind::Prototypes, Dir::Both, nullptr, 4000},

    {kEnv, "Line Number Color", Kind::Colour, Dir::Both, F(line_number_color), 0x0000FF},
    {kEnv, "Line Number Background Color", Kind::Colour, Dir::Both,
     F(line_number_background_color), 0x00FF00},

    {kPers, "Flash Table", Kind::Text, Dir::Load, F(flash_info_file), 0},
    {kPers, "Show Splash Screen", Kind::Bool, Dir::Both, F(show_splash_screen), 0},
    {kPers, "Undo After Save", Kind::Bool, Dir::Both, F(undo_after_save), 0},
    {kPers, "Open InitDir", Kind::Text, Dir::HostOnly, nullptr, 0},
    {kPers, "Save InitDir", Kind::Text, Dir::HostOnly, nullptr, 0},
    {kPers, "Distribution", Kind::Text, Dir::Both, F(distribution), 0},
    {kPers, "DefaultH", Kind::Text, Dir::Both, F(default_h), 0},
    {kPers, "HelpFile", Kind::Text, Dir::Both, F(help_file), 0},
    {kPers, "HelpIRFile", Kind::Text, Dir::Both, F(help_ir_file), 0},
    {kPers, "DefaultURL", Kind::Text, Dir::Both, F(default_url), 0},
    {kPers, "DefaultKeywordURL", Kind::Text, Dir::Both, F(default_keyword_url), 0},
    {kPers, "DefaultFunctionURL", Kind::Text, Dir::Both, F(default_function_url), 0},
    {kPers, "DefaultOperatorURL", Kind::Text, Dir::Both, F(default_operator_url), 0},
    {kPers, "Show Menu Buttons", Kind::Bool, Dir::Host, F(show_menu_buttons), 0},
    {kPers, "MRU File Limit", Kind::Int, Dir::Both, F(mru_file_limit), 25},
    {kPers, "CT Left", Kind::Int, Dir::Both, F(ct_left), 21},
    {kPers, "CT Top", Kind::Int, Dir::Both, F(ct_top), 22},
    {kPers, "CT Name Width", Kind::Int, Dir::Both, F(ct_name_width), 23},
    {kPers, "CT Code Panel Height", Kind::Int, Dir::Both, F(ct_code_panel_height), 24},
    {kPers, "EnvOptionsPg", Kind::Int, Dir::Both, F(env_options_pg), 3},
    {kPers, "EditOptionsPg", Kind::Int, Dir::Both, F(edit_options_pg), 4},
    {kPers, "Consolidate Buttons", Kind::Byte, Dir::Host, F(consolidate_buttons), 1},
    {kPers, "Top", Kind::Int, Dir::Both, F(top), 31},
    {kPers, "Left", Kind::Int, Dir::Both, F(left), 32},
    {kPers, "Height", Kind::Int, Dir::Both, F(height), 633},
    {kPers, "Width", Kind::Int, Dir::Both, F(width), 834},
    {kPers, "Window State", Kind::State, Dir::Both, F(window_state), 1},
    {kPers, "Workspace Color", Kind::Colour, Dir::Both, F(workspace_color), 0x00ABCDEF},
    {kPers, "GrepDirectories", Kind::Bool, Dir::Both, F(grep_directories), 0},
    {kPers, "GrepSubDirectories", Kind::Bool, Dir::Both, F(grep_sub_directories), 0},
    {kPers, "GrepCaseSensitive", Kind::Bool, Dir::Both, F(grep_case_sensitive), 0},
    {kPers, "GrepWholeWords", Kind::Bool, Dir::Both, F(grep_whole_words), 0},
    {kPers, "Flash After Compile", Kind::Bool, Dir::Both, F(flash_after_compile), 0},
    {kPers, "Beep After Compile", Kind::Bool, Dir::Both, F(beep_after_compile), 0},
    {kPers, "Detect Outside Changes", Kind::Bool, Dir::Both, F(detect_outside_changes), 0},
    {kPers, "Confirm Lib Compile", Kind::Bool, Dir::Both, F(confirm_lib_compile), 0},
    {kPers, "Create Backup File", Kind::Bool, Dir::Both, F(create_backup_file), 0},
    {kPers, "Auto save", Kind::Bool, Dir::Both, F(auto_save), 0},
    {kPers, "Show Tips", Kind::Bool, Dir::Both, F(show_tips), 0},
    {kPers, "Print Tips", Kind::Bool, Dir::Both, F(print_tips), 0},
    {kPers, "Tips Help", Kind::Bool, Dir::Both, F(tips_help), 0},
    {kPers, "Tips Index", Kind::Int, Dir::Both, F(tips_index), 17},
    {kPers, "Syntax File Types", Kind::Text, Dir::Both, F(syntax_file_types), 0},
};

#undef F

// Host and HostOnly rows are written too, from the window host rather than from a field. Only Load
// rows are expected to be absent after a save.
bool written(const TreeRow &row) { return row.dir != Dir::Load; }
// HostOnly rows have a null field, so holds_test_value must never be asked about them; this
// predicate keeps them out of the load checks.
bool read_into_field(const TreeRow &row) { return row.dir != Dir::HostOnly; }

// The keys of the tree in load (and save) order.
const std::vector<std::string> &tree_keys()
{
    // Built once, on first use. Keys appear in the order their first row appears in kTree, so the
    // order of the table rows is the save order the tests expect. The linear search is enough for
    // a table of this size.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const TreeRow &row : kTree)
            if (std::find(k.begin(), k.end(), row.key) == k.end())
                k.push_back(row.key);
        return k;
    }();
    return keys;
}

// Each index gives a different font, so a row that loads another window's font fails. For n = 2:
// colour 0x020406, height -14, face "Face 2", size 11, and the four flags false, true, false,
// false. For the indices 1 to 8 used here the colour's top byte stays 0.
TFontProperties test_font(int32_t n)
{
    return TFontProperties(0x010203u * static_cast<uint32_t>(n), -12 - n, "Face " + std::to_string(n),
                           fpFixed, 9 + n, n % 2 == 1, true, n % 3 == 0, false);
}

// Name and key together are unique per row. For example, the stdio Log File row gets "Log File
// (Debug Windows\Stdio Window)", so text swapped between two fields shows up as a mismatch.
std::string test_text(const TreeRow &row) { return std::string(row.name) + " (" + row.key + ")"; }

// The row's test value in its field (or in the unit that owns it).
void set_test_value(TIdePreferences &p, const TreeRow &row)
{
    // A default object supplies each boolean's default. The test value is its negation, so a load
    // that leaves a field at its default can never pass for a Bool row.
    TIdePreferences defaults;
    // f stays null for the Prototypes row, and that case never uses it. Callers pass only Both,
    // Load or Host rows, which all have a field or are the Prototypes row.
    void *f = row.field ? row.field(p) : nullptr;
    switch (row.kind) {
    case Kind::Bool: *static_cast<bool *>(f) = !*static_cast<bool *>(row.field(defaults)); return;
    case Kind::Int: *static_cast<int32_t *>(f) = row.value; return;
    case Kind::Colour: *static_cast<TColor *>(f) = static_cast<TColor>(row.value); return;
    case Kind::Text: *static_cast<std::string *>(f) = test_text(row); return;
    case Kind::Font: *static_cast<TFontProperties *>(f) = test_font(row.value); return;
    case Kind::Byte: *static_cast<uint8_t *>(f) = static_cast<uint8_t>(row.value); return;
    case Kind::State: *static_cast<TWindowState *>(f) = static_cast<TWindowState>(row.value); return;
    // The prototype table size is process-wide state, not a member of the preferences, so it is
    // set through its own setter. Any row of this kind changes global state for later tests.
    case Kind::Prototypes: set_prototype_table_size(static_cast<uint32_t>(row.value)); return;
    }
}

// Whether the field holds the row's test value; the message names the row when not.
::testing::AssertionResult holds_test_value(TIdePreferences &p, const TreeRow &row)
{
    // The probe is filled by set_test_value so that the expected Bool is the same negated default
    // that the setter produced.
    TIdePreferences probe;
    set_test_value(probe, row);
    bool same = false;
    void *f = row.field ? row.field(p) : nullptr;
    switch (row.kind) {
    case Kind::Bool: same = *static_cast<bool *>(f) == *static_cast<bool *>(row.field(probe)); break;
    case Kind::Int: same = *static_cast<int32_t *>(f) == row.value; break;
    case Kind::Colour: same = *static_cast<TColor *>(f) == static_cast<TColor>(row.value); break;
    case Kind::Text: same = *static_cast<std::string *>(f) == test_text(row); break;
    case Kind::Font: same = *static_cast<TFontProperties *>(f) == test_font(row.value); break;
    case Kind::Byte: same = *static_cast<uint8_t *>(f) == static_cast<uint8_t>(row.value); break;
    // The window state is compared as an integer because the row keeps the enum's number in value
    // (1 for the Window State row).
    case Kind::State: same = static_cast<int32_t>(*static_cast<TWindowState *>(f)) == row.value; break;
    case Kind::Prototypes: same = prototype_table_size() == static_cast<uint32_t>(row.value); break;
    }
    if (same)
        return ::testing::AssertionSuccess();
    // In the table-wide loops, key and name are the only way to tell which of some 170 rows
    // failed.
    return ::testing::AssertionFailure() << row.key << " / " << row.name << " does not hold the value";
}

// Writes a row's test value straight into the store (for the values the save never writes).
void store_test_value(TKXRegistry &reg, const TreeRow &row)
{
    // The probe supplies the Bool test value. The other kinds are rebuilt from the row, the same
    // way set_test_value builds them.
    TIdePreferences probe;
    set_test_value(probe, row);
    // Opens the section with creation allowed, since a Load row's value may sit in a section the
    // save never writes. A failed open ends only this helper.
    ASSERT_TRUE(reg.open_key(settings_key(row.key), true));
    switch (row.kind) {
    case Kind::Bool: WriteRegBool(reg, row.name, *static_cast<bool *>(row.field(probe))); break;
    case Kind::Int:
    case Kind::Colour: WriteRegInteger(reg, row.name, row.value); break;
    case Kind::Text: WriteRegString(reg, row.name, test_text(row)); break;
    // SaveFontValues writes the face name and the binary record together ("Font Name" then
    // "Font"), so one call stores the whole font row.
    case Kind::Font: SaveFontValues(reg, test_font(row.value)); break;
    case Kind::Byte:
    case Kind::State:
    // Byte, State and Prototypes rows are stored as plain integers, the same type a save gives
    // them.
    case Kind::Prototypes: WriteRegInteger(reg, row.name, row.value); break;
    }
    // Closing the key leaves the object free for the next row's section. The caller saves the file
    // once after all rows.
    reg.close_key();
}

// Each test gets a new sandbox named after itself, and TearDown drops it before the next test
// starts, so no stored value crosses from one test into another.
class SettingsEnvironment : public ::testing::Test {
protected:
    std::unique_ptr<SettingsSandbox> sandbox;
    void SetUp() override
    {
        sandbox = std::make_unique<SettingsSandbox>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { sandbox.reset(); }

    RecordingSettingsHost &host() { return sandbox->host; }
    // The boxes shown through the headless host. Most tests count these entries to check that a
    // problem is reported exactly once.
    std::vector<HeadlessMessageBoxHost::Shown> &boxes() { return headless_message_box_host().shown; }

    // Opens a section key of a store on the sandbox's file.
    static void open(TKXRegistry &reg, const std::string &section)
    {
        // The key must already exist (no creation). A failure ends only this helper, not the
        // calling test; the section name is added to the failure message.
        ASSERT_TRUE(reg.open_key(settings_key(section), false)) << section;
    }
    static std::string slurp(const std::string &file)
    {
        // Reads the file as raw bytes. If the file cannot be opened, nothing is copied and the
        // result is empty, which is why the failed-save test first asserts that the content before
        // is not empty.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

// ---- the whole tree ----------------------------------------------------------------------------

TEST_F(SettingsEnvironment, EmptyStoreLoadsEveryDefault)
{
    // The sandbox starts with no store, so every value must come from the defaults, and no box may
    // appear.
    LoadEnvironment();
    TIdePreferences expected;
    // The distribution default depends on the version key, which a default-constructed object does
    // not know, so the expected object is patched before the comparison.
    expected.distribution = "Korvex Dist. 8.51";
    EXPECT_TRUE(IdePreferences() == expected);
    EXPECT_EQ(IdePreferences().distribution, expected.distribution);
    // The help stays relative to the program directory: the settings follow the program.
    EXPECT_EQ(IdePreferences().help_file, "docs/guide.html");
    EXPECT_EQ(IdePreferences().help_ir_file, "docs/instructions.html");
    EXPECT_EQ(IdePreferences().default_url, "docs/index.html");
    EXPECT_EQ(IdePreferences().default_keyword_url, "docs/language.html");
    EXPECT_EQ(IdePreferences().default_function_url, "docs/functions/index.html");
    EXPECT_EQ(IdePreferences().default_operator_url, "docs/operators.html");
    // The prototype table default is 8192, the same value the clamp cases fall back to.
    EXPECT_EQ(prototype_table_size(), 8192u);
    // The load makes exactly one editor adjustment through the host, even with an empty store.
    EXPECT_EQ(host().editor_adjustments, 1);
    EXPECT_TRUE(boxes().empty());

    // Every key exists, and holds no value until the save.
    TKXRegistry reg;
    // The load creates every section key but stores no values. Values first appear at a save, as
    // the next test checks.
    for (const std::string &key : tree_keys()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(reg.open_key(settings_key(key), false));
        EXPECT_TRUE(reg.value_names().empty());
    }
    ASSERT_TRUE(reg.open_key(settings_key(""), false));
    // The lists are in the order the sections were created, not sorted, so the store keeps subkeys
    // in creation order.
    EXPECT_EQ(reg.key_names(), (std::vector<std::string>{"Debug Windows", "Communications",
                                                          "Compiler", "Environment",
                                                          "Personality"}));
    ASSERT_TRUE(reg.open_key(settings_key("Debug Windows"), false));
    EXPECT_EQ(reg.key_names(),
              (std::vector<std::string>{"Stdio Window", "Assembly Window", "Stack Window",
                                        "Trace Window", "Register Window", "Dump Window",
                                        "Watch Window", "Message Window"}));
}

// A fresh save writes each key's values, and only those, in the save order, with their types.
TEST_F(SettingsEnvironment, FreshSaveWritesEveryKeyInSaveOrder)
{
    LoadEnvironment();
    SaveEnvironment();
    EXPECT_TRUE(boxes().empty());
    TKXRegistry reg;
    for (const std::string &key : tree_keys()) {
        SCOPED_TRACE(key);
        std::vector<std::string> names;
        // The expected names for one section, in table order, with Load rows left out. A Font row
        // becomes the pair "Font Name", "Font". For the stdio section: "Window Name", "Background
        // Color", "Show", "Font Name", "Font", "Log Stdio" and so on.
        for (const TreeRow &row : kTree) {
            if (row.key != key || !written(row))
                continue;
            if (row.kind == Kind::Font)
                names.push_back("Font Name");
            names.push_back(row.name);
        }
        open(reg, key);
        // The whole list is compared, so any extra value, missing value or reordering in the save
        // fails here.
        EXPECT_EQ(reg.value_names(), names);
        for (const TreeRow &row : kTree) {
            if (row.key != key || !written(row))
                continue;
            // Text is stored as a string and a font record as binary. Everything else, booleans
            // included, is expected as an integer. The "Font Name" string itself is not
            // type-checked here.
            const RegType type = row.kind == Kind::Text ? RegType::String
                                 : row.kind == Kind::Font ? RegType::Binary
                                                          : RegType::Integer;
            EXPECT_EQ(reg.value_type(row.name), type) << row.name;
        }
    }
    // Of the message window's six values only two are saved; the other four are Load rows.
    open(reg, kMsg);
    EXPECT_EQ(reg.value_names(), (std::vector<std::string>{"Dockable", "Child"}));
}

// Save, then load into a fresh object: every value comes back into its own field; values only
// the load reads come back from what another writer stored.
TEST_F(SettingsEnvironment, EveryValueRoundTripsThroughItsField)
{
    // Only the Both rows take test values from the fields. Host and HostOnly rows get theirs from
    // the recording host just below, and Load rows are stored afterwards as another writer would
    // store them.
    TIdePreferences &p = IdePreferences();
    for (const TreeRow &row : kTree)
        if (row.dir == Dir::Both)
            set_test_value(p, row);
    // The Host rows pass the load check only if what the host supplies equals the row's test
    // value. The false here must be the negation of the Show Menu Buttons default, and the checked
    // box must be written as 1, the Consolidate Buttons row value.
    host().menu_buttons_visible = false;
    host().consolidate_checked = true;
    host().open_init_dir = "/work/open";
    host().save_init_dir = "/work/save";
    SaveEnvironment();
    ASSERT_TRUE(boxes().empty());

    // What the save wrote: each field under its own name.
    {
        TKXRegistry reg;
        for (const TreeRow &row : kTree) {
            SCOPED_TRACE(std::string(row.key) + " / " + row.name);
            // Every section must exist after the save, including those whose only rows are Load
            // rows.
            open(reg, row.key);
            if (!written(row)) {
                // A save must never create a value that it only reads.
                EXPECT_FALSE(reg.value_exists(row.name));
                continue;
            }
            switch (row.kind) {
            case Kind::Bool: {
                TIdePreferences probe;
                set_test_value(probe, row);
                // Show Menu Buttons is written from the host's state, not from the field.
                const bool expected = row.dir == Dir::Host ? host().menu_buttons_visible
                                                           : *static_cast<bool *>(row.field(probe));
                EXPECT_EQ(reg.read_bool(row.name), expected);
                break;
            }
            case Kind::Int:
            case Kind::Colour:
            case Kind::State:
            case Kind::Prototypes:
            case Kind::Byte:
                EXPECT_EQ(reg.read_integer(row.name), row.value);
                break;
            case Kind::Text:
                if (row.dir == Dir::HostOnly) {
                    // The two HostOnly rows are told apart by name and are checked against the
                    // host's directories.
                    EXPECT_EQ(reg.read_string(row.name), std::string(row.name) == "Open InitDir"
                                                             ? host().open_init_dir
                                                             : host().save_init_dir);
                } else {
                    EXPECT_EQ(reg.read_string(row.name), test_text(row));
                }
                break;
            case Kind::Font: {
                TFontProperties font;
                // reg is still on the row's section, so the font pair is read back from the key
                // just opened.
                LoadFontValues(reg, font);
                EXPECT_EQ(font, test_font(row.value));
                break;
            }
            }
        }
        // The values only the load reads, as another writer would have stored them.
        for (const TreeRow &row : kTree)
            if (row.dir == Dir::Load)
                store_test_value(reg, row);
        ASSERT_TRUE(reg.save());
    }

    // Clearing every field before the load proves that each value comes from the store and not
    // from the values left by the save above.
    reset_settings_to_defaults();
    LoadEnvironment();
    for (const TreeRow &row : kTree) {
        if (read_into_field(row)) {
            EXPECT_TRUE(holds_test_value(p, row));
        }
    }
    EXPECT_TRUE(boxes().empty());

    // The next save leaves the values it never writes as the other writer stored them.
    reset_settings_to_defaults();
    SaveEnvironment();
    TKXRegistry reg;
    for (const TreeRow &row : kTree) {
        // Font and Bool Load rows are skipped in this loop; of them only Enable Diffs is checked,
        // just below.
        if (row.dir != Dir::Load || row.kind == Kind::Font || row.kind == Kind::Bool)
            continue;
        open(reg, row.key);
        if (row.kind == Kind::Text) {
            EXPECT_EQ(reg.read_string(row.name), test_text(row)) << row.name;
        } else {
            EXPECT_EQ(reg.read_integer(row.name), row.value) << row.name;
        }
    }
    open(reg, kDump);
    EXPECT_EQ(reg.read_bool("Enable Diffs"), true);
}

// ---- the version key ---------------------------------------------------------------------------

TEST_F(SettingsEnvironment, VersionKeysKeepSeparateTreesInOneFile)
{
    // The version key ends in a backslash so that section paths can be appended directly.
    EXPECT_EQ(SettingsVersionKey, "8.51\\");
    // The targetless store lies below the base path, beside the version trees.
    {
        TKXRegistry reg;
        // The targetless key is opened by its full path rather than through settings_key, so it
        // sits beside the version trees rather than inside one.
        ASSERT_TRUE(reg.open_key(std::string(kSettingsBasePath) + kTargetlessKey, true));
        WriteRegString(reg, "Board", "shared by every version");
        ASSERT_TRUE(reg.save());
    }
    IdePreferences().stdio.columns = 100;
    SaveEnvironment();

    // The setter returns a refusal message, or nothing when it accepts, so an empty optional means
    // accepted.
    ASSERT_FALSE(set_settings_version_key("Lab"));
    EXPECT_EQ(SettingsVersionKey, "8.51Lab\\");
    reset_settings_to_defaults();
    LoadEnvironment();
    // The Lab tree is a separate tree, so the 100 saved under the plain key must not appear here;
    // 80 is the columns default.
    EXPECT_EQ(IdePreferences().stdio.columns, 80) << "the Lab tree starts from the defaults";
    EXPECT_EQ(IdePreferences().distribution, "Korvex Dist. 8.51Lab");
    IdePreferences().stdio.columns = 120;
    SaveEnvironment();

    // An empty text goes back to the plain key, whose tree still holds 100.
    ASSERT_FALSE(set_settings_version_key(""));
    reset_settings_to_defaults();
    LoadEnvironment();
    EXPECT_EQ(IdePreferences().stdio.columns, 100);

    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(kSettingsBasePath, false));
    // The base path's subkeys are listed in creation order: the targetless key was written first,
    // then the plain tree, then Lab.
    EXPECT_EQ(reg.key_names(), (std::vector<std::string>{kTargetlessKey, "8.51", "8.51Lab"}));
    ASSERT_TRUE(reg.open_key(std::string(kSettingsBasePath) + "8.51Lab\\Debug Windows\\Stdio Window",
                             false));
    EXPECT_EQ(reg.read_integer("Columns"), 120);
    ASSERT_TRUE(reg.open_key(std::string(kSettingsBasePath) + kTargetlessKey, false));
    EXPECT_EQ(reg.read_string("Board"), "shared by every version");
}

namespace {
struct KeyTextCase {
    const char *name;
    std::string text;
    bool accepted;
};
// With the five characters of "8.51" and its backslash, 254 x's make a key of 259 characters,
// which fits below 260 with room for a terminator; 255 make 260 and are refused. Separators,
// control bytes and line breaks are refused whatever the length.
const KeyTextCase kKeyTexts[] = {
    {"plain", "Lab", true},
    {"blank_inside", "My Lab", true},
    {"longest_that_fits", std::string(260 - 1 - 5, 'x'), true},
    {"one_too_long", std::string(260 - 5, 'x'), false},
    {"huge", std::string(100000, 'x'), false},
    {"backslash", "a\\b", false},
    {"slash", "a/b", false},
    {"trailing_backslash", "Lab\\", false},
    {"control_byte", "La\x01" "b", false},
    {"new_line", "Lab\n", false},
};
class SettingsKeyText : public SettingsEnvironment,
                        public ::testing::WithParamInterface<KeyTextCase> {};
} // namespace

TEST_P(SettingsKeyText, RefusedTextsKeepThePlainKey)
{
    const KeyTextCase &c = GetParam();
    const std::optional<std::string> refused = set_settings_version_key(c.text);
    // An accepted text must return no message, and a refused one must return a message.
    EXPECT_EQ(!refused.has_value(), c.accepted);
    // A refused text leaves the plain key in place rather than a partly changed one.
    EXPECT_EQ(SettingsVersionKey, c.accepted ? "8.51" + c.text + "\\" : "8.51\\");
    EXPECT_LE(SettingsVersionKey.size(), kSettingsKeyBuffer - 1);
    if (refused) {
        EXPECT_NE(refused->find("-c"), std::string::npos) << *refused;
    }
}

// Naming each instance after its case gives readable test names instead of numbered parameters.
INSTANTIATE_TEST_SUITE_P(All, SettingsKeyText, ::testing::ValuesIn(kKeyTexts),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SettingsEnvironment, StartUpFormsTheKeyLoadsAndSetsTheExtensions)
{
    {
        TKXRegistry reg;
        // The value is stored under the Lab tree before start-up, so it can only be read if
        // start-up builds the key from its second argument.
        ASSERT_TRUE(reg.open_key(std::string(kSettingsBasePath) + "8.51Lab\\Personality", true));
        WriteRegString(reg, "Syntax File Types", "c;kx");
        ASSERT_TRUE(reg.save());
    }
    LoadSettingsAtStartUp("/usr/lib/korvex", "Lab");
    EXPECT_EQ(program_directory(), "/usr/lib/korvex");
    EXPECT_EQ(SettingsVersionKey, "8.51Lab\\");
    EXPECT_EQ(IdePreferences().syntax_file_types, "c;kx");
    // The stored semicolon-separated list is split into the extension set, so the set follows the
    // loaded text.
    EXPECT_EQ(IdePreferences().SourceExtensions, (std::set<std::string>{"c", "kx"}));
    EXPECT_EQ(IdePreferences().default_url, "docs/index.html");
    EXPECT_TRUE(boxes().empty());

    reset_settings_to_defaults();
    // The program directory is given with a trailing slash, and the key text holds a backslash,
    // which the key check refuses.
    LoadSettingsAtStartUp("/usr/lib/korvex/", "bad\\name");
    EXPECT_EQ(SettingsVersionKey, "8.51\\");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Error");
    // After a refused key the extensions come from the default list "c;lib;h;hh", the same default
    // the empty-text test shows.
    EXPECT_EQ(IdePreferences().SourceExtensions, (std::set<std::string>{"c", "h", "hh", "lib"}));
}

// ---- values the load corrects ----------------------------------------------------------------

namespace {
// One stored integer, the field it loads into, and the value the next save writes. The three
// differ only where the load corrects the value or the save takes the value from elsewhere.
struct ClampCase {
    const char *name;
    const char *key;
    const char *value;
    int32_t stored;
    int32_t loaded;
    int32_t saved;
};
// What the load makes of a stored value, and what the next save writes.
const ClampCase kClamps[] = {
    {"mru_zero_gives_one", kPers, "MRU File Limit", 0, 1, 1},
    {"mru_99_gives_30", kPers, "MRU File Limit", 99, 30, 30},
    {"mru_negative_gives_one", kPers, "MRU File Limit", -5, 1, 1},
    {"mru_30_stays", kPers, "MRU File Limit", 30, 30, 30},
    {"window_state_7_is_maximized", kPers, "Window State", 7, 2, 2},
    {"window_state_minus_1_is_maximized", kPers, "Window State", -1, 2, 2},
    {"window_state_0_is_normal", kPers, "Window State", 0, 0, 0},
    {"window_state_1_is_minimized", kPers, "Window State", 1, 1, 1},
    // The options dialog takes 0 columns (the widest console): the next session keeps it.
    {"columns_0_stay", kStdio, "Columns", 0, 0, 0},
    {"columns_negative_take_default", kStdio, "Columns", -1, 80, 80},
    {"columns_513_take_default", kStdio, "Columns", 513, 80, 80},
    {"columns_512_stay", kStdio, "Columns", 512, 512, 512},
    {"columns_1_stay", kStdio, "Columns", 1, 1, 1},
    {"rows_negative_take_default", kStdio, "Rows", -1, 10000, 10000},
    {"rows_10001_take_default", kStdio, "Rows", 10001, 10000, 10000},
    {"rows_1_stay", kStdio, "Rows", 1, 1, 1},
    {"rows_0_stay", kStdio, "Rows", 0, 0, 0},
    {"spaces_in_tab_0_take_8", kStdio, "Spaces In Tab", 0, 8, 8},
    {"spaces_in_tab_2_stay", kStdio, "Spaces In Tab", 2, 2, 2},
    {"prototypes_40000_take_8192", kComp, "Function Prototype Table Size", 40000, 8192, 8192},
    {"prototypes_0_take_8192", kComp, "Function Prototype Table Size", 0, 8192, 8192},
    {"prototypes_negative_take_8192", kComp, "Function Prototype Table Size", -1, 8192, 8192},
    {"prototypes_32767_stay", kComp, "Function Prototype Table Size", 32767, 32767, 32767},
    {"prototypes_1_stay", kComp, "Function Prototype Table Size", 1, 1, 1},
    {"consolidate_keeps_the_low_byte", kPers, "Consolidate Buttons", 0x101, 1, 0},
};
class SettingsClamp : public SettingsEnvironment,
                      public ::testing::WithParamInterface<ClampCase> {};

// Maps the stored name to the field it loads into. Any name not listed is taken as the prototype
// table size, so a new case with another name needs a branch here.
int32_t loaded_value(const ClampCase &c)
{
    const TIdePreferences &p = IdePreferences();
    const std::string name = c.value;
    if (name == "MRU File Limit") return p.mru_file_limit;
    if (name == "Window State") return static_cast<int32_t>(p.window_state);
    if (name == "Columns") return p.stdio.columns;
    if (name == "Rows") return p.stdio.rows;
    if (name == "Spaces In Tab") return p.stdio.spaces_in_tab;
    if (name == "Consolidate Buttons") return p.consolidate_buttons;
    return static_cast<int32_t>(prototype_table_size());
}
} // namespace

TEST_P(SettingsClamp, LoadsAndSavesTheCorrectedValue)
{
    const ClampCase &c = GetParam();
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(c.key), true));
        // The raw integer is written directly, bypassing the load's checks, so out-of-range values
        // reach the store.
        WriteRegInteger(reg, c.value, c.stored);
        ASSERT_TRUE(reg.save());
    }
    LoadEnvironment();
    EXPECT_EQ(loaded_value(c), c.loaded);
    SaveEnvironment();
    TKXRegistry reg;
    open(reg, c.key);
    // Reading the file after the save shows that the corrected value, not the stored one, is what
    // persists.
    EXPECT_EQ(reg.read_integer(c.value), c.saved);
}

INSTANTIATE_TEST_SUITE_P(All, SettingsClamp, ::testing::ValuesIn(kClamps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SettingsEnvironment, StoredEmptyTextsLoadTheirDefaults)
{
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kPers), true));
        WriteRegString(reg, "Syntax File Types", "");
        WriteRegString(reg, "Distribution", "");
        WriteRegString(reg, "DefaultURL", "");
        ASSERT_TRUE(reg.save());
    }
    LoadEnvironment();
    // An empty stored text counts as missing, so each field takes its default rather than an empty
    // string.
    EXPECT_EQ(IdePreferences().syntax_file_types, "c;lib;h;hh");
    EXPECT_EQ(IdePreferences().distribution, "Korvex Dist. 8.51");
    EXPECT_EQ(IdePreferences().default_url, "docs/index.html");
}

TEST_F(SettingsEnvironment, StoredUrlsReplaceTheDefaultWhole)
{
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kPers), true));
        WriteRegString(reg, "DefaultOperatorURL", "http://example.invalid/op.htm");
        ASSERT_TRUE(reg.save());
    }
    LoadEnvironment();
    // A stored URL is used whole; the load does not join it with the default or the program
    // directory.
    EXPECT_EQ(IdePreferences().default_operator_url, "http://example.invalid/op.htm");
}

// A help location that no longer leads anywhere loads the default: an absolute path that is
// gone (the program moved), or a page of earlier versions missing below the program directory.
// Anything else is kept as stored.
struct HelpLocationCase {
    const char *name;
    const char *value;
    const char *stored;   // "@" stands for an existing file's absolute path
    const char *loaded;   // "@" the same; "=" the stored text
};

// An absolute path that no longer exists, or a help name of earlier versions, loads the default.
// An existing absolute path, a relative path of the user's own and a web address are kept. "@" is
// replaced by the page this test creates.
const HelpLocationCase kHelpLocations[] = {
    {"GoneAbsolute", "DefaultURL", "/kx-gone/build/korvex/docs/default.htm", "docs/index.html"},
    {"GoneAbsoluteHelpFile", "HelpFile", "/kx-gone/korvex/docs/guide.html", "docs/guide.html"},
    {"ExistingAbsolute", "DefaultKeywordURL", "@", "@"},
    {"FormerHelpFile", "HelpFile", "kxw.hlp", "docs/guide.html"},
    {"FormerReference", "HelpIRFile", "kx_asm.chm", "docs/instructions.html"},
    {"FormerOperators", "DefaultOperatorURL", "docs\\kx\\10operat.htm", "docs/operators.html"},
    {"OwnRelative", "DefaultFunctionURL", "own/functions.html", "="},
    {"WebAddress", "DefaultURL", "https://example.invalid/kx/", "="},
};

class HelpLocations : public SettingsEnvironment,
                      public ::testing::WithParamInterface<HelpLocationCase> {};

TEST_P(HelpLocations, LoadAsStoredUnlessTheyLeadNowhere)
{
    const HelpLocationCase &c = GetParam();
    // An existing file in the sandbox, so the "@" case has an absolute path that really leads
    // somewhere.
    const std::string existing = (sandbox->config / "page.html").string();
    std::ofstream(existing) << "<html></html>";
    // Resolves the table's markers: "@" becomes the existing page, "=" becomes the stored text,
    // and any other text is used as written.
    const auto resolve = [&](const char *text) {
        return std::string(text) == "@" ? existing
               : std::string(text) == "=" ? std::string(c.stored)
                                          : std::string(text);
    };
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kPers), true));
        WriteRegString(reg, c.value, resolve(c.stored));
        ASSERT_TRUE(reg.save());
    }
    LoadEnvironment();
    const TIdePreferences &p = IdePreferences();
    // Looks up the field by its stored name, so each case checks only the value it wrote.
    const std::map<std::string, std::string> loaded = {
        {"HelpFile", p.help_file},
        {"HelpIRFile", p.help_ir_file},
        {"DefaultURL", p.default_url},
        {"DefaultKeywordURL", p.default_keyword_url},
        {"DefaultFunctionURL", p.default_function_url},
        {"DefaultOperatorURL", p.default_operator_url}};
    EXPECT_EQ(loaded.at(c.value), resolve(c.loaded));
}

INSTANTIATE_TEST_SUITE_P(All, HelpLocations, ::testing::ValuesIn(kHelpLocations),
                         [](const auto &i) { return std::string(i.param.name); });

// After a run the store holds the help as it came: no path of the program directory, so a
// program that moves (or a new build folder) finds its help again.
TEST_F(SettingsEnvironment, TheSavedHelpLocationsHoldNoPathOfTheProgramDirectory)
{
    // A program directory that must never reach the store: the help locations are kept relative to
    // it.
    LoadSettingsAtStartUp("/opt/kx-build-folder/korvex/", "");
    SaveEnvironment();
    const std::string store = slurp(sandbox->store_file());
    ASSERT_NE(store.find("DefaultURL"), std::string::npos);
    EXPECT_EQ(store.find("/opt/kx-build-folder"), std::string::npos) << store;
    // Relative help locations are joined to the program directory when used, and backslashes
    // become slashes. Absolute paths and web addresses pass through unchanged.
    EXPECT_EQ(help_location_path("docs/guide.html"), "/opt/kx-build-folder/korvex/docs/guide.html");
    EXPECT_EQ(help_location_path("docs\\kx\\a.htm"), "/opt/kx-build-folder/korvex/docs/kx/a.htm");
    EXPECT_EQ(help_location_path("/srv/help.html"), "/srv/help.html");
    EXPECT_EQ(help_location_path("http://127.0.0.1/x"), "http://127.0.0.1/x");
    // A drive-letter path and a colon inside a relative path are not web addresses; a file: scheme
    // is one.
    EXPECT_FALSE(is_web_address("C:\\help\\kxw.hlp"));
    EXPECT_FALSE(is_web_address("docs/a:b.html"));
    EXPECT_TRUE(is_web_address("file:///srv/help.html"));
}

// The five trace switches load with their fixed defaults whatever the switches held before.
TEST_F(SettingsEnvironment, TraceSwitchesLoadFixedDefaults)
{
    TIdePreferences &p = IdePreferences();
    // These prior values differ from the fixed defaults in every switch, so a load that kept them
    // fails.
    p.tc_logging = p.tc_log_verbose = p.tc_log_non_packet_writes = true;
    p.tc_log_non_packet_reads = p.tc_log_packet_data = false;
    // Absent from the store, an ordinary value keeps whatever the field held, unlike the five
    // trace switches.
    p.tcp_all_in_one = true;  // an ordinary value keeps the field's value as its default
    LoadEnvironment();
    EXPECT_FALSE(p.tc_logging);
    EXPECT_FALSE(p.tc_log_verbose);
    EXPECT_FALSE(p.tc_log_non_packet_writes);
    EXPECT_TRUE(p.tc_log_non_packet_reads);
    EXPECT_TRUE(p.tc_log_packet_data);
    EXPECT_TRUE(p.tcp_all_in_one);
}

// ---- wrong types -------------------------------------------------------------------------------

TEST_F(SettingsEnvironment, WrongTypesLoadDefaultsAndTheNextSaveRewritesThem)
{
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kStdio), true));
        // Each value is stored under its correct name but with the wrong type, so the load must
        // check types, not just names.
        WriteRegString(reg, "Columns", "100");        // an integer stored as text
        WriteRegInteger(reg, "Log File", 5);          // a text stored as an integer
        WriteRegString(reg, "Horizontal Scroll", "1");
        const uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        WriteRegBinary(reg, "Font", eight, sizeof eight);  // a font record of 8 bytes
        WriteRegString(reg, "Font Name", "Fixed");
        // Written after the bad values, so reading it proves the load goes on after a value it
        // replaces.
        WriteRegBool(reg, "Auto Open", false);        // after the bad ones: still read
        ASSERT_TRUE(reg.open_key(settings_key(kComp), true));
        WriteRegString(reg, "Function Prototype Table Size", "9000");
        ASSERT_TRUE(reg.save());
    }
    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    const StdioWindowSettings &w = IdePreferences().stdio;
    // Each value of the wrong type takes its default instead of being converted; the text "100"
    // does not become 100.
    EXPECT_EQ(w.columns, 80);
    EXPECT_EQ(w.log_file, "kx.out");
    EXPECT_FALSE(w.horizontal_scroll);
    EXPECT_FALSE(w.auto_open) << "a bad value does not end the load";
    // The 8-byte record is ignored, so the font keeps its default fields except the name, which
    // was stored with the correct type.
    EXPECT_EQ(w.font, TFontProperties(clBlack, -11, "Fixed", fpDefault, 8, false, false, false,
                                      false))
        << "the name is read, the other font fields stay";
    EXPECT_EQ(prototype_table_size(), 8192u);
    // Every value replaced is named, in one box; the usable ones are not.
    ASSERT_EQ(boxes().size(), 1u);
    // Each replaced name is quoted in the single box. Font Name and Auto Open were usable, so they
    // must not be named.
    for (const char *replaced : {"\"Columns\"", "\"Log File\"", "\"Horizontal Scroll\"",
                                 "\"Font\"", "\"Function Prototype Table Size\""})
        EXPECT_NE(boxes()[0].text.find(replaced), std::string::npos)
            << replaced << " in " << boxes()[0].text;
    for (const char *used : {"\"Font Name\"", "\"Auto Open\""})
        EXPECT_EQ(boxes()[0].text.find(used), std::string::npos) << used << " is used";

    SaveEnvironment();
    TKXRegistry reg;
    open(reg, kStdio);
    EXPECT_EQ(reg.read_integer("Columns"), 80);
    EXPECT_EQ(reg.read_string("Log File"), "kx.out");
    EXPECT_EQ(reg.read_bool("Horizontal Scroll"), false);
    // The save replaces the short record with a full one of kFontRecordBytes bytes.
    EXPECT_EQ(reg.read_binary("Font")->size(), kFontRecordBytes);
    open(reg, kComp);
    EXPECT_EQ(reg.read_integer("Function Prototype Table Size"), 8192);
}

TEST_F(SettingsEnvironment, TypedReadsGiveTheDefaultForAnotherType)
{
    TKXRegistry reg;
    // A key outside the settings tree, so these typed reads are checked without involving the
    // load.
    ASSERT_TRUE(reg.open_key("Test", true));
    WriteRegInteger(reg, "Margin", 3);
    WriteRegString(reg, "Count", "12");
    WriteRegString(reg, "Empty", "");
    WriteRegFloat(reg, "Ratio", 0.5);
    // A read of another type gives the caller's default rather than a conversion. 3 stored as an
    // integer is not read as a float, and "12" is not read as an integer or a boolean.
    EXPECT_EQ(ReadRegFloat(reg, "Margin", 1.25), 1.25) << "a float stored as an integer";
    EXPECT_EQ(ReadRegFloat(reg, "Ratio", 1.25), 0.5);
    EXPECT_EQ(ReadRegInteger(reg, "Count", 7), 7);
    EXPECT_EQ(ReadRegBool(reg, "Count", true), true);
    EXPECT_EQ(ReadRegString(reg, "Margin", "def"), "def");
    // An empty stored string reads the same as a missing one: the default.
    EXPECT_EQ(ReadRegString(reg, "Empty", "def"), "def");
    EXPECT_EQ(ReadRegString(reg, "Missing", "def"), "def");
    uint8_t buffer[4] = {9, 9, 9, 9};
    // The float is stored as binary of another size than this 4-byte buffer, so the read leaves
    // the buffer untouched.
    ReadRegBinary(reg, "Ratio", buffer, sizeof buffer);
    EXPECT_EQ(buffer[0], 9) << "a binary of another size leaves the buffer";
    WriteRegFloat(reg, "Margin", 2.5);
    // Writing a float over an integer replaces the value's type as well as its content.
    EXPECT_EQ(reg.value_type("Margin"), RegType::Binary) << "rewritten as a float";
    EXPECT_EQ(ReadRegFloat(reg, "Margin", 0), 2.5);
}

// ---- the font record ---------------------------------------------------------------------------

TEST_F(SettingsEnvironment, FontRecordIsTwentyLittleEndianBytesAfterItsName)
{
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key("Test\\Font", true));
    // A colour the IDE draws: the top byte of an RGB colour is 0.
    SaveFontValues(reg, TFontProperties(0x00223344, -13, "Courier New", fpFixed, 10, true, false,
                                        true, false));
    // The name is written first, then the record, matching the order the full-tree save test
    // expects for every font row.
    EXPECT_EQ(reg.value_names(), (std::vector<std::string>{"Font Name", "Font"}));
    EXPECT_EQ(reg.read_string("Font Name"), "Courier New");
    // The record in little-endian order: bytes 0-3 colour 0x00223344, bytes 4-7 height -13 as F3
    // FF FF FF, bytes 8-11 pitch fpFixed as 2, bytes 12-15 size 10, then one byte each for the
    // four flags true, false, true, false.
    const std::vector<uint8_t> expected = {0x44, 0x33, 0x22, 0x00, 0xF3, 0xFF, 0xFF, 0xFF, 2, 0, 0,
                                           0,    10,   0,    0,    0,    1,    0,    1,    0};
    EXPECT_EQ(reg.read_binary("Font"), expected);

    TFontProperties back;
    LoadFontValues(reg, back);
    EXPECT_EQ(back, TFontProperties(0x00223344, -13, "Courier New", fpFixed, 10, true, false,
                                    true, false));
}

TEST_F(SettingsEnvironment, FontPaddingIsIgnoredAndStyleBytesAreFlags)
{
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key("Test\\Font", true));
    // Byte 8 holds pitch 1 (fpVariable) and bytes 9-11 are padding that must be ignored. The flag
    // bytes 0, 7, 0, 0xFF load as false, true, false, true, so any nonzero byte counts as set.
    const uint8_t bytes[20] = {1, 0, 0, 0, 20, 0, 0, 0, 1, 0xAA, 0xBB, 0xCC,
                               12, 0, 0, 0, 0, 7, 0, 0xFF};
    WriteRegBinary(reg, "Font", bytes, sizeof bytes);
    TFontProperties font;
    // No "Font Name" is stored, so the face name given before the load must survive it.
    font.name = "kept";
    LoadFontValues(reg, font);
    EXPECT_EQ(font, TFontProperties(1, 20, "kept", fpVariable, 12, false, true, false, true));
}

// ---- failures ----------------------------------------------------------------------------------

// A store that cannot be written: one box for the first value of the save, nothing else; the
// later saves to the same store (a batch of them, another registry object) say nothing new
// until a save to it succeeds.
TEST_F(SettingsEnvironment, UnwritableStoreShowsOneBoxUntilASaveSucceeds)
{
    // A plain file where the settings folder should be makes the folder impossible to create, so
    // every write of the save fails.
    std::ofstream(sandbox->config / "korvex") << "a file where the folder belongs";
    LoadEnvironment();
    EXPECT_TRUE(boxes().empty()) << "the load writes no value and reports nothing";
    SaveEnvironment();
    ASSERT_EQ(boxes().size(), 1u);
    // The store first, then the first value it did not take.
    EXPECT_EQ(boxes()[0].text.rfind("The settings could not be saved to " + sandbox->store_file() +
                                        " (cannot make the folder",
                                    0),
              0u)
        << boxes()[0].text;
    // The first value of the save is the first Debug Windows row, None, whose false is written as
    // 0.
    EXPECT_NE(boxes()[0].text.find("). Not saved: Could not write 0 to None."), std::string::npos)
        << boxes()[0].text;
    EXPECT_EQ(boxes()[0].caption, "Error");
    // Only the low four bits of the flags, which choose the buttons, are compared.
    EXPECT_EQ(boxes()[0].flags & 0xF, kMbOk);
    SaveEnvironment();
    // A second failing save to the same store shows nothing new.
    EXPECT_EQ(boxes().size(), 1u) << "the same store, already said";
    {
        // A batch of saves from several objects, including the print setup's, still shows nothing.
        TSettingsSaveBatch closing;
        TPreviewPrinter printer;
        SaveEnvironment();
        SaveEnvironment();
        SavePrintSetup(&printer);
    }
    EXPECT_EQ(boxes().size(), 1u) << "nor at the close";

    // Removing the blocking file lets the next save succeed, which clears the already-reported
    // state.
    std::filesystem::remove(sandbox->config / "korvex");
    SaveEnvironment();
    EXPECT_EQ(boxes().size(), 1u) << "written";
    std::filesystem::remove_all(sandbox->config / "korvex");
    std::ofstream(sandbox->config / "korvex") << "a file where the folder belongs";
    SaveEnvironment();
    // After a successful save, a new failure to the same store is reported again.
    EXPECT_EQ(boxes().size(), 2u) << "a new failure after a good save is said";
}

TEST_F(SettingsEnvironment, AFailedSaveLeavesTheOldFile)
{
    IdePreferences().stdio.columns = 99;
    SaveEnvironment();
    const std::string before = slurp(sandbox->store_file());
    ASSERT_FALSE(before.empty());
    IdePreferences().stdio.columns = 98;
    // A folder where the temporary file of the save would go.
    fs::create_directories(sandbox->store_file() + ".tmp." + std::to_string(::getpid()));
    SaveEnvironment();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text.rfind("The settings could not be saved to " + sandbox->store_file(),
                                    0),
              0u)
        << boxes()[0].text;
    // The store keeps the 99 saved earlier; the failed save replaced nothing.
    EXPECT_EQ(slurp(sandbox->store_file()), before);
}

TEST_F(SettingsEnvironment, WriteFailuresAreShownOncePerRegistryObject)
{
    TKXRegistry reg;
    // No key open: every write fails.
    WriteRegString(reg, "Name", "text");
    WriteRegInteger(reg, "Count", -4);
    WriteRegBool(reg, "Flag", true);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Could not write text to Name");
    TKXRegistry other;
    WriteRegFloat(other, "Margin", 1.5);
    ASSERT_EQ(boxes().size(), 2u);
    // A new registry object reports its first failure again. A float is shown with six decimals,
    // so 1.5 becomes "1.500000".
    EXPECT_EQ(boxes()[1].text, "Could not write 1.500000 to Margin");
    TKXRegistry third;
    WriteRegBinary(third, "Font", "x", 1);
    // A failed binary write shows no box and does not use up the object's one report, so the Bool
    // write just after it still shows one.
    EXPECT_EQ(boxes().size(), 2u) << "a failed binary write is quiet";
    WriteRegBool(third, "Flag", true);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].text, "Could not write 1 to Flag");
    TKXRegistry fourth;
    // One byte over the largest stored value makes the write fail. The message quotes the value's
    // start and is cut below 1024 characters.
    WriteRegString(fourth, "Huge", std::string(kRegMaxValueBytes + 1, 'x'));
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[3].text.rfind("Could not write xxx", 0), 0u);
    EXPECT_LE(boxes()[3].text.size(), 1023u) << "the message is cut, not the size of the value";
}

// Stores that cannot be read: whatever reads them in a run (the settings, the print setup, the
// toolbars, the dock states, each with a registry object of its own) reports the file once,
// saying that the settings are not saved either (what stands there can be neither read nor set
// aside), the values load as their defaults, the saves of the close say nothing more (their
// first value, a toolbar's, is nothing the user touched), and the file is left as it was.
struct UnreadableStoreCase {
    const char *name;
    std::function<void(const std::string &file)> make;
    std::string reason;  // in the report
};

// A FIFO, a folder and a link to a device all stand where the store file should be. None is a file
// the settings can read or set aside.
const UnreadableStoreCase kUnreadableStores[] = {
    {"fifo", [](const std::string &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
     "not an ordinary file"},
    {"folder", [](const std::string &f) { fs::create_directories(f + "/inside"); }, "folder"},
    {"link_to_dev_zero", [](const std::string &f) { fs::create_symlink("/dev/zero", f); },
     "not an ordinary file"},
};

class UnreadableStore : public SettingsEnvironment,
                        public ::testing::WithParamInterface<UnreadableStoreCase> {};

TEST_P(UnreadableStore, IsReportedOncePerRun)
{
    const UnreadableStoreCase &c = GetParam();
    fs::create_directories(sandbox->config / "korvex");
    c.make(sandbox->store_file());
    // symlink_status reports the link itself rather than its target, so the final check sees
    // whether the link was replaced.
    const fs::file_type type_before = fs::symlink_status(sandbox->store_file()).type();
    TPreviewPrinter printer;
    {
        // Start-up's readers share one batch: the settings, the print setup and three toolbar
        // writes, each with its own registry object.
        TSettingsSaveBatch start_up;
        LoadEnvironment();
        LoadPrintSetup(&printer);
        for (const char *name : {"tbarFile", "tbarEdit", "tbarDebug"})
            (void)WriteToolbarValues("Default ", name, ToolbarValues{}, false);
    }
    // A second load outside the batch must not report the file again.
    LoadEnvironment();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(sandbox->store_file()), std::string::npos) << boxes()[0].text;
    EXPECT_NE(boxes()[0].text.find(c.reason), std::string::npos) << boxes()[0].text;
    EXPECT_NE(boxes()[0].text.find("start from their defaults and are not saved."),
              std::string::npos)
        << boxes()[0].text;
    EXPECT_EQ(IdePreferences().stdio.columns, 80);
    {
        // The close's savers, with a toolbar's write first, all fail quietly after the one report.
        TSettingsSaveBatch closing;
        for (const char *name : {"tbarFile", "tbarEdit", "tbarDebug"})
            (void)WriteToolbarValues("", name, ToolbarValues{}, false);
        SaveEnvironment();
        SavePrintSetup(&printer);
    }
    EXPECT_EQ(boxes().size(), 1u) << "the close's failed saves say nothing more: "
                                  << boxes().back().text;
    EXPECT_EQ(fs::symlink_status(sandbox->store_file()).type(), type_before);
}

INSTANTIATE_TEST_SUITE_P(All, UnreadableStore, ::testing::ValuesIn(kUnreadableStores),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SettingsEnvironment, DamagedStoreLoadsDefaultsReportsOnceAndIsKept)
{
    fs::create_directories(sandbox->config / "korvex");
    // A header followed by a truncated, unreadable body, so the file cannot be parsed.
    std::ofstream(sandbox->store_file(), std::ios::binary) << "KXREG 1\nK \"Software\"\nZ";
    LoadEnvironment();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(sandbox->store_file()), std::string::npos) << boxes()[0].text;
    EXPECT_EQ(boxes()[0].caption, "Error");
    EXPECT_EQ(IdePreferences().stdio.columns, 80);
    // The damaged file is copied byte for byte to a ".damaged" file beside the store.
    EXPECT_EQ(slurp(sandbox->store_file() + ".damaged"), "KXREG 1\nK \"Software\"\nZ");
    SaveEnvironment();
    EXPECT_EQ(boxes().size(), 1u) << "reported once";
    // The save writes a new store but must not overwrite the copy set aside.
    EXPECT_EQ(slurp(sandbox->store_file() + ".damaged"), "KXREG 1\nK \"Software\"\nZ");
    TKXRegistry reg;
    // After the save the store is readable again, and Columns holds the default the load used.
    EXPECT_FALSE(reg.damage());
    open(reg, kStdio);
    EXPECT_EQ(reg.read_integer("Columns"), 80);
}

TEST_F(SettingsEnvironment, HugeAndOddStoredValuesLoseToTheDefaults)
{
    fs::create_directories(sandbox->config / "korvex");
    std::string file = "KXREG 1\n";
    file += "K \"Software\" \"Brantel\" \"KXW\" \"Vireon\" \"8.51\" \"Debug Windows\" \"Stdio Window\"\n";
    file += "S \"Log File\" \"" + std::string(kRegMaxValueBytes + 1, 'x') + "\"\n";
    // The escaped name holds a control byte, so it is another name than Columns and leaves Columns
    // at its default.
    file += "I \"Col\\x00umns\" 300\n";
    file += "B \"Font\" x0102\n";
    file += "I \"Rows\" 77\n";
    file += "END\n";
    std::ofstream(sandbox->store_file(), std::ios::binary) << file;
    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    // The value past a megabyte and the font record of two bytes are named, in one box.
    ASSERT_EQ(boxes().size(), 1u);
    const std::string &box = boxes()[0].text;
    EXPECT_NE(box.find("\"Log File\" in Debug Windows\\Stdio Window holds \"" +
                       std::to_string(kRegMaxValueBytes + 1) + " bytes\""),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("\"Font\""), std::string::npos) << box;
    EXPECT_EQ(box.find("\"Rows\""), std::string::npos) << box;
    const StdioWindowSettings &w = IdePreferences().stdio;
    EXPECT_EQ(w.log_file, "kx.out");
    // 300 would be out of range anyway; the check is that no value is read under the name Columns
    // at all.
    EXPECT_EQ(w.columns, 80) << "a name with a control byte is another name";
    EXPECT_EQ(w.font, StdioWindowSettings().font);
    // Rows comes after the bad values and is still read, so one bad value does not end the load.
    EXPECT_EQ(w.rows, 77);
}

TEST_F(SettingsEnvironment, WithoutAWindowHostLoadAndSaveRefuse)
{
    // Without a window host, the load and the save each refuse and each show one box.
    set_settings_window_host(nullptr);
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kStdio), true));
        WriteRegInteger(reg, "Columns", 100);
        ASSERT_TRUE(reg.save());
    }
    LoadEnvironment();
    SaveEnvironment();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "The main window is not part of this build.");
    // The stored 100 is not read, because the load refused before reading any value.
    EXPECT_EQ(IdePreferences().stdio.columns, 80);
    TKXRegistry reg;
    open(reg, kStdio);
    // The save wrote nothing, so only the value put there directly remains.
    EXPECT_EQ(reg.value_names(), std::vector<std::string>{"Columns"});
}

// Two IDE processes: each saves its own tree; a value written beside them by one survives the
// other's save.
TEST_F(SettingsEnvironment, TwoSavesKeepEachOthersValues)
{
    // This object opens its key before the settings save and saves after it, standing in for a
    // second process.
    TKXRegistry other;
    ASSERT_TRUE(other.open_key(settings_key("Personality"), true));
    WriteRegString(other, "ComboHistory", "a;b");
    IdePreferences().stdio.columns = 90;
    SaveEnvironment();
    // The expectations show that this save keeps the Columns value the settings save wrote in
    // between, so saves merge into the current file rather than overwrite it.
    ASSERT_TRUE(other.save());
    TKXRegistry reg;
    open(reg, kPers);
    EXPECT_EQ(reg.read_string("ComboHistory"), "a;b");
    open(reg, kStdio);
    EXPECT_EQ(reg.read_integer("Columns"), 90);
}

// The close's savers (the settings, the print setup, other objects of their own) in one batch:
// nothing is written while it is open, whatever each saver's save says, a reader in it reads
// what the savers before it saved, and its end writes the file once, with every saver's values
// and a value another process wrote meanwhile.
TEST_F(SettingsEnvironment, ABatchOfSavesWritesTheFileOnceAtItsEnd)
{
    SaveEnvironment();
    const std::string before = slurp(sandbox->store_file());
    // The file's inode changes whenever the file is replaced, so comparing inodes shows whether a
    // write happened.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(sandbox->store_file().c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    std::string by_another;
    {
        TSettingsSaveBatch closing;
        IdePreferences().stdio.columns = 91;
        SaveEnvironment();
        TPreviewPrinter printer;
        SavePrintSetup(&printer);
        TKXRegistry own;
        ASSERT_TRUE(own.open_key(settings_key("Personality"), true));
        WriteRegString(own, "ComboHistory", "c;d");
        // Inside the batch a save reports success even though the file stays as it was.
        EXPECT_TRUE(own.save());
        EXPECT_EQ(slurp(sandbox->store_file()), before) << "written before the batch ended";
        TKXRegistry reader;
        open(reader, kStdio);
        EXPECT_EQ(reader.read_integer("Columns"), 91) << "a reader of the batch sees its saves";
        // Another process's write meanwhile (the file replaced, as every save replaces it).
        by_another = before;
        // The other process's section is inserted before the file's END line and installed by
        // rename, the same way a save replaces the file.
        by_another.insert(by_another.rfind("END\n"), "K \"Another\"\nI \"n\" 5\n");
        const std::string replacement = sandbox->store_file() + ".another";
        std::ofstream(replacement, std::ios::binary) << by_another;
        fs::rename(replacement, sandbox->store_file());
    }
    const ino_t written = inode();
    // The batch's end wrote the file once, merging the batch's values with the section the other
    // process added meanwhile.
    EXPECT_NE(slurp(sandbox->store_file()), by_another) << "the batch's end wrote the file";
    EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes()[0].text);
    TKXRegistry reg;
    open(reg, kStdio);
    EXPECT_EQ(reg.read_integer("Columns"), 91);
    open(reg, kPers);
    EXPECT_EQ(reg.read_string("ComboHistory"), "c;d");
    ASSERT_TRUE(reg.open_key("Another", false)) << slurp(sandbox->store_file());
    EXPECT_EQ(reg.read_integer("n"), 5);
    // A batch that saved nothing writes nothing.
    {
        TSettingsSaveBatch closing;
        TKXRegistry idle;
        open(idle, kStdio);
        // A save with no changes inside a batch leaves the file and its inode untouched.
        EXPECT_TRUE(idle.save());
    }
    EXPECT_EQ(inode(), written);
}

// ---- stored values that are not what they may be ----------------------------------------------

namespace {

// A damaged value of each kind: it is not used (the default is), one box names it, and the
// value used is what the next save writes back.
struct DamagedValue {
    // One damaged stored value: store writes it into the open key; loaded and saved read the field
    // and the stored value as text; fallback gives the default both must equal.
    const char *name;
    const char *key;
    const char *value;
    std::function<void(TKXRegistry &)> store;
    // The field as loaded, and as the store holds it after a save, as text.
    std::function<std::string()> loaded;
    std::function<std::string(TKXRegistry &)> saved;
    std::function<std::string()> fallback;
};
// gtest prints a parameter whose case fails; this prints only the case name instead of the raw
// bytes of a struct holding std::function members.
void PrintTo(const DamagedValue &c, std::ostream *out) { *out << c.name; }

// Printed as a signed integer, so a colour with the top bit set shows as negative.
std::string colour_text(TColor c) { return std::to_string(static_cast<int32_t>(c)); }
std::string stored_integer(TKXRegistry &reg, const char *name)
{
    const std::optional<int32_t> v = reg.read_integer(name);
    // "(none)" stands for a value that is missing or cannot be read as an integer, so it never
    // equals a default's digits.
    return v ? std::to_string(*v) : "(none)";
}
std::string stored_text(TKXRegistry &reg, const char *name)
{
    return reg.read_string(name).value_or("(none)");
}
std::string distribution_default()
{
    std::string key = SettingsVersionKey;
    // Drops the key's trailing backslash, so "8.51\\" gives the default text ending in "8.51".
    if (!key.empty() && key.back() == '\\')
        key.pop_back();
    return "Korvex Dist. " + key;
}

// Colours with a nonzero top byte, the lowest integer or -1; a font whose colour has the top bit
// set; captions with control characters or 2000 characters; a window name with a line break; a
// project in a missing folder; and a 300-character project name.
const DamagedValue kDamagedValues[] = {
    {"colour_of_the_lowest_integer", kEnv, "Line Number Color",
     [](TKXRegistry &r) { WriteRegInteger(r, "Line Number Color", INT32_MIN); },
     [] { return colour_text(IdePreferences().line_number_color); },
     [](TKXRegistry &r) { return stored_integer(r, "Line Number Color"); },
     [] { return colour_text(TIdePreferences().line_number_color); }},
    {"colour_with_a_high_byte", kStdio, "Background Color",
     [](TKXRegistry &r) { WriteRegInteger(r, "Background Color", 0x7F102030); },
     [] { return colour_text(IdePreferences().stdio.background_colour); },
     [](TKXRegistry &r) { return stored_integer(r, "Background Color"); },
     [] { return colour_text(StdioWindowSettings().background_colour); }},
    {"colour_minus_one", kPers, "Workspace Color",
     [](TKXRegistry &r) { WriteRegInteger(r, "Workspace Color", -1); },
     [] { return colour_text(IdePreferences().workspace_color); },
     [](TKXRegistry &r) { return stored_integer(r, "Workspace Color"); },
     [] { return colour_text(TIdePreferences().workspace_color); }},
    {"font_colour_of_the_lowest_integer", kWatch, "Font",
     [](TKXRegistry &r) {
         TFontProperties font = WatchWindowSettings().font;
         font.colour = 0x80000000u;
         SaveFontValues(r, font);
     },
     [] { return colour_text(IdePreferences().watch.font.colour); },
     [](TKXRegistry &r) {
         TFontProperties font;
         // Seeded with 1, which is not the default, so a record the save failed to write back
         // cannot pass as the default.
         font.colour = 1;
         LoadFontValues(r, font);
         return colour_text(font.colour);
     },
     [] { return colour_text(WatchWindowSettings().font.colour); }},
    {"caption_with_control_characters", kPers, "Distribution",
     [](TKXRegistry &r) { WriteRegString(r, "Distribution", "Dist\x1b[2J\r\nowned"); },
     [] { return IdePreferences().distribution; },
     [](TKXRegistry &r) { return stored_text(r, "Distribution"); }, distribution_default},
    {"caption_of_2000_characters", kPers, "Distribution",
     [](TKXRegistry &r) { WriteRegString(r, "Distribution", std::string(2000, 'd')); },
     [] { return IdePreferences().distribution; },
     [](TKXRegistry &r) { return stored_text(r, "Distribution"); }, distribution_default},
    {"window_name_with_a_line_break", kTrace, "Window Name",
     [](TKXRegistry &r) { WriteRegString(r, "Window Name", "Trace\nagain"); },
     [] { return IdePreferences().trace.window_name; },
     [](TKXRegistry &r) { return stored_text(r, "Window Name"); },
     [] { return TraceWindowSettings().window_name; }},
    {"default_project_in_a_missing_folder", kComp, "DefaultProject",
     [](TKXRegistry &r) { WriteRegString(r, "DefaultProject", "/nonexistent/dir/p.kxp"); },
     [] { return IdePreferences().default_project; },
     [](TKXRegistry &r) { return stored_text(r, "DefaultProject"); },
     [] { return TIdePreferences().default_project; }},
    {"factory_project_of_300_characters", kComp, "FactoryProject",
     [](TKXRegistry &r) { WriteRegString(r, "FactoryProject", std::string(296, 'f') + ".kxp"); },
     [] { return IdePreferences().factory_project; },
     [](TKXRegistry &r) { return stored_text(r, "FactoryProject"); },
     [] { return TIdePreferences().factory_project; }},
};

class DamagedStoredValue : public SettingsEnvironment,
                           public ::testing::WithParamInterface<DamagedValue> {};

} // namespace

TEST_P(DamagedStoredValue, IsNamedInOneBoxAndItsDefaultIsUsedAndWrittenBack)
{
    const DamagedValue &c = GetParam();
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(c.key), true));
        c.store(reg);
        ASSERT_TRUE(reg.save());
    }
    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    ASSERT_EQ(boxes().size(), 1u);
    const std::string &text = boxes()[0].text;
    EXPECT_NE(text.find("\"" + std::string(c.value) + "\""), std::string::npos) << text;
    EXPECT_NE(text.find(c.key), std::string::npos) << text;
    // Exactly one line break: the stored value's own control characters must not add lines to the
    // box.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line for the value: " << text;
    // Short whatever the value: the file's name twice (the store, its copy as read) and one line.
    EXPECT_LT(text.size(), 500u + 2 * sandbox->store_file().size()) << text;
    EXPECT_EQ(c.loaded(), c.fallback());

    SaveEnvironment();
    EXPECT_EQ(boxes().size(), 1u);
    TKXRegistry reg;
    open(reg, c.key);
    // The save writes back the default the load used, not the damaged value that was stored.
    EXPECT_EQ(c.saved(reg), c.fallback()) << "the value used is the value written back";
}

INSTANTIATE_TEST_SUITE_P(All, DamagedStoredValue, ::testing::ValuesIn(kDamagedValues),
                         [](const auto &i) { return std::string(i.param.name); });

// Values that are what they may be stay as stored: the colours the IDE draws (RGB and the
// system colours it resolves), a caption of 255 characters, a project in a folder that exists,
// and a project name that is a link (the project settles a link itself, and says so once).
TEST_F(SettingsEnvironment, UsableStoredValuesAreTakenAsTheyAre)
{
    const fs::path folder = sandbox->config / "projects";
    fs::create_directories(folder);
    const std::string in_folder = (folder / "mine.kxp").string();
    const std::string link = (folder / "link.kxp").string();
    // The link points to a device, yet the project name is kept, because the project handles links
    // itself.
    fs::create_symlink("/dev/zero", link);
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kEnv), true));
        // The highest RGB colour and two system colours are accepted, unlike the top-byte and
        // negative colours in the damaged table.
        WriteRegInteger(reg, "Line Number Color", 0x00FFFFFF);
        WriteRegInteger(reg, "Line Number Background Color", static_cast<int32_t>(clWindowText));
        ASSERT_TRUE(reg.open_key(settings_key(kPers), true));
        WriteRegInteger(reg, "Workspace Color", static_cast<int32_t>(clAppWorkSpace));
        WriteRegString(reg, "Distribution", std::string(255, 'd'));
        ASSERT_TRUE(reg.open_key(settings_key(kComp), true));
        WriteRegString(reg, "DefaultProject", in_folder);
        WriteRegString(reg, "FactoryProject", link);
        ASSERT_TRUE(reg.save());
    }
    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    // gtest evaluates the streamed message only when the check fails, so boxes()[0] is read only
    // when a box exists.
    EXPECT_TRUE(boxes().empty()) << boxes()[0].text;
    const TIdePreferences &p = IdePreferences();
    EXPECT_EQ(p.line_number_color, 0x00FFFFFFu);
    EXPECT_EQ(p.line_number_background_color, clWindowText);
    EXPECT_EQ(p.workspace_color, clAppWorkSpace);
    // 255 characters are kept, while 2000 are refused in the damaged table.
    EXPECT_EQ(p.distribution, std::string(255, 'd'));
    EXPECT_EQ(p.default_project, in_folder);
    EXPECT_EQ(p.factory_project, link);
}

// Many damaged values at once: one box, which names each (up to its limit) and counts the rest.
TEST_F(SettingsEnvironment, ManyDamagedValuesAreSaidInOneBox)
{
    {
        TKXRegistry reg;
        // One object writes every case. The two Distribution cases share a name, so the second
        // overwrites the first, and the check still finds the name in the box.
        for (const DamagedValue &c : kDamagedValues) {
            ASSERT_TRUE(reg.open_key(settings_key(c.key), true));
            c.store(reg);
        }
        ASSERT_TRUE(reg.save());
    }
    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    ASSERT_EQ(boxes().size(), 1u);
    for (const DamagedValue &c : kDamagedValues)
        EXPECT_NE(boxes()[0].text.find("\"" + std::string(c.value) + "\""), std::string::npos)
            << c.name << ": " << boxes()[0].text;
}

// ---- an integer the store cannot read ----------------------------------------------------------

namespace {

// A number the file holds that is no 32-bit integer: that value alone takes its default and is
// named in the one box; every other value is used, the file stays where it is, and the next
// save writes the default in its place.
struct UnreadableInteger {
    const char *name;
    const char *key;
    const char *value;
    const char *stood;  // as the file holds it
    std::function<std::string()> loaded;
    std::function<std::string()> fallback;
};
void PrintTo(const UnreadableInteger &c, std::ostream *out) { *out << c.name; }

// Twenty nines, one below the smallest 32-bit integer, a hex number of twenty digits, and an empty
// number: each is text that cannot be a 32-bit integer.
const UnreadableInteger kUnreadableIntegers[] = {
    {"columns_of_twenty_nines", kStdio, "Columns", "99999999999999999999",
     [] { return std::to_string(IdePreferences().stdio.columns); },
     [] { return std::to_string(StdioWindowSettings().columns); }},
    {"rows_negative_past_the_smallest", kStdio, "Rows", "-2147483649",
     [] { return std::to_string(IdePreferences().stdio.rows); },
     [] { return std::to_string(StdioWindowSettings().rows); }},
    {"switch_of_huge_hex", kStdio, "Show", "0xffffffffffffffffffff",
     [] { return std::to_string(IdePreferences().stdio.show ? 1 : 0); },
     [] { return std::to_string(StdioWindowSettings().show ? 1 : 0); }},
    {"colour_of_an_empty_number", kEnv, "Line Number Color", "",
     [] { return colour_text(IdePreferences().line_number_color); },
     [] { return colour_text(TIdePreferences().line_number_color); }},
};

class UnreadableStoredInteger : public SettingsEnvironment,
                                public ::testing::WithParamInterface<UnreadableInteger> {};

// The store's text with the integer `value` of any key given as `stood`.
std::string with_integer_text(const std::string &text, const std::string &value,
                              const std::string &stood)
{
    // Finds the first integer line of that name in any key and replaces the rest of that line. For
    // example, "I \"Columns\" 1" becomes "I \"Columns\" 99999999999999999999". Text without such a
    // line is returned unchanged, which the caller's ASSERT_NE catches.
    const std::string head = "\nI \"" + value + "\" ";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find('\n', at + head.size());
    return text.substr(0, at + head.size()) + stood + text.substr(end);
}

} // namespace

TEST_P(UnreadableStoredInteger, IsNamedInOneBoxAloneAndEveryOtherValueIsKept)
{
    const UnreadableInteger &c = GetParam();
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(c.key), true));
        // A placeholder of 1, so the file holds an integer line that the damaged text can replace.
        WriteRegInteger(reg, c.value, 1);
        ASSERT_TRUE(reg.open_key(settings_key(kStdio), true));
        // Values in other keys, read after the damaged one, to show that the load keeps them.
        WriteRegInteger(reg, "Spaces In Tab", 7);
        ASSERT_TRUE(reg.open_key(settings_key(kPers), true));
        WriteRegInteger(reg, "Workspace Color", 0x00ABCDEF);
        WriteRegString(reg, "Distribution", "Kept Dist.");
        ASSERT_TRUE(reg.save());
    }
    const std::string file = settings_registry_path();
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string damaged = with_integer_text(text, c.value, c.stood);
    ASSERT_NE(damaged, text);
    // The file is rewritten directly, since no registry call can store an integer that does not
    // fit.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

    {
        const TRefusedSettingsGathering start_up;
        LoadEnvironment();
    }
    ASSERT_EQ(boxes().size(), 1u);
    const std::string &box = boxes()[0].text;
    // The box quotes the name, the key and the text exactly as the file holds it, including an
    // empty text as "".
    EXPECT_NE(box.find("\"" + std::string(c.value) + "\" in " + c.key + " holds \"" + c.stood +
                       "\""),
              std::string::npos)
        << box;
    EXPECT_NE(box.find(file), std::string::npos) << box;
    EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 1) << "one line for the value: " << box;
    EXPECT_EQ(c.loaded(), c.fallback());
    EXPECT_EQ(IdePreferences().stdio.spaces_in_tab, 7);
    EXPECT_EQ(IdePreferences().workspace_color, 0x00ABCDEFu);
    EXPECT_EQ(IdePreferences().distribution, "Kept Dist.");
    // Unlike a file that cannot be parsed, this store is not copied aside; only the one value is
    // replaced.
    EXPECT_FALSE(fs::exists(file + ".damaged")) << "the store is not set aside";

    SaveEnvironment();
    EXPECT_EQ(boxes().size(), 1u);
    TKXRegistry reg;
    open(reg, c.key);
    // After the save the value reads as a normal integer again.
    EXPECT_EQ(reg.unreadable_value(c.value), std::nullopt);
    // -12345 stands for a missing value, so it cannot match any default's text; a Bool's default
    // is compared as 0 or 1.
    EXPECT_EQ(std::to_string(reg.read_integer(c.value).value_or(-12345)), c.fallback())
        << "the default is written back";
}

INSTANTIATE_TEST_SUITE_P(All, UnreadableStoredInteger, ::testing::ValuesIn(kUnreadableIntegers),
                         [](const auto &i) { return std::string(i.param.name); });
