/*
 * Turns the program-wide template list into its file's text and back, and loads and saves that
 * file. code_templates_text escapes each field with escaped() and writes four lines per template.
 * parse_code_templates splits the text with split_lines, reads the fields in their fixed order
 * through unescaped(), and keeps a template only at its "end" line. TTemplatesSource::Load fills
 * CodeTemplates and records in m_unread and m_damaged what the next Save must refuse or set aside,
 * so Load's state governs that Save. template_insertion stands apart: it turns a template's code
 * into the text to insert and the caret's offset in it.
 */
#include "MemoCodeTemplates.h"

#include <cstdlib>
#include <filesystem>

#include "FileReplace.h"
#include "HexDigit.h"
#include "RegularFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "Korvex code templates 1";
constexpr std::string_view kTemplate = "template ";
constexpr std::string_view kDescription = "description ";
constexpr std::string_view kCode = "code ";
constexpr std::string_view kEnd = "end";

constexpr char kHex[] = "0123456789ABCDEF";

// Each byte that would break the line or be unreadable becomes a backslash escape. A tab becomes
// "\t", and the byte 0x1B becomes "\x1B" (high nibble 1, low nibble B, both from kHex). A
// backslash is doubled so that unescaped can tell it from the start of an escape.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        // kCaretMark is itself a control byte, so this case must come before the default;
        // otherwise it would be written as a "\x" escape instead of "\c".
        case kCaretMark: out += "\\c"; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\0': out += "\\0"; break;
        default:
            // Bytes 0x80 and up pass unchanged, so UTF-8 text is written as it is.
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The text of an escaped field; nothing when an escape is broken or a raw control byte stands
// in it (a file we did not write, or a damaged one).
std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // A raw control byte is refused because escaped never writes one.
        if (byte < 0x20 || byte == 0x7F)
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the field's last byte has nothing to escape.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        case 'c': out += kCaretMark; break;
        case 'x': {
            // Two more bytes must follow the 'x': for a field ending in "\x1", i+2 equals the size
            // and the field is refused.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hex_digit(text[i + 1]);
            const int low = hex_digit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // This skips the two hex digits; the loop's ++i then steps past the second one.
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

// The lines of a file, ended by LF, CR LF or a lone CR (a file saved by another editor).
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one line end, not two; a CR followed by anything else ends a line on its
        // own.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A final line end adds no empty last line: "a\nb\n" and "a\nb" both give the same two lines.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool starts_with(std::string_view line, std::string_view word) { return line.starts_with(word); }

} // namespace

// The output is the header line, then four lines per template in the order parse_code_templates
// demands. An empty list gives the header alone, which reads back as an empty list with no
// problem.
std::string code_templates_text(const TMemoCodeTemplates &templates)
{
    std::string text(kHeader);
    text += '\n';
    for (const TCodeTemplate &item : templates.Items) {
        text.append(kTemplate).append(escaped(item.Name)).append("\n");
        text.append(kDescription).append(escaped(item.Description)).append("\n");
        text.append(kCode).append(escaped(item.Code)).append("\n");
        text.append(kEnd).append("\n");
    }
    return text;
}

// Empty text gives an empty list and no problem, the same as a missing file.
TCodeTemplateLoad parse_code_templates(std::string_view text, const std::string &file)
{
    TCodeTemplateLoad load;
    if (text.empty())
        return load;
    const std::vector<std::string_view> lines = split_lines(text);
    const auto fault = [&](std::size_t index, const std::string &what) {
        if (load.Problem.empty())
            load.Problem = file + "(" + std::to_string(index + 1) + "): " + what;
    };
    std::size_t i = 0;
    // A wrong first line is reported, but i stays 0, so that line is still read as an ordinary
    // one. The templates after it are still taken.
    if (lines.empty() || lines[0] != kHeader)
        fault(0, "not a code template file");
    else
        i = 1;
    // The fields of the template being read, in the file's order.
    std::optional<TCodeTemplate> current;
    int fields = 0; // 1 after the name, 2 after the description, 3 after the code
    for (; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Shared by the description and code lines. The field must come when exactly `expected`
        // fields have been read; otherwise the whole open template is dropped. A "code" line
        // straight after the name finds fields at 1, not 2, so the template is discarded.
        const auto field = [&](std::string_view word, int expected, std::string TCodeTemplate::*into) {
            if (!current || fields != expected) {
                // The word minus its trailing blank names the line in the message, e.g.
                // "description" from "description ".
                fault(i, "\"" + std::string(word.substr(0, word.size() - 1)) + "\" out of place");
                current.reset();
                return;
            }
            std::optional<std::string> value = unescaped(line.substr(word.size()));
            if (!value) {
                fault(i, "damaged text");
                current.reset();
                return;
            }
            (*current).*into = std::move(*value);
            ++fields;
        };
        if (starts_with(line, kTemplate)) {
            // A new "template" line while one is open reports the open one as unfinished and drops
            // it; the new one starts fresh.
            if (current)
                fault(i, "template without an end");
            current = TCodeTemplate{};
            fields = 0;
            std::optional<std::string> name = unescaped(line.substr(kTemplate.size()));
            if (!name) {
                fault(i, "damaged text");
                current.reset();
                continue;
            }
            // The name is checked after unescaping: "template " with nothing after it gives an
            // empty name and no template.
            if (name->empty()) {
                fault(i, "template without a name");
                current.reset();
                continue;
            }
            current->Name = std::move(*name);
            fields = 1;
        } else if (starts_with(line, kDescription)) {
            field(kDescription, 1, &TCodeTemplate::Description);
        } else if (starts_with(line, kCode)) {
            field(kCode, 2, &TCodeTemplate::Code);
        } else if (line == kEnd) {
            // fields at 3 means the name, description and code were all read, in order.
            if (current && fields == 3)
                load.Templates.Items.push_back(std::move(*current));
            else
                fault(i, "\"end\" out of place");
            current.reset();
        } else {
            // Any other line, an empty one included, also drops the template open at that point.
            fault(i, "unknown line");
            current.reset();
        }
    }
    // The last line's number is reported; the text is not empty here, so lines holds at least one
    // line.
    if (current)
        fault(lines.size() - 1, "the file ends inside a template");
    return load;
}

