// guiEnvironment: the typed registry operations, the version key, and the load and save of the
// whole settings tree. Called by the IDE's start-up (load) and by the main window's accepted
// close (save); the other loaders (print setup, histories, toolbars, dock states) use the typed
// operations on keys of their own.
#include "guiEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <utility>

#include "BoundedFormat.h"
#include "RegularFile.h"
#include "ShownText.h"
#include "driver/CC_GO.h"
#include "driver/CC_INIT.h"
#include "driver/CC_VER.h"
#include "core/guiInterface.h"
#include "guiProjects.h"
#include "RegistryValueIo.h"

std::string SettingsVersionKey;

namespace {

// The longest path and the longest name in it the file system takes (Linux's PATH_MAX, less
// its NUL, and NAME_MAX).
constexpr std::size_t kLongestPath = 4096;
constexpr std::size_t kLongestFileName = 255;

std::string g_registry_path;
TSettingsWindowHost *g_window_host = nullptr;

// What was reported about the store in this run: a damaged or unreadable file once per file
// and reason (every registry object reads the file again and would find it again), and within
// a batch of saves the first failure only.
std::set<std::string> g_damage_reported;
int g_save_batch_depth = 0;
// The stores whose save failure was said in this run: every registry object on one file finds
// the same failure again (start-up and the close each save through several), so it is said once
// per store until a save to it succeeds.
std::set<std::string> g_save_failure_reported;
bool g_batch_failure_shown = false;

void show_error(const std::string &text) { ShowAppMessageBox(text, "Error", kMbOk | kMbIconError); }

// The values refused while a gathering is open, in the order they were found, and the same as
// a set: a store of many damaged values must not make every new one search all the others.
int g_refused_gathering_depth = 0;
std::vector<std::string> g_refused_values;
std::set<std::string> g_refused_seen;
// The damaged stores found while a gathering is open: said in its box, before the values.
std::vector<std::string> g_gathered_damage;
// A copy of the store as it was read that such a damage kept beside it: the values' box names it
// instead of keeping another of the same bytes.
std::string g_gathered_copy;

// The session of the batch open (see begin_settings_save_batch), and the first value its saves
// wrote: what a failed write at its end names.
std::unique_ptr<RegistrySession> g_session;
std::optional<std::string> g_session_first_write;

// A box names at most this many values; the rest are counted.
constexpr std::size_t kRefusedValuesShown = 12;

} // namespace

// ---- keys --------------------------------------------------------------------------------------

std::optional<std::string> set_settings_version_key(const std::string &c_text)
{
    auto format = [](const std::string &suffix) {
        return bounded_format("%d.%d%d%s%s\\", static_cast<int>(version_major()),
                              static_cast<int>(version_minor()),
                              static_cast<int>(version_revision()), version_build(),
                              suffix.c_str());
    };
    SettingsVersionKey = format("");
    if (c_text.empty())
        return std::nullopt;
    const bool separator_or_control =
        std::any_of(c_text.begin(), c_text.end(), [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return c == '\\' || c == '/' || c < 0x20 || c == 0x7F;
        });
    if (separator_or_control)
        return "The settings name after -c may not hold a separator: the plain settings key is "
               "used.";
    if (SettingsVersionKey.size() + c_text.size() > kSettingsKeyBuffer - 1)
        return "The settings name after -c is longer than " +
               std::to_string(kSettingsKeyBuffer - 1 - SettingsVersionKey.size()) +
               " characters: the plain settings key is used.";
    SettingsVersionKey = format(c_text);
    return std::nullopt;
}

std::string settings_key(const std::string &section)
{
    return std::string(kSettingsBasePath) + SettingsVersionKey + section;
}

// ---- the store ---------------------------------------------------------------------------------

void set_settings_registry_path(const std::string &path) { g_registry_path = path; }

std::string settings_registry_path()
{
    return g_registry_path.empty() ? default_registry_path() : g_registry_path;
}

namespace {
std::string g_refused_settings_folder;
} // namespace

std::optional<std::string> settings_folder_refusal()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(settings_registry_path()).parent_path();
    if (folder.empty())
        return std::nullopt;
    std::error_code ec;
    // The nearest name on the way that is there: a folder can be made below it only when it is
    // a folder itself.
    fs::path there = folder;
    while (!there.empty() && !fs::exists(fs::symlink_status(there, ec))) {
        if (there == there.parent_path())
            return std::nullopt;
        there = there.parent_path();
    }
    if (there.empty() || fs::is_directory(there, ec))
        return std::nullopt;
    const std::string what = fs::is_regular_file(there, ec) ? "a file" : "not a folder";
    return "The settings folder " + folder.string() + " cannot be used: " + there.string() +
           " is " + what + ". The settings, projects and boards start from their defaults and "
           "are not kept.";
}

void set_refused_settings_folder(const std::string &folder) { g_refused_settings_folder = folder; }

bool failure_said_as_settings_folder(const std::string &path)
{
    if (g_refused_settings_folder.empty())
        return false;
    const std::string &top = g_refused_settings_folder;
    return path.size() > top.size() && path.compare(0, top.size(), top) == 0 &&
           path[top.size()] == '/';
}

namespace {

// The sentences of a damaged or unreadable store, for its box.
std::string damage_text(const RegistryStore::Damage &damage)
{
    if (damage.copied)
        return "The settings file " + damage.file + " is cut short (" + damage.reason +
               "): the settings it holds are used, the others start from their defaults" +
               (damage.kept_as.empty() ? std::string(".")
                                       : "; the file as it was is kept as " + damage.kept_as + ".");
    std::string text = "The settings file " + damage.file + " could not be read (" +
                       damage.reason + ")";
    if (damage.kept_as.empty())
        return text + ". The settings start from their defaults and are not saved.";
    text += "; it was kept as " + damage.kept_as;
    if (damage.kept_readable)
        return text + ". The settings that could be read from it are used; the others start "
                      "from their defaults.";
    return text + ". The settings start from their defaults.";
}

// Says a damaged store once per file and reason: in the box of the gathering open, else alone.
void say_damage(const RegistryStore::Damage &damage)
{
    if (!g_damage_reported.insert(damage.file + '\n' + damage.reason).second)
        return;
    // What stands at the name (a FIFO, a folder, a link to a device) could not be read nor
    // moved aside, so no save can replace it: that is said here, once, and a failed save of
    // this session (the close's, which writes the toolbars first) says nothing more.
    if (damage.kept_as.empty() && !damage.copied)
        g_save_failure_reported.insert(damage.file);
    // Within a batch this is its one report: saves that then fail on the same file say nothing
    // new.
    if (g_save_batch_depth > 0)
        g_batch_failure_shown = true;
    if (g_refused_gathering_depth > 0) {
        g_gathered_damage.push_back(damage_text(damage));
        if (g_gathered_copy.empty() && !damage.kept_as.empty())
            g_gathered_copy = damage.kept_as;
        return;
    }
    show_error(damage_text(damage));
}

// The first line of a value's write-failure message, for the message of a failed save.
std::string first_line(const std::string &message)
{
    std::string value = message.substr(0, message.find('\n'));
    if (value.size() < message.size())
        value += "...";
    return value;
}

} // namespace

void report_settings_damage(RegistryStore &reg)
{
    if (const std::optional<RegistryStore::Damage> damage = reg.take_damage())
        say_damage(*damage);
}

bool TKXRegistry::save()
{
    // In a batch the changes go to the batch's session, which writes them at its end: the first
    // value is what a failure then names.
    const bool in_session = RegistrySession::open_on(path()) != nullptr;
    if (has_changes() && first_write && !g_session_first_write && in_session)
        g_session_first_write = first_write;
    const bool ok = flush();
    report_settings_damage(*this);
    if (ok) {
        first_write.reset();
        // Handed to the session, nothing was written yet: a failure said before stands until
        // the session's own write succeeds.
        if (!in_session)
            g_save_failure_reported.erase(path());
        return true;
    }
    if (failure_shown || !first_write || failure_said_as_settings_folder(path()))
        return false;
    failure_shown = true;
    if (g_save_batch_depth > 0) {
        if (g_batch_failure_shown)
            return false;
        g_batch_failure_shown = true;
    }
    if (!g_save_failure_reported.insert(path()).second)
        return false;
    // The store as a whole failed: its file and why come first, then the first value the save
    // held (its first line: a toolbar's description runs over many); the session goes on with
    // the values in memory.
    show_error("The settings could not be saved to " + path() + " (" + last_error() +
               "). Not saved: " + first_line(*first_write) + ".");
    return false;
}

TSettingsSaveBatch::TSettingsSaveBatch() { begin_settings_save_batch(); }
TSettingsSaveBatch::~TSettingsSaveBatch() { end_settings_save_batch(); }

void begin_settings_save_batch()
{
    if (g_save_batch_depth++ > 0)
        return;
    g_batch_failure_shown = false;
    g_session_first_write.reset();
    // One read of the file for every object of the batch. A session another opened on the file
    // (a test's own) is left to it.
    const std::string path = settings_registry_path();
    if (RegistrySession::open_on(path))
        return;
    g_session = std::make_unique<RegistrySession>(path);
    report_settings_damage(g_session->store());
}

bool settings_save_batch_open() { return g_save_batch_depth > 0; }

void end_settings_save_batch()
{
    if (g_save_batch_depth == 0 || --g_save_batch_depth > 0 || !g_session)
        return;
    // The one write of the batch. The session ends before anything is said: a box runs the
    // event loop, and whatever saves there writes for itself.
    const bool ok = g_session->commit();
    const std::string path = g_session->store().path();
    const std::string why = g_session->store().last_error();
    const std::optional<RegistryStore::Damage> damage = g_session->store().take_damage();
    g_session.reset();
    std::optional<std::string> first = std::move(g_session_first_write);
    g_session_first_write.reset();
    if (damage)
        say_damage(*damage);
    if (ok) {
        g_save_failure_reported.erase(path);
        return;
    }
    if (!first || g_batch_failure_shown || failure_said_as_settings_folder(path) ||
        !g_save_failure_reported.insert(path).second)
        return;
    g_batch_failure_shown = true;
    show_error("The settings could not be saved to " + path + " (" + why + "). Not saved: " +
               first_line(*first) + ".");
}

void forget_settings_reports()
{
    g_damage_reported.clear();
    g_save_failure_reported.clear();
    g_save_batch_depth = 0;
    g_batch_failure_shown = false;
    g_session.reset();
    g_session_first_write.reset();
    g_refused_gathering_depth = 0;
    g_refused_values.clear();
    g_refused_seen.clear();
    g_gathered_damage.clear();
    g_gathered_copy.clear();
}

std::string kept_settings_as_read()
{
    const std::string path = settings_registry_path();
    std::shared_ptr<const std::string> bytes;
    if (RegistrySession *session = RegistrySession::open_on(path)) {
        bytes = session->store().bytes_read();
    } else {
        auto text = std::make_shared<std::string>();
        if (read_regular_text(path, kRegMaxFileBytes, *text) == RegularFileStatus::Read)
            bytes = std::move(text);
    }
    if (!bytes)
        return {};
    return keep_copy_aside(path, *bytes, ".as-read");
}