// Every caret mark is removed, and only the first one sets the offset. For "ab", mark, "c", mark,
// Text is "abc" and Caret is 2. With no mark, Caret is the text's length.
TTemplateInsertion template_insertion(std::string_view code)
{
    TTemplateInsertion insertion;
    insertion.Text.reserve(code.size());
    std::optional<std::size_t> caret;
    for (const char c : code) {
        if (c != kCaretMark) {
            insertion.Text += c;
            continue;
        }
        if (!caret)
            caret = insertion.Text.size();
    }
    insertion.Caret = caret.value_or(insertion.Text.size());
    return insertion;
}

// $XDG_CONFIG_HOME is used only when it is an absolute path. Otherwise $HOME/.config is used, and
// with neither, the current directory.
std::string TTemplatesSource::DefaultPath()
{
    std::string base;
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/korvex/kxwd.ctx";
}

// Every call first clears the list and the state a previous Load left for Save.
std::string TTemplatesSource::Load(const std::string &path, const std::string &seed)
{
    m_path = path;
    m_damaged.reset();
    m_unread = false;
    CodeTemplates = {};
    std::error_code ec;
    std::string from = path;
    // With no file at path and no usable seed, the list is empty and no problem is returned, so
    // the first Save writes a new file at path.
    if (!fs::exists(path, ec)) {
        if (seed.empty() || !fs::exists(seed, ec))
            return {};
        from = seed;
    }
    // A FIFO or a device at the path is never read (it could wait or never end), nor replaced
    // on save; a file past the limit is no list we wrote.
    std::string bytes;
    const RegularFileStatus status = read_regular_text(from, kCodeTemplatesMaxFileBytes, bytes);
    if (status != RegularFileStatus::Read) {
        // m_unread is set only when the refused file is the user's own; a refused seed leaves path
        // free to be written.
        m_unread = from == path;
        return "Cannot read the code templates file " + from + ": " +
               regular_file_refusal(from, status, kCodeTemplatesMaxFileBytes) + ".";
    }
    TCodeTemplateLoad load = parse_code_templates(bytes, from);
    CodeTemplates = std::move(load.Templates);
    // The damaged bytes are kept only for the user's own file; a damaged seed is neither copied to
    // path below nor set aside.
    if (!load.Problem.empty() && from == path)
        m_damaged = bytes;
    // The shipped list becomes the user's own on first use, byte for byte; a damaged one is
    // only read, so that the installation's fault is not copied.
    if (from != path && load.Problem.empty()) {
        // The write's result is ignored: the list in memory is used whether or not the copy was
        // made.
        fs::create_directories(fs::path(path).parent_path(), ec);
        std::string reason;
        (void)write_own_file(path, bytes, reason);
    }
    return load.Problem;
}

bool TTemplatesSource::Save(std::string &message)
{
    // A Save before any Load writes to DefaultPath.
    if (m_path.empty())
        m_path = DefaultPath();
    // A file that was there but was refused would be lost if written over, so nothing is written.
    if (m_unread) {
        message = "Cannot write " + m_path + ": it could not be read, so it is left as it is.";
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(m_path).parent_path(), ec);
    std::string reason;
    // The damaged original goes to "<path>.bak" before path is written over; if that fails, the
    // original stays untouched. m_damaged is cleared only after success, so later saves leave the
    // .bak alone.
    if (m_damaged) {
        if (!write_own_file(m_path + ".bak", *m_damaged, reason)) {
            message = "Cannot write " + m_path + ".bak: " + reason;
            return false;
        }
        m_damaged.reset();
    }
    // The whole list in memory is written, not the bytes that were read. Templates dropped as
    // damaged are gone from the new file and survive only in the .bak.
    if (!write_own_file(m_path, code_templates_text(CodeTemplates), reason)) {
        message = "Cannot write " + m_path + ": " + reason;
        return false;
    }
    return true;
}

TTemplatesSource &TemplatesSource()
{
    // A function-local static, built on the first call, so every caller shares the one list.
    static TTemplatesSource source;
    return source;
}