std::string refused_settings_text(const std::vector<std::string> &values,
                                  const std::string &kept_as)
{
    std::string text = "The settings file " + settings_registry_path() + " holds " +
                       (values.size() == 1
                            ? std::string("a value that cannot be used; it takes its default")
                            : std::to_string(values.size()) +
                                  " values that cannot be used; they take their defaults");
    if (!kept_as.empty())
        text += " (the file as it was read is kept as " + kept_as + ")";
    text += ":";
    for (std::size_t i = 0; i < values.size() && i < kRefusedValuesShown; ++i)
        text += "\n- " + values[i];
    if (values.size() > kRefusedValuesShown)
        text += "\n- and " + std::to_string(values.size() - kRefusedValuesShown) + " more.";
    return text;
}

void report_refused_setting(const std::string &what, const std::string &alone)
{
    if (g_refused_gathering_depth == 0) {
        const std::string kept = kept_settings_as_read();
        show_error(kept.empty() ? alone
                                : alone + " The settings file as it was read is kept as " +
                                      kept + ".");
        return;
    }
    if (g_refused_seen.insert(what).second)
        g_refused_values.push_back(what);
}

void begin_refused_settings_gathering()
{
    if (g_refused_gathering_depth++ > 0)
        return;
    g_refused_values.clear();
    g_refused_seen.clear();
    g_gathered_damage.clear();
    g_gathered_copy.clear();
}

bool refused_settings_gathering_open() { return g_refused_gathering_depth > 0; }

void end_refused_settings_gathering()
{
    if (g_refused_gathering_depth == 0 || --g_refused_gathering_depth > 0)
        return;
    std::vector<std::string> values, damage;
    values.swap(g_refused_values);
    damage.swap(g_gathered_damage);
    std::string copy;
    copy.swap(g_gathered_copy);
    g_refused_seen.clear();
    if (values.empty() && damage.empty())
        return;
    // One box: the damaged store first, then every value replaced.
    std::string text;
    for (const std::string &d : damage)
        text += (text.empty() ? "" : "\n") + d;
    if (!values.empty())
        text += (text.empty() ? "" : "\n") +
                refused_settings_text(values, copy.empty() ? kept_settings_as_read() : copy);
    show_error(text);
}

// ---- typed operations --------------------------------------------------------------------------

namespace {

// Notes the first value written since the last flush, and reports a write that failed at once.
void wrote(TKXRegistry &reg, bool ok, const std::string &message)
{
    if (!reg.first_write)
        reg.first_write = message;
    if (ok || reg.failure_shown)
        return;
    reg.failure_shown = true;
    if (failure_said_as_settings_folder(reg.path()))
        return;
    show_error(message);
}

} // namespace

void WriteRegString(TKXRegistry &reg, const std::string &name, const std::string &text)
{
    const bool ok = reg.write_string(name, text);
    wrote(reg, ok, bounded_format("Could not write %s to %s", text.c_str(), name.c_str()));
}

void WriteRegInteger(TKXRegistry &reg, const std::string &name, int32_t value)
{
    const bool ok = reg.write_integer(name, value);
    wrote(reg, ok, bounded_format("Could not write %d to %s", value, name.c_str()));
}

void WriteRegFloat(TKXRegistry &reg, const std::string &name, double value)
{
    const bool ok = reg.write_float(name, value);
    // The bounded formatting writes no floating-point text: the number is formatted here.
    char number[64];
    std::snprintf(number, sizeof number, "%lf", value);
    wrote(reg, ok, bounded_format("Could not write %s to %s", number, name.c_str()));
}

void WriteRegBool(TKXRegistry &reg, const std::string &name, bool value)
{
    const bool ok = reg.write_bool(name, value);
    wrote(reg, ok, bounded_format("Could not write %d to %s", value ? 1 : 0, name.c_str()));
}

void WriteRegBinary(TKXRegistry &reg, const std::string &name, const void *buffer,
                    std::size_t size)
{
    if (!reg.write_binary(name, buffer, size))
        return;
    if (!reg.first_write)
        reg.first_write = "Could not write " + std::to_string(size) + " bytes to " + name;
}

std::string ReadRegString(TKXRegistry &reg, const std::string &name, const std::string &def)
{
    refuse_unusable_value(reg, name, RegType::String, def);
    const std::optional<std::string> text = reg.read_string(name);
    return text && !text->empty() ? *text : def;
}

int32_t ReadRegInteger(TKXRegistry &reg, const std::string &name, int32_t def)
{
    refuse_unusable_value(reg, name, RegType::Integer, std::to_string(def));
    return reg.read_integer(name).value_or(def);
}

int32_t ReadRegIntegerIn(TKXRegistry &reg, const std::string &name, int32_t def, int32_t lowest,
                         int32_t highest, bool clamp)
{
    const int32_t value = ReadRegInteger(reg, name, def);
    if (value >= lowest && value <= highest)
        return value;
    const int32_t used = clamp ? std::clamp(value, lowest, highest) : def;
    refuse_stored_value(reg, name, std::to_string(value),
                        "is not from " + std::to_string(lowest) + " to " + std::to_string(highest),
                        std::to_string(used));
    return used;
}

double ReadRegFloat(TKXRegistry &reg, const std::string &name, double def)
{
    char number[64];
    std::snprintf(number, sizeof number, "%g", def);
    refuse_unusable_value(reg, name, RegType::Binary, number);
    // A float is a binary value of eight bytes: one of another size is no float.
    if (const std::optional<std::vector<uint8_t>> data = reg.read_binary(name);
        data && data->size() != 8)
        refuse_stored_value(reg, name, std::to_string(data->size()) + " bytes",
                            "is no number (a number is 8 bytes)", number);
    return reg.read_float(name).value_or(def);
}

bool ReadRegBool(TKXRegistry &reg, const std::string &name, bool def)
{
    refuse_unusable_value(reg, name, RegType::Integer, def ? "1" : "0");
    return reg.read_bool(name).value_or(def);
}

void ReadRegBinary(TKXRegistry &reg, const std::string &name, void *buffer, std::size_t size)
{
    // The default in the file's own form of a binary value.
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string used = "x";
    const auto *bytes = static_cast<const unsigned char *>(buffer);
    for (std::size_t i = 0; i < size && used.size() < 2 * 80; ++i) {
        used += kHexDigits[bytes[i] >> 4];
        used += kHexDigits[bytes[i] & 15];
    }
    refuse_unusable_value(reg, name, RegType::Binary, used);
    if (const std::optional<std::vector<uint8_t>> data = reg.read_binary(name);
        data && data->size() != size && size > 0)
        refuse_stored_value(reg, name, std::to_string(data->size()) + " bytes",
                            "is not the " + std::to_string(size) + " bytes it must be", used);
    const std::optional<std::vector<uint8_t>> data = reg.read_binary(name);
    if (data && data->size() == size && size > 0)
        std::memcpy(buffer, data->data(), size);
}

// ---- what a stored value may be -----------------------------------------------------------

bool usable_colour(TColor colour)
{
    if ((colour & 0xFF000000u) == 0)
        return true;
    switch (colour) {
    case 0x80000005u: // the window's background
    case clWindowText:
    case clAppWorkSpace:
    case 0x8000000Fu: // the buttons' face
        return true;
    default:
        return false;
    }
}

void refuse_stored_value(TKXRegistry &reg, const std::string &name, const std::string &stored,
                         const std::string &why, const std::string &used)
{
    // The key below the settings' own, as a user finds it in the file.
    std::string key = reg.current_path();
    const std::string base = settings_key("");
    if (key.size() >= base.size() && std::equal(base.begin(), base.end(), key.begin(),
                                                [](char a, char b) {
                                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                                           std::tolower(static_cast<unsigned char>(b));
                                                }))
        key.erase(0, base.size());
    const std::string what = "\"" + name + "\" in " + (key.empty() ? "the settings" : key) +
                             " holds \"" + shown_value(stored) + "\", which " + why;
    report_refused_setting(what + ".", what + "; \"" + shown_value(used) + "\" is used.");
}

void refuse_unreadable_value(TKXRegistry &reg, const std::string &name, const std::string &used)
{
    // Held readably but past what a value may hold: every read gives it as missing.
    if (const std::optional<std::size_t> size = reg.oversized_value(name)) {
        refuse_stored_value(reg, name, std::to_string(*size) + " bytes",
                            "is more than a value may hold (" +
                                std::to_string(kRegMaxValueBytes) + " bytes)",
                            used);
        return;
    }
    const std::optional<std::string> stood = reg.unreadable_value(name);
    if (!stood)
        return;
    // One rule for every kind: the value as it stood, and why its kind cannot read it.
    std::string why;
    switch (const char tag = reg.unreadable_tag(name).value_or('?')) {
    case 'I':
        why = "is no whole number from -2147483648 to 2147483647";
        break;
    case 'B':
        why = "is no binary value (an \"x\" and then two hex digits a byte)";
        break;
    case 'S':
        why = "is no quoted text (a cut or unknown escape, a control character or line break, or "
              "no closing quote)";
        break;
    default:
        why = std::string("has a type the settings do not know (\"") + tag + "\")";
        break;
    }
    // The file ends inside its line: whatever it reads as may be cut anywhere.
    if (reg.unreadable_cut(name))
        why = "is cut short with the file (its line has no end)";
    refuse_stored_value(reg, name, *stood, why, used);
}

namespace {

const char *type_name(RegType type)
{
    switch (type) {
    case RegType::String:
        return "text";
    case RegType::Integer:
        return "a number";
    case RegType::Binary:
        return "binary data";
    }
    return "";
}

// A readable value as the file shows it.
std::string stored_text(TKXRegistry &reg, const std::string &name, RegType type)
{
    switch (type) {
    case RegType::String:
        return reg.read_string(name).value_or("");
    case RegType::Integer:
        return std::to_string(reg.read_integer(name).value_or(0));
    case RegType::Binary: {
        static constexpr char kHexDigits[] = "0123456789abcdef";
        std::string text = "x";
        for (const uint8_t b : reg.read_binary(name).value_or(std::vector<uint8_t>{})) {
            if (text.size() >= 2 * 80)
                break;
            text += kHexDigits[b >> 4];
            text += kHexDigits[b & 15];
        }
        return text;
    }
    }
    return {};
}

} // namespace

void refuse_unusable_value(TKXRegistry &reg, const std::string &name, RegType wanted,
                           const std::string &used)
{
    if (reg.unreadable_value(name) || reg.oversized_value(name)) {
        refuse_unreadable_value(reg, name, used);
        return;
    }
    const std::optional<RegType> type = reg.value_type(name);
    if (!type || *type == wanted)
        return;
    refuse_stored_value(reg, name, stored_text(reg, name, *type),
                        std::string("is ") + type_name(*type) + " where " + type_name(wanted) +
                            " belongs",
                        used);
}

TColor ReadRegColour(TKXRegistry &reg, const std::string &name, TColor def)
{
    refuse_unusable_value(reg, name, RegType::Integer, std::to_string(static_cast<int32_t>(def)));
    const std::optional<int32_t> value = reg.read_integer(name);
    if (!value)
        return def;
    const auto colour = static_cast<TColor>(*value);
    if (usable_colour(colour))
        return colour;
    refuse_stored_value(reg, name, std::to_string(*value), "is no colour",
                        std::to_string(static_cast<int32_t>(def)));
    return def;
}

std::optional<std::string> caption_problem(const std::string &text)
{
    if (std::any_of(text.begin(), text.end(), [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return c < 0x20 || c == 0x7F;
        }))
        return "holds control characters";
    if (text.size() > kCaptionChars)
        return "is longer than " + std::to_string(kCaptionChars) + " characters";
    return std::nullopt;
}

std::string ReadRegCaption(TKXRegistry &reg, const std::string &name, const std::string &def)
{
    const std::string text = ReadRegString(reg, name, def);
    const std::optional<std::string> problem = caption_problem(text);
    if (!problem)
        return text;
    refuse_stored_value(reg, name, text, *problem, def);
    return def;
}

// ---- the font record ---------------------------------------------------------------------------

namespace {

void put32(uint8_t *at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t get32(const uint8_t *at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

std::array<uint8_t, kFontRecordBytes> font_bytes(const TFontProperties &font)
{
    std::array<uint8_t, kFontRecordBytes> b{};
    put32(&b[0], font.colour);
    put32(&b[4], static_cast<uint32_t>(font.height));
    b[8] = font.pitch;
    put32(&b[12], static_cast<uint32_t>(font.size));
    b[16] = font.bold ? 1 : 0;
    b[17] = font.italic ? 1 : 0;
    b[18] = font.underline ? 1 : 0;
    b[19] = font.strikeout ? 1 : 0;
    return b;
}

void font_from_bytes(TFontProperties &font, const std::array<uint8_t, kFontRecordBytes> &b)
{
    font.colour = get32(&b[0]);
    font.height = static_cast<int32_t>(get32(&b[4]));
    font.pitch = b[8];
    font.size = static_cast<int32_t>(get32(&b[12]));
    font.bold = b[16] != 0;
    font.italic = b[17] != 0;
    font.underline = b[18] != 0;
    font.strikeout = b[19] != 0;
}

} // namespace

void SaveFontValues(TKXRegistry &reg, TFontProperties font)
{
    WriteRegString(reg, "Font Name", font.name);
    const std::array<uint8_t, kFontRecordBytes> bytes = font_bytes(font);
    WriteRegBinary(reg, "Font", bytes.data(), bytes.size());
}

void LoadFontValues(TKXRegistry &reg, TFontProperties &font)
{
    std::array<uint8_t, kFontRecordBytes> bytes = font_bytes(font);
    const TColor colour = font.colour;
    font.name = ReadRegString(reg, "Font Name", font.name);
    ReadRegBinary(reg, "Font", bytes.data(), bytes.size());
    font_from_bytes(font, bytes);
    if (!usable_colour(font.colour)) {
        refuse_stored_value(reg, "Font", "colour " + std::to_string(static_cast<int32_t>(font.colour)),
                            "is no colour", "colour " + std::to_string(static_cast<int32_t>(colour)));
        font.colour = colour;
    }
}

// ---- the window host ---------------------------------------------------------------------------

void set_settings_window_host(TSettingsWindowHost *host) { g_window_host = host; }
TSettingsWindowHost *settings_window_host() { return g_window_host; }

// ---- help locations ----------------------------------------------------------------------------

bool is_web_address(const std::string &text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](char ch) {
                           const auto c = static_cast<unsigned char>(ch);
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
}

std::string help_location_path(const std::string &location)
{
    if (location.empty() || is_web_address(location))
        return location;
    std::string path = location;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.front() == '/')
        return path;
    std::string dir = program_directory();
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + path;
}

std::string help_location_or_default(const std::string &stored, const std::string &def)
{
    // The pages of earlier versions, which this one does not ship.
    static constexpr const char *kFormerPages[] = {
        "kxw.hlp", "kx_asm.chm", "docs\\default.htm", "docs\\kx\\9keyword.htm",
        "docs\\kx\\11functn.htm", "docs\\kx\\10operat.htm",
    };
    if (stored.empty() || is_web_address(stored))
        return stored;
    std::error_code ec;
    const std::string path = help_location_path(stored);
    if (std::filesystem::exists(path, ec))
        return stored;
    const bool absolute = stored.front() == '/';
    const bool former = std::find(std::begin(kFormerPages), std::end(kFormerPages), stored) !=
                        std::end(kFormerPages);
    return absolute || former ? def : stored;
}

// ---- the tree ----------------------------------------------------------------------------------

namespace {

// One direction of the tree: the same walk reads every value into its field or writes it from
// the field, so a key whose load and save orders agree is written down once.
class SettingsIo : public RegistryValueIo {
public:
    using RegistryValueIo::RegistryValueIo;

    void open(const std::string &section)
    {
        // A missing key is created; the outcome of the open is not used: reads of a key that
        // could not be opened give their defaults, writes report.
        (void)m_reg.open_key(settings_key(section), true);
    }
    void colour(const char *name, TColor &field)
    {
        if (m_saving)
            WriteRegInteger(m_reg, name, static_cast<int32_t>(field));
        else
            field = ReadRegColour(m_reg, name, field);
    }
    // A text the IDE shows as a window's caption.
    void caption(const char *name, std::string &field, const std::string &def)
    {
        if (m_saving)
            WriteRegString(m_reg, name, field);
        else
            field = ReadRegCaption(m_reg, name, def);
    }
    void font(TFontProperties &field)
    {
        if (m_saving)
            SaveFontValues(m_reg, field);
        else
            LoadFontValues(m_reg, field);
    }
    // Values that only the load reads.
    void load_boolean(const char *name, bool &field)
    {
        if (!m_saving)
            boolean(name, field);
    }
    void load_integer(const char *name, int32_t &field)
    {
        if (!m_saving)
            integer(name, field);
    }
    void load_text(const char *name, std::string &field)
    {
        if (!m_saving)
            text(name, field);
    }
    // Values whose load default is another than the field's own.
    void boolean_defaulting(const char *name, bool &field, bool def)
    {
        if (m_saving)
            WriteRegBool(m_reg, name, field);
        else
            field = ReadRegBool(m_reg, name, def);
    }
    void text_defaulting(const char *name, std::string &field, const std::string &def)
    {
        if (m_saving)
            WriteRegString(m_reg, name, field);
        else
            field = ReadRegString(m_reg, name, def);
    }
};

// The common head of a window's key. The load reads the font first; the save writes it after
// "Show" (or after "Background Color" where the key has no "Show").
void window_head(SettingsIo &io, DebugWindowSettings &w, bool with_show)
{
    if (!io.saving())
        io.font(w.font);
    io.caption("Window Name", w.window_name, w.window_name);
    io.colour("Background Color", w.background_colour);
    if (with_show)
        io.boolean("Show", w.show);
    if (io.saving())
        io.font(w.font);
}

void window_tail(SettingsIo &io, DebugWindowSettings &w)
{
    io.boolean("Dockable", w.dockable);
    io.boolean("Child", w.child);
}

// Whether the window was up when debugging last ended: "Open last used windows" opens it again
// at the next start of debugging, also after a restart.
void last_used(SettingsIo &io, DebugWindowSettings &w) { io.boolean("Last Used", w.last_used); }

void stdio_window(SettingsIo &io, StdioWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Stdio Window");
    window_head(io, w, true);
    io.boolean("Log Stdio", w.log_stdio);
    io.text("Log File", w.log_file);
    io.boolean("Append", w.append);
    io.boolean("Horizontal Scroll", w.horizontal_scroll);
    io.boolean("Vertical Scroll", w.vertical_scroll);
    io.boolean("Auto Open", w.auto_open);
    // The console sizes its buffer from these; the options dialog allows no more. No rows and
    // no columns are values the dialog takes (the console keeps one line all the same, and
    // no columns is its widest): they stay as the user set them from one session to the next.
    // A count outside takes its default, and is said.
    const StdioWindowSettings defaults;
    io.ranged("Columns", w.columns, 0, StdioWindowSettings::kMaxColumns, defaults.columns);
    io.ranged("Rows", w.rows, 0, StdioWindowSettings::kMaxRows, defaults.rows);
    io.ranged("Spaces In Tab", w.spaces_in_tab, 1, 64, defaults.spaces_in_tab);
    window_tail(io, w);
    last_used(io, w);
    io.close();
}

void assembly_window(SettingsIo &io, AssemblyWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Assembly Window");
    window_head(io, w, true);
    io.boolean("Show Address", w.show_address);
    io.boolean("Show Machine", w.show_machine);
    io.boolean("Show Assembly", w.show_assembly);
    io.boolean("Show Cycles", w.show_cycles);
    io.boolean("Sum Cycles", w.sum_cycles);
    io.boolean("Show Source", w.show_source);
    io.boolean("Show File Name in Source", w.show_file_name_in_source);
    io.boolean("Syntax Highlight", w.syntax_highlight);
    window_tail(io, w);
    last_used(io, w);
    io.close();
}

void stack_window(SettingsIo &io, StackWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Stack Window");
    window_head(io, w, true);
    window_tail(io, w);
    last_used(io, w);
    io.close();
}

void trace_window(SettingsIo &io, TraceWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Trace Window");
    window_head(io, w, true);
    window_tail(io, w);
    io.boolean("AutoScroll", w.auto_scroll);
    io.boolean("FullPath", w.full_path);
    io.size("HC Action Width", w.hc_action_width);
    io.size("HC Func Width", w.hc_func_width);
    io.size("HC File Width", w.hc_file_width);
    io.size("HC RowCol Width", w.hc_rowcol_width);
    io.size("HC Time Width", w.hc_time_width);
    io.size("HC Repeat Width", w.hc_repeat_width);
    io.close();
}

void register_window(SettingsIo &io, RegisterWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Register Window");
    window_head(io, w, true);
    if (io.saving()) {
        io.boolean("Show Editable", w.show_editable);
        io.boolean("Show History", w.show_history);
        io.size("Float Main Width", w.float_main_width);
        io.size("Child Main Width", w.child_main_width);
    } else {
        io.size("Float Main Width", w.float_main_width);
        io.size("Child Main Width", w.child_main_width);
        io.boolean("Show Editable", w.show_editable);
        io.boolean("Show History", w.show_history);
    }
    window_tail(io, w);
    last_used(io, w);
    io.close();
}

// The dump window's "Show" is never stored.
void dump_window(SettingsIo &io, DumpWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Dump Window");
    window_head(io, w, false);
    io.text("Dump File", w.dump_file);
    io.boolean("Data Space", w.data_space);
    io.boolean("Save Flash", w.save_flash);
    io.boolean("Save To File", w.save_to_file);
    io.boolean("Apply to All", w.apply_to_all);
    io.boolean("Allow Updates", w.allow_updates);
    io.load_boolean("Enable Diffs", w.enable_diffs);
    io.load_integer("Format", w.format);
    window_tail(io, w);
    io.close();
}

void watch_window(SettingsIo &io, WatchWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Watch Window");
    if (io.saving()) {
        io.text("Window Name", w.window_name);
        io.colour("Background Color", w.background_colour);
        io.boolean("Show", w.show);
        io.boolean("Watches in Flyover", w.watches_in_flyover);
        io.boolean("Errors in Flyover", w.errors_in_flyover);
        io.font(w.font);
    } else {
        io.font(w.font);
        io.caption("Window Name", w.window_name, w.window_name);
        io.colour("Background Color", w.background_colour);
        io.boolean("Watches in Flyover", w.watches_in_flyover);
        io.boolean("Errors in Flyover", w.errors_in_flyover);
        io.boolean("Show", w.show);
    }
    window_tail(io, w);
    last_used(io, w);
    io.close();
}

// The save writes only "Dockable" and "Child" of the message window; the rest comes back only
// when something else stored it.
void message_window(SettingsIo &io, MessageWindowSettings &w)
{
    io.open(std::string(kSectionDebugWindows) + "Message Window");
    if (!io.saving())
        window_head(io, w, true);
    window_tail(io, w);
    io.close();
}

void debug_windows(SettingsIo &io, TIdePreferences &p)
{
    io.open(kSectionDebugWindows);
    io.boolean("None", p.open_none);
    io.boolean("Last", p.open_last);
    io.boolean("All", p.open_all);
    io.boolean("Selected", p.open_selected);
    io.close();
    stdio_window(io, p.stdio);
    assembly_window(io, p.assembly);
    stack_window(io, p.stack);
    trace_window(io, p.trace);
    register_window(io, p.registers);
    dump_window(io, p.memory_dump);
    watch_window(io, p.watch);
    message_window(io, p.messages);
}

// The five trace switches load with their fixed defaults, whatever the switches hold now.
void communications(SettingsIo &io, TIdePreferences &p)
{
    io.open(kSectionCommunications);
    io.boolean("TCP Download Only", p.tcp_download_only);
    io.boolean("TCP all in one", p.tcp_all_in_one);
    io.load_integer("Port", p.port);
    io.text("Discovery Address", p.discovery_address);
    io.boolean_defaulting("Enable TC Logging", p.tc_logging, false);
    io.boolean_defaulting("Log Verbose", p.tc_log_verbose, false);
    io.boolean_defaulting("Log Non-packet Writes", p.tc_log_non_packet_writes, false);
    io.boolean_defaulting("Log Non-packet Reads", p.tc_log_non_packet_reads, true);
    io.boolean_defaulting("Log Packet Data", p.tc_log_packet_data, true);
    io.close();
}

// A project name the store holds that can name no project file (empty where a name is
// needed, a control character in it, or a folder, FIFO or device standing at it) would have
// that thing opened as the project, or a file made under a garbled name: it takes its default,
// and that is said. Relative names lie in the projects' folder.
void keep_usable_project_name(std::string &name, const std::string &fallback, const char *value,
                              bool may_be_empty)
{
    namespace fs = std::filesystem;
    if (name.empty() && may_be_empty)
        return;
    std::string why;
    if (name.empty()) {
        why = "is empty";
    } else if (std::any_of(name.begin(), name.end(), [](char ch) {
                   const auto c = static_cast<unsigned char>(ch);
                   return c < 0x20 || c == 0x7F;
               })) {
        why = "holds control characters";
    } else {
        const fs::path path = fs::path(name).is_absolute()
                                  ? fs::path(name)
                                  : fs::path(project_folder()) / name;
        std::error_code ec;
        const fs::file_status link = fs::symlink_status(path, ec);
        const fs::file_status st = fs::status(path, ec);
        const fs::path folder = path.parent_path();
        const bool in_project_folder = folder == fs::path(project_folder());
        std::size_t longest_part = 0;
        for (const fs::path &part : path)
            longest_part = std::max(longest_part, part.native().size());
        if (path.native().size() >= kLongestPath || longest_part > kLongestFileName) {
            why = "is too long for a file name";
        } else if (fs::is_symlink(link)) {
            // A link at the name is the project's to settle: it sets a link that leads to no
            // project file aside and says so, once.
        } else if (fs::is_directory(st)) {
            why = "is a folder, not a project file";
        } else if (fs::exists(st) && !fs::is_regular_file(st)) {
            why = "is not an ordinary file";
        } else if (!in_project_folder && !fs::is_directory(fs::status(folder, ec))) {
            // The project folder is made at start; any other folder must be there already, or
            // every save of the project would fail.
            why = "cannot be written: its folder " + shown_value(folder.string()) +
                  " does not exist";
        }
    }
    if (why.empty())
        return;
    const std::string what =
        "The project name \"" + shown_value(name) + "\" (\"" + value + "\" in " + kSectionCompiler +
        ") " + why;
    const std::string instead = fallback.empty() ? std::string("no project is named")
                                                 : "\"" + fallback + "\" is used";
    report_refused_setting(what + ".", what + "; " + instead + ".");
    name = fallback;
}

// The prototype table is sized from this value: a stored value outside 1..32767 (what a 16-bit
// signed limit can hold) takes the default instead of an empty or a huge table.
void compiler(SettingsIo &io, TIdePreferences &p)
{
    io.open(kSectionCompiler);
    io.text("DefaultLibDir", p.lib_dir_file);
    io.load_text("DefaultBIOS", p.default_bios);
    io.text("DefaultProject", p.default_project);
    io.text("FactoryProject", p.factory_project);
    io.text("Project", p.project);
    if (!io.saving()) {
        const TIdePreferences defaults;
        keep_usable_project_name(p.default_project, defaults.default_project, "DefaultProject",
                                 false);
        keep_usable_project_name(p.factory_project, defaults.factory_project, "FactoryProject",
                                 false);
        keep_usable_project_name(p.project, defaults.project, "Project", true);
    }
    io.boolean("No Bouncers", p.no_bouncers);
    io.boolean("String Literal Optimization", p.string_literal_optimization);
    io.boolean("Storage Class Warning", p.storage_class_warning);
    io.boolean("Zero Pad Bin File", p.zero_pad_bin_file);
    io.boolean("Include Time Stamp", p.include_time_stamp);
    int32_t prototypes = static_cast<int32_t>(prototype_table_size());
    io.ranged("Function Prototype Table Size", prototypes, 1, 32767,
              static_cast<int32_t>(kDefaultPrototypeTableSize));
    io.close();
    set_prototype_table_size(static_cast<uint32_t>(prototypes));
}

void environment(SettingsIo &io, TIdePreferences &p)
{
    io.open(kSectionEnvironment);
    io.colour("Line Number Color", p.line_number_color);
    io.colour("Line Number Background Color", p.line_number_background_color);
    io.close();
}

// A help location: kept as stored (relative paths stay relative, so the settings follow the
// program when it moves); an empty, stale or former one loads the default.
void help_location(SettingsIo &io, const char *name, std::string &field, const char *def)
{
    io.text_defaulting(name, field, def);
    if (!io.saving())
        field = help_location_or_default(field, def);
}

// The tip-of-the-day values: before "Flash After Compile" in the load, after "Auto save" in the
// save.
void tips(SettingsIo &io, TIdePreferences &p)
{
    io.boolean("Show Tips", p.show_tips);
    io.boolean("Print Tips", p.print_tips);
    io.boolean("Tips Help", p.tips_help);
    io.bounded("Tips Index", p.tips_index, 0, 1 << 20);
}

// "Personality". Load and save orders differ where the branches say. The menu buttons, the
// consolidate switch and the two dialog folders are written from the main window (the host);
// "Distribution" loads with a default built here, the help locations with theirs.
void personality(SettingsIo &io, TIdePreferences &p, TSettingsWindowHost &host)
{
    io.open(kSectionPersonality);
    io.load_text("Flash Table", p.flash_info_file);
    io.boolean("Show Splash Screen", p.show_splash_screen);
    io.boolean("Undo After Save", p.undo_after_save);
    if (io.saving()) {
        std::string open_dir = host.OpenDialogInitDir(), save_dir = host.SaveDialogInitDir();
        io.text("Open InitDir", open_dir);
        io.text("Save InitDir", save_dir);
    }
    std::string key = SettingsVersionKey;
    if (!key.empty() && key.back() == '\\')
        key.pop_back();
    // Shown as the main window's caption.
    io.caption("Distribution", p.distribution, "Korvex Dist. " + key);
    io.text("DefaultH", p.default_h);
    help_location(io, "HelpFile", p.help_file, kDefaultHelpFile);
    help_location(io, "HelpIRFile", p.help_ir_file, kDefaultHelpIRFile);
    help_location(io, "DefaultURL", p.default_url, kDefaultDocumentationUrl);
    if (!io.saving()) {
        io.bounded("MRU File Limit", p.mru_file_limit, 1, 30);
    }
    help_location(io, "DefaultKeywordURL", p.default_keyword_url, kDefaultKeywordUrl);
    help_location(io, "DefaultFunctionURL", p.default_function_url, kDefaultFunctionUrl);
    help_location(io, "DefaultOperatorURL", p.default_operator_url, kDefaultOperatorUrl);
    if (io.saving()) {
        bool visible = host.MenuButtonsVisible();
        io.boolean("Show Menu Buttons", visible);
        io.integer("MRU File Limit", p.mru_file_limit);
    } else {
        io.boolean("Show Menu Buttons", p.show_menu_buttons);
    }
    io.coordinate("CT Left", p.ct_left);
    io.coordinate("CT Top", p.ct_top);
    io.size("CT Name Width", p.ct_name_width);
    io.size("CT Code Panel Height", p.ct_code_panel_height);
    io.integer("EnvOptionsPg", p.env_options_pg);
    io.integer("EditOptionsPg", p.edit_options_pg);
    // Read into a one-byte flag: its low byte.
    int32_t consolidate = io.saving() ? (host.ConsolidateChecked() ? 1 : 0) : p.consolidate_buttons;
    io.integer("Consolidate Buttons", consolidate);
    if (!io.saving())
        p.consolidate_buttons = static_cast<uint8_t>(consolidate);
    io.coordinate("Top", p.top);
    io.coordinate("Left", p.left);
    io.size("Height", p.height);
    io.size("Width", p.width);
    // 0 normal, 1 minimized, anything else maximized (written as 2).
    int32_t state = static_cast<int32_t>(p.window_state);
    io.integer("Window State", state);
    p.window_state = state == 0 ? TWindowState::Normal
                     : state == 1 ? TWindowState::Minimized
                                  : TWindowState::Maximized;
    io.colour("Workspace Color", p.workspace_color);
    io.boolean("GrepDirectories", p.grep_directories);
    io.boolean("GrepSubDirectories", p.grep_sub_directories);
    io.boolean("GrepCaseSensitive", p.grep_case_sensitive);
    io.boolean("GrepWholeWords", p.grep_whole_words);
    if (!io.saving())
        tips(io, p);
    io.boolean("Flash After Compile", p.flash_after_compile);
    io.boolean("Beep After Compile", p.beep_after_compile);
    io.boolean("Detect Outside Changes", p.detect_outside_changes);
    io.boolean("Confirm Lib Compile", p.confirm_lib_compile);
    io.boolean("Create Backup File", p.create_backup_file);
    io.boolean("Auto save", p.auto_save);
    if (io.saving())
        tips(io, p);
    io.text("Syntax File Types", p.syntax_file_types);
    io.close();
}

// Load and save visit the sections in one order.
void walk_sections(SettingsIo &io, TIdePreferences &p, TSettingsWindowHost &host)
{
    debug_windows(io, p);
    communications(io, p);
    compiler(io, p);
    environment(io, p);
    personality(io, p, host);
}

bool refuse_without_host()
{
    if (g_window_host)
        return false;
    show_error("The main window is not part of this build.");
    return true;
}

} // namespace

void LoadEnvironment()
{
    if (refuse_without_host())
        return;
    TKXRegistry reg;
    report_settings_damage(reg);
    TIdePreferences &p = IdePreferences();
    SettingsIo io(reg, false);
    walk_sections(io, p, *g_window_host);
    // The keys the load created: written quietly, the save reports what cannot be written.
    (void)reg.flush();
    g_window_host->AdjustEditorOptions();
}

void SaveEnvironment()
{
    if (refuse_without_host())
        return;
    TKXRegistry reg;
    report_settings_damage(reg);
    TIdePreferences &p = IdePreferences();
    SettingsIo io(reg, true);
    walk_sections(io, p, *g_window_host);
    (void)reg.save();
}

void LoadSettingsAtStartUp(const std::string &program_dir, const std::string &c_text)
{
    if (const std::optional<std::string> refused = set_settings_version_key(c_text))
        show_error(*refused);
    set_program_directory(program_dir);
    LoadEnvironment();
    SetSourceExtensions(IdePreferences().syntax_file_types);
}
