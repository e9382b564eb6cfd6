// MemoOptions: the program-wide editor options, their application to a memo, their store and
// the colour-style files.
#include "MemoOptions.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "FileReplace.h"
#include "KorvexLexer.h"
#include "MemoBehaviour.h"
#include "MemoKeyMap.h"
#include "MemoSourceTag.h"
#include "RegularFile.h"
#include "core/guiInterface.h"
#include "shell/guiHosts.h"

namespace {

// ---- notification ------------------------------------------------------------------------------

struct Listeners {
    // Registered links by id; ids come from next_id, which only grows, so an id is never given to
    // a second link and a stale id in a copied map cannot match a newer link.
    std::map<int, TMemoOptionsLink *> links;
    int next_id = 0;
    // Nesting count of open BeginUpdate calls, one for every option object, since this state is a
    // single static shared by all of them.
    int depth = 0;
    // Set by Changed while depth is above zero, so several changes inside one update end in a
    // single broadcast at the last EndUpdate.
    bool pending = false;
    // Number of broadcasts so far, as memo_options_notifications returns it.
    int told = 0;
};
Listeners &listeners()
{
    static Listeners l;
    return l;
}

void tell_links()
{
    Listeners &l = listeners();
    // Counted before the walk, so a broadcast with no links registered still counts.
    ++l.told;
    // A link may go while another applies (a window closing): walk a copy.
    const std::map<int, TMemoOptionsLink *> links = l.links;
    // The membership check skips a link erased by an earlier link's Apply; a link added during the
    // walk is not in the copy and gets no call this round.
    for (const auto &[id, link] : links)
        if (l.links.count(id))
            link->Apply();
}

std::bitset<kMemoEnvBits> default_env_bits()
{
    std::bitset<kMemoEnvBits> bits;
    // Only these six bits are set; every other environment option starts off.
    for (int bit : {moDrawGutter, moColorSyntax, moLineNumbers, moLineNumbersOnGutter,
                    moSelectionInsideLines, moOverwriteBlockCaret})
        bits.set(static_cast<std::size_t>(bit));
    return bits;
}

std::bitset<kMemoSourceBits> default_source_bits()
{
    std::bitset<kMemoSourceBits> bits;
    // Six source options on by default; the rest start off.
    for (int bit : {soBackspaceUnindents, soGroupUndo, soAutoIndent, soCaretInsideLines,
                    soFindTextAtCursor, soOverwriteBlocks})
        bits.set(static_cast<std::size_t>(bit));
    return bits;
}

} // namespace

// Every option object shares one depth, so BeginUpdate on the environment options also holds back
// Changed from the source options.
void TOptionExt::BeginUpdate() { ++listeners().depth; }

void TOptionExt::EndUpdate()
{
    Listeners &l = listeners();
    // An EndUpdate without a matching BeginUpdate leaves depth at zero instead of going negative.
    if (l.depth > 0)
        --l.depth;
    // Broadcasts only when the outermost update closes and a change came in meanwhile; closing an
    // update with no Changed in it tells nobody.
    if (l.depth == 0 && l.pending) {
        l.pending = false;
        tell_links();
    }
}

void TOptionExt::Changed()
{
    Listeners &l = listeners();
    // Inside an update the broadcast is only noted; the closing EndUpdate sends it.
    if (l.depth > 0) {
        l.pending = true;
        return;
    }
    tell_links();
}

int memo_options_notifications() { return listeners().told; }

// ---- the option objects ------------------------------------------------------------------------

TMemoEnvOptions::TMemoEnvOptions() : Options(default_env_bits()), TextStyles(korvex_default_styles())
{
}

void TMemoEnvOptions::Assign(const TMemoEnvOptions &other)
{
    // Self-assignment is skipped; otherwise every field, the text styles included, is copied.
    if (this != &other)
        *this = other;
}

int TMemoEnvOptions::IndexOfName(const std::string &name) const
{
    // Linear scan; the first style with the name wins, and -1 means none has it.
    for (std::size_t i = 0; i < TextStyles.size(); ++i)
        if (TextStyles[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

TTextStyle *TMemoEnvOptions::StyleNamed(const std::string &name)
{
    const int index = IndexOfName(name);
    // The pointer points into TextStyles, so it holds only while that vector is not resized.
    return index < 0 ? nullptr : &TextStyles[static_cast<std::size_t>(index)];
}

// Trailing blanks are kept unless the user asks otherwise: a file keeps its bytes.
TMemoSourceOptions::TMemoSourceOptions() : Options(default_source_bits()), KeepTrailingBlanks(true)
{
}

// stops = blank* column ( blank* "," blank* column )* blank*
std::optional<std::vector<int>> parse_tab_stops(const std::string &text)
{
    // Example: "4, 8" gives {4, 8}; "8,4", "4,", "" and "1000" all give nullopt.
    std::vector<int> stops;
    std::size_t i = 0;
    const auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    for (;;) {
        skip_blanks();
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        // No digits, or more than three, refuses the text; with three digits at most from_chars
        // cannot overflow an int, so its result needs no check.
        if (i == start || i - start > 3)
            return std::nullopt;
        int column = 0;
        std::from_chars(text.data() + start, text.data() + i, column);
        // Columns start at 1 and must rise strictly, so every list returned is non-empty and
        // sorted.
        if (column < 1 || (!stops.empty() && column <= stops.back()))
            return std::nullopt;
        stops.push_back(column);
        skip_blanks();
        if (i == text.size())
            return stops;
        // After a column and its blanks only a comma or the end of the text may follow.
        if (text[i] != ',')
            return std::nullopt;
        ++i;
    }
}

bool TMemoSourceOptions::SetTabStops(const std::string &text)
{
    // The text is stored as typed, blanks and all, and only if it parses; a refused text leaves
    // the previous stops in place.
    if (!parse_tab_stops(text))
        return false;
    m_tab_stops = text;
    return true;
}

int TMemoSourceOptions::TabWidth() const
{
    // Parsed again on each call from the stored text; a text that does not parse falls back to a
    // width of 3.
    const auto stops = parse_tab_stops(m_tab_stops);
    return stops ? stops->front() : 3;
}

int next_tab_stop(const std::vector<int> &stops, int column)
{
    // parse_tab_stops never returns an empty list; an empty one here just moves one column on.
    if (stops.empty())
        return column + 1;
    // The first stop right of the column, when one lies inside the list.
    for (int stop : stops)
        if (stop > column)
            return stop;
    const int last = stops.back();
    // Past the list, stops repeat at the gap between the last two, or at the last stop's own width
    // for a single stop. Example: stops {4, 8}, column 10: step 4, 8 + ((10 - 8) / 4 + 1) * 4 =
    // 12; column 12 gives 16. Stops {3}, column 5: 3 + (2 / 3 + 1) * 3 = 6.
    const int step = stops.size() > 1 ? last - stops[stops.size() - 2] : last;
    return last + ((column - last) / step + 1) * step;
}

int TMemoSourceOptions::NextTabStop(int column) const
{
    const auto stops = parse_tab_stops(m_tab_stops);
    // An unparsable stored text behaves as a single stop at column 3, matching TabWidth.
    return next_tab_stop(stops ? *stops : std::vector<int>{3}, column);
}

TMemoEnvOptions &GlobalMemoOptions()
{
    // Created on first call and shared by every memo; ApplyMemoOptions reads it.
    static TMemoEnvOptions options;
    return options;
}

TMemoSourceOptions &GlobalMemoSourceOptions()
{
    static TMemoSourceOptions options;
    return options;
}

void reset_memo_options()
{
    // Both objects get freshly constructed defaults, then one Changed reapplies every linked memo;
    // within an open update the reapply waits for EndUpdate.
    GlobalMemoOptions().Assign(TMemoEnvOptions());
    GlobalMemoSourceOptions().Assign(TMemoSourceOptions());
    GlobalMemoOptions().Changed();
}

// ---- applying them to a memo -------------------------------------------------------------------

namespace {

// Margins of a memo: the line numbers, then the gutter the bookmarks show in.
constexpr int kNumberMargin = 0;
constexpr int kGutterMargin = 1;

// The room five-digit line numbers take in a margin: the editor draws a number a few pixels in
// from the margin's right edge, so the numbers' width alone would cut their first digit; the
// width of one digit more keeps it whole at every font size.
int line_number_width(QsciScintilla *memo)
{
    // Pixel width of "999999" in the line-number style, so it follows whatever margin font is set
    // at the moment of the call.
    return static_cast<int>(memo->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                                QsciScintillaBase::STYLE_LINENUMBER, "999999"));
}

QFont memo_font(const TMemoEnvOptions &env)
{
    // If the family is missing, the Monospace hint steers Qt's font matching towards a fixed-pitch
    // substitute.
    QFont font(QString::fromStdString(env.FontName));
    font.setStyleHint(QFont::Monospace);
    // Clamped to 1..kMaxMemoFontSize so an out-of-range size in the options never reaches the
    // font.
    font.setPointSize(std::clamp(env.FontSize, 1, kMaxMemoFontSize));
    return font;
}

} // namespace

void ApplyMemoOptions(QsciScintilla *memo, TKorvexLexer *lexer)
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    const TMemoSourceOptions &source = GlobalMemoSourceOptions();
    // Read-only memos take ReadOnlyColor as background, and below their lexer styles drop their
    // own paper too.
    const bool read_only = memo->isReadOnly();
    const QColor background = colour_of(read_only ? env.ReadOnlyColor : env.Color);
    const QFont font = memo_font(env);

    memo->setFont(font);
    memo->setColor(colour_of(env.FontColor));
    memo->setPaper(background);
    if (!memo->lexer()) {
        // Without the lexer every character is drawn in the memo's default style: the chosen
        // font in the one text colour. The memo's own font setting reaches the default style
        // only; clearing all styles copies it to the style the text is drawn in.
        using Sci = QsciScintillaBase;
        const unsigned long def = Sci::STYLE_DEFAULT;
        const QByteArray family = font.family().toUtf8();
        memo->SendScintilla(Sci::SCI_STYLESETFONT, def, family.constData());
        memo->SendScintilla(Sci::SCI_STYLESETSIZE, def, static_cast<long>(font.pointSize()));
        memo->SendScintilla(Sci::SCI_STYLESETBOLD, def, 0L);
        memo->SendScintilla(Sci::SCI_STYLESETITALIC, def, 0L);
        memo->SendScintilla(Sci::SCI_STYLESETUNDERLINE, def, 0L);
        memo->SendScintilla(Sci::SCI_STYLESETFORE, def, colour_of(env.FontColor));
        memo->SendScintilla(Sci::SCI_STYLESETBACK, def, background);
        // Must come after the default style is set: it copies that style to every other style.
        memo->SendScintilla(Sci::SCI_STYLECLEARALL);
    }
    if (lexer) {
        lexer->setDefaultFont(font);
        lexer->setDefaultColor(colour_of(env.FontColor));
        lexer->setDefaultPaper(background);
        // Lexer style i takes TextStyles[i], so TextStyles must hold at least kKorvexStyleCount
        // entries.
        for (int style = 0; style < kKorvexStyleCount; ++style) {
            const TTextStyle &look = env.TextStyles[static_cast<std::size_t>(style)];
            QFont styled = font;
            styled.setBold(look.Bold);
            styled.setItalic(look.Italic);
            styled.setUnderline(look.Underline);
            lexer->setFont(styled, style);
            lexer->setColor(colour_of(look.FontColor), style);
            // Paper is the memo background for read-only memos and for styles marked UseMemoColor;
            // otherwise the style's own colour.
            lexer->setPaper(read_only || look.UseMemoColor ? background : colour_of(look.Color),
                            style);
        }
    }

    // The line numbers stand in a margin of their own, or in the gutter with the bookmarks
    // (a number margin shows the markers over its numbers), in their own colours either way.
    const bool numbers = env.Options[moLineNumbers];
    // Numbers go on the gutter only when they are shown at all.
    const bool on_gutter = numbers && env.Options[moLineNumbersOnGutter];
    // With the gutter off its width counts as 0.
    const int gutter_width = env.Options[moDrawGutter] ? env.GutterWidth : 0;
    // The margin font must be set before line_number_width measures with it below.
    memo->setMarginsFont(font);
    memo->setMarginsForegroundColor(colour_of(env.LineNumberColor));
    memo->setMarginsBackgroundColor(colour_of(env.LineNumberBackgroundColor));
    memo->setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
    // The number margin gets a width only when the numbers stand alone; otherwise it is collapsed
    // to 0.
    if (numbers && !on_gutter)
        memo->setMarginWidth(kNumberMargin, line_number_width(memo));
    else
        memo->setMarginWidth(kNumberMargin, 0);
    // Told whether the bookmark markers share their margin with the line numbers.
    TMemoSourceTag::DefineBookmarkLook(memo, on_gutter);
    if (on_gutter) {
        memo->setMarginType(kGutterMargin, QsciScintilla::NumberMargin);
        // On the gutter the margin is as wide as the numbers or the gutter width, whichever is
        // larger; with the gutter off that is the numbers' width.
        memo->setMarginWidth(kGutterMargin, std::max(line_number_width(memo), gutter_width));
    } else {
        // Without numbers on it, the gutter is a plain symbol margin in GutterColor; with numbers
        // and gutter both off, both margins end at width 0.
        memo->setMarginType(kGutterMargin, QsciScintilla::SymbolMarginColor);
        memo->setMarginBackgroundColor(kGutterMargin, colour_of(env.GutterColor));
        memo->setMarginWidth(kGutterMargin, gutter_width);
    }

    // The margin line and the special symbols are painted by the memo's behaviour, in the
    // options' pen and texts.
    memo->setEdgeMode(QsciScintilla::EdgeNone);
    memo->setWhitespaceVisibility(QsciScintilla::WsInvisible);
    memo->setEolVisibility(false);
    // Repaints so the behaviour's own margin line and symbols pick up the new options at once.
    memo->viewport()->update();

    memo->setTabWidth(source.TabWidth());
    memo->setIndentationWidth(source.BlockIndent);
    memo->setAutoIndent(source.Options[soAutoIndent]);
    memo->setBackspaceUnindents(source.Options[soBackspaceUnindents]);
    // Virtual-space flags: each is set when its option is off, letting the caret (USERACCESSIBLE)
    // or a rectangular selection go past line ends.
    long space = 0;
    if (!source.Options[soCaretInsideLines])
        space |= QsciScintillaBase::SCVS_USERACCESSIBLE;
    if (!env.Options[moSelectionInsideLines])
        space |= QsciScintillaBase::SCVS_RECTANGULARSELECTION;
    memo->SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS, space);
    // The caret style also depends on the memo's overwrite mode, so it is set through its own
    // function.
    ApplyCaretStyle(memo);
    TMemoSourceTag::DefineLooks(memo);
}

bool ShowsBlockCaret(QsciScintilla *memo)
{
    // Depends on the memo's current overwrite mode, so this answer, and the caret style set from
    // it, hold only until that mode changes.
    return memo->overwriteMode() && GlobalMemoOptions().Options[moOverwriteBlockCaret];
}

// The memo draws its overwrite caret as a bar under the character whatever the caret style says;
// while the block is asked for, the memo's own caret is hidden (no width) and the memo's
// behaviour draws the block over the character (TMemoBehaviour::Paint).
void ApplyCaretStyle(QsciScintilla *memo)
{
    const bool block = ShowsBlockCaret(memo);
    memo->SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE,
                        block ? QsciScintillaBase::CARETSTYLE_BLOCK
                              : QsciScintillaBase::CARETSTYLE_LINE);
    // Width 0 hides the memo's own caret while the block is asked for; otherwise it is a one-pixel
    // line.
    memo->SendScintilla(QsciScintillaBase::SCI_SETCARETWIDTH, block ? 0 : 1);
    memo->viewport()->update();
}

TMemoOptionsLink::TMemoOptionsLink(QsciScintilla *memo, TKorvexLexer *lexer,
                                   std::function<void()> extra)
    : m_memo(memo), m_lexer(lexer), m_extra(std::move(extra))
{
    Listeners &l = listeners();
    // From here the link is in the map and later broadcasts reach it; the Apply at the end gives
    // the memo the current options at once.
    m_id = l.next_id++;
    l.links[m_id] = this;
    // The behaviour belongs to the link and is deleted in its destructor.
    m_behaviour = new TMemoBehaviour(memo);
    Apply();
}

TMemoBehaviour *TMemoOptionsLink::Behaviour() const
{
    // Stored as a base pointer; the constructor puts a TMemoBehaviour there, which the cast relies
    // on.
    return static_cast<TMemoBehaviour *>(m_behaviour.data());
}

TMemoOptionsLink::~TMemoOptionsLink()
{
    // Erased first, so a broadcast under way skips this link through its membership check.
    listeners().links.erase(m_id);
    // A null pointer here makes the delete do nothing.
    delete m_behaviour.data();
}

void TMemoOptionsLink::Apply()
{
    // The memo's options first, then the extra step, so the extra runs on a memo already carrying
    // the options and can change what they set.
    ApplyMemoOptions(m_memo, m_lexer);
    if (m_extra)
        m_extra();
}

// ---- kept between runs -------------------------------------------------------------------------

namespace {

// Both section paths pass through settings_key before use; the styles section sits under the
// editor section.
constexpr const char *kEditorOptionsSection = "Environment\\Editor Options";
constexpr const char *kStylesSection = "Environment\\Editor Options\\Styles";

// Attribute bits of a stored style.
constexpr int32_t kStoredBold = 1, kStoredItalic = 2, kStoredUnderline = 4, kStoredMemoColor = 8;

// A value outside low..high takes the default, and is said.
int32_t read_in_range(TKXRegistry &reg, const char *name, int32_t def, int32_t low, int32_t high)
{
    return ReadRegIntegerIn(reg, name, def, low, high);
}

TColor read_colour(TKXRegistry &reg, const std::string &name, TColor def)
{
    return ReadRegColour(reg, name, def);
}

std::string read_text(TKXRegistry &reg, const char *name, const std::string &def)
{
    // Type check first, then the string; an absent value gives the default.
    refuse_unusable_value(reg, name, RegType::String, def);
    return reg.read_string(name).value_or(def);
}

} // namespace

void LoadEditorOptions()
{
    TMemoEnvOptions &env = GlobalMemoOptions();
    TMemoSourceOptions &source = GlobalMemoSourceOptions();
    // Fresh defaults, used for each value that is missing, out of range or refused.
    const TMemoEnvOptions env_defaults;
    const TMemoSourceOptions source_defaults;
    // Opened here and closed after the Changed at the end, so all the reads below reach the linked
    // memos as one broadcast.
    env.BeginUpdate();
    // Line-number colours come from the IDE preferences, not from this section, and are set even
    // when the section cannot be opened.
    env.LineNumberColor = IdePreferences().line_number_color;
    env.LineNumberBackgroundColor = IdePreferences().line_number_background_color;
    TKXRegistry reg;
    report_settings_damage(reg);
    // false: the key is not created; when it is absent every other option keeps its current value
    // rather than being reset.
    if (reg.open_key(settings_key(kEditorOptionsSection), false)) {
        env.FontName = read_text(reg, "Font Name", env_defaults.FontName);
        // An empty stored name counts as missing.
        if (env.FontName.empty())
            env.FontName = env_defaults.FontName;
        env.FontSize = read_in_range(reg, "Font Size", env_defaults.FontSize, 1, kMaxMemoFontSize);
        env.FontColor = read_colour(reg, "Font Color", env_defaults.FontColor);
        env.Color = read_colour(reg, "Color", env_defaults.Color);
        env.ReadOnlyColor = read_colour(reg, "Read Only Color", env_defaults.ReadOnlyColor);
        env.UseMonoFont = read_in_range(reg, "Use Mono Font", env_defaults.UseMonoFont, 0, 1) != 0;
        env.GutterColor = read_colour(reg, "Gutter Color", env_defaults.GutterColor);
        env.GutterWidth = read_in_range(reg, "Gutter Width", env_defaults.GutterWidth, 1, 100);
        env.KeyMapping = read_text(reg, "Key Mapping", env_defaults.KeyMapping);
        // Only one of the five names is kept; any other is reported and replaced in memory by the
        // default, which a later save then writes.
        if (!is_key_mapping(env.KeyMapping)) {
            const std::string what = "The editor key mapping \"" + env.KeyMapping +
                                     "\" in the settings is not one of \"Default\", \"Classic\", "
                                     "\"Brief\", \"Epsilon\" and \"Visual Studio\"";
            report_refused_setting(what + ".", what + "; the editors use \"" +
                                                   env_defaults.KeyMapping + "\".");
            env.KeyMapping = env_defaults.KeyMapping;
        }
        env.MarginColor = read_colour(reg, "Margin Color", env_defaults.MarginColor);
        env.MarginWidth = read_in_range(reg, "Margin Width", env_defaults.MarginWidth, 1, 2);
        // The pen style is an index into kMarginPenStyles, so it is held inside that array's
        // bounds.
        env.MarginStyle = read_in_range(reg, "Margin Style", env_defaults.MarginStyle, 0,
                                        std::size(kMarginPenStyles) - 1);
        env.MarginPos = read_in_range(reg, "Margin Position", env_defaults.MarginPos, 1, 500);
        // The range 0..(1 << kMemoEnvBits) - 1 refuses a stored mask with bits above the defined
        // options.
        env.Options = std::bitset<kMemoEnvBits>(static_cast<unsigned long>(read_in_range(
            reg, "Options", static_cast<int32_t>(env_defaults.Options.to_ulong()), 0,
            (1 << kMemoEnvBits) - 1)));
        env.EolSymbol = read_text(reg, "EOL Symbol", env_defaults.EolSymbol);
        env.EofSymbol = read_text(reg, "EOF Symbol", env_defaults.EofSymbol);
        // 0..0xFFFF keeps the stored number inside one char16_t.
        env.SpaceSymbol = static_cast<char16_t>(
            read_in_range(reg, "Space Symbol", env_defaults.SpaceSymbol, 0, 0xFFFF));
        env.TabSymbol = static_cast<char16_t>(
            read_in_range(reg, "Tab Symbol", env_defaults.TabSymbol, 0, 0xFFFF));

        source.Options = std::bitset<kMemoSourceBits>(static_cast<unsigned long>(read_in_range(
            reg, "Source Options", static_cast<int32_t>(source_defaults.Options.to_ulong()), 0,
            (1 << kMemoSourceBits) - 1)));
        source.BlockIndent = read_in_range(reg, "Block Indent", source_defaults.BlockIndent, 1,
                                           kMaxBlockIndent);
        // A stored text that does not parse is reported, and the default stops are set in its
        // place.
        if (const std::string stops = read_text(reg, "Tab Stops", source_defaults.TabStops());
            !source.SetTabStops(stops)) {
            refuse_stored_value(reg, "Tab Stops", stops, "are no tab stops",
                                source_defaults.TabStops());
            (void)source.SetTabStops(source_defaults.TabStops());
        }
        source.KeepTrailingBlanks =
            read_in_range(reg, "Keep Trailing Blanks", source_defaults.KeepTrailingBlanks, 0, 1) != 0;
        reg.close_key();
    }
    if (reg.open_key(settings_key(kStylesSection), false)) {
        for (TTextStyle &style : env.TextStyles) {
            // Per-style values are named after the style, as "<Name> Color"; a missing value keeps
            // the style's current colour.
            style.Color = read_colour(reg, style.Name + " Color", style.Color);
            style.FontColor = read_colour(reg, style.Name + " Font Color", style.FontColor);
            // The style's current attribute bits, the fallback when the stored number lies outside
            // 0..15.
            const int32_t kept = (style.Bold ? kStoredBold : 0) |
                                 (style.Italic ? kStoredItalic : 0) |
                                 (style.Underline ? kStoredUnderline : 0) |
                                 (style.UseMemoColor ? kStoredMemoColor : 0);
            const std::string name = style.Name + " Style";
            // Absent: the attributes stay as they are. Example: a stored 5 sets Bold and Underline
            // and clears Italic and UseMemoColor.
            const std::optional<int32_t> attributes =
                reg.value_exists(name)
                    ? std::optional<int32_t>(ReadRegIntegerIn(reg, name, kept, 0, 15))
                    : std::nullopt;
            if (attributes) {
                style.Bold = (*attributes & kStoredBold) != 0;
                style.Italic = (*attributes & kStoredItalic) != 0;
                style.Underline = (*attributes & kStoredUnderline) != 0;
                style.UseMemoColor = (*attributes & kStoredMemoColor) != 0;
            }
        }
        reg.close_key();
    }
    // Inside the update this only marks the change pending; EndUpdate then broadcasts it, unless
    // an outer update is still open.
    env.Changed();
    env.EndUpdate();
}

void SaveEditorOptions()
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    const TMemoSourceOptions &source = GlobalMemoSourceOptions();
    TKXRegistry reg;
    report_settings_damage(reg);
    // true creates the key; if it cannot be opened, nothing at all is written.
    if (!reg.open_key(settings_key(kEditorOptionsSection), true))
        return;
    // Colours are stored as their plain integer value.
    const auto colour = [&](const char *name, TColor value) {
        WriteRegInteger(reg, name, static_cast<int32_t>(value));
    };
    WriteRegString(reg, "Font Name", env.FontName);
    WriteRegInteger(reg, "Font Size", env.FontSize);
    colour("Font Color", env.FontColor);
    colour("Color", env.Color);
    colour("Read Only Color", env.ReadOnlyColor);
    WriteRegInteger(reg, "Use Mono Font", env.UseMonoFont ? 1 : 0);
    colour("Gutter Color", env.GutterColor);
    WriteRegInteger(reg, "Gutter Width", env.GutterWidth);
    WriteRegString(reg, "Key Mapping", env.KeyMapping);
    colour("Margin Color", env.MarginColor);
    WriteRegInteger(reg, "Margin Width", env.MarginWidth);
    WriteRegInteger(reg, "Margin Style", env.MarginStyle);
    WriteRegInteger(reg, "Margin Position", env.MarginPos);
    WriteRegInteger(reg, "Options", static_cast<int32_t>(env.Options.to_ulong()));
    WriteRegString(reg, "EOL Symbol", env.EolSymbol);
    WriteRegString(reg, "EOF Symbol", env.EofSymbol);
    WriteRegInteger(reg, "Space Symbol", env.SpaceSymbol);
    WriteRegInteger(reg, "Tab Symbol", env.TabSymbol);
    WriteRegInteger(reg, "Source Options", static_cast<int32_t>(source.Options.to_ulong()));
    WriteRegInteger(reg, "Block Indent", source.BlockIndent);
    WriteRegString(reg, "Tab Stops", source.TabStops());
    WriteRegInteger(reg, "Keep Trailing Blanks", source.KeepTrailingBlanks ? 1 : 0);
    reg.close_key();
    // The styles section is written only if it opens; the main section is saved either way.
    if (reg.open_key(settings_key(kStylesSection), true)) {
        for (const TTextStyle &style : env.TextStyles) {
            colour((style.Name + " Color").c_str(), style.Color);
            colour((style.Name + " Font Color").c_str(), style.FontColor);
            WriteRegInteger(reg, style.Name + " Style",
                            (style.Bold ? kStoredBold : 0) | (style.Italic ? kStoredItalic : 0) |
                                (style.Underline ? kStoredUnderline : 0) |
                                (style.UseMemoColor ? kStoredMemoColor : 0));
        }
        reg.close_key();
    }
    (void)reg.save();
}

// ---- colour-style files ------------------------------------------------------------------------

namespace {

constexpr const char *kColorStylesHeader = "Korvex colour styles 1";
// 1 MiB; a larger file is refused as TooLarge.
constexpr std::size_t kColorStylesLimit = 1u << 20;

std::string hex_colour(TColor colour)
{
    // Six hex digits plus the terminating NUL.
    char text[8];
    // Low byte first, so 0x00BBGGRR comes out as RRGGBB. Example: 0x0080FF gives "FF8000".
    std::snprintf(text, sizeof text, "%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    return text;
}

// Six hex digits RRGGBB as a colour (0x00BBGGRR).
std::optional<TColor> parse_colour(std::string_view text)
{
    if (text.size() != 6)
        return std::nullopt;
    uint32_t rgb = 0;
    // Both a parse error and stopping short of six characters, as at "12G456", refuse the text.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    if (ec != std::errc() || end != text.data() + 6)
        return std::nullopt;
    // Swaps red and blue: "FF8000" gives 0x0080FF, the inverse of hex_colour.
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

} // namespace

bool SaveColorStyles(const std::string &path, const std::vector<TTextStyle> &styles,
                     std::string &error)
{
    std::string text = std::string(kColorStylesHeader) + "\n";
    for (const TTextStyle &style : styles) {
        std::string attributes;
        if (style.Bold)
            attributes += 'B';
        if (style.Italic)
            attributes += 'I';
        if (style.Underline)
            attributes += 'U';
        // UseMemoColor is not written; loading clears it for each style the file names.
        text += style.Name + "=" + hex_colour(style.Color) + "," + hex_colour(style.FontColor) +
                "," + (attributes.empty() ? "-" : attributes) + "\n";
    }
    // The file is replaced through replace_file_contents; its failure text comes back in error.
    return replace_file_contents(path, text, error);
}

bool LoadColorStyles(const std::string &path, std::vector<TTextStyle> &styles, std::string &error)
{
    std::vector<uint8_t> bytes;
    switch (read_regular_file(path, kColorStylesLimit, bytes)) {
    case RegularFileStatus::Read:
        break;
    case RegularFileStatus::NotOpened:
    case RegularFileStatus::ReadError:
        error = "it cannot be read";
        return false;
    case RegularFileStatus::NotRegular:
        error = "it is not an ordinary file";
        return false;
    case RegularFileStatus::TooLarge:
        error = "it is larger than a colour-style file can be";
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines = SplitTextLines(text);
    // Trailing empty lines are dropped so a final newline does not count as a style line.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty() || lines.front() != kColorStylesHeader) {
        error = "it is not a colour-style file";
        return false;
    }
    // Changes go to a copy; styles is replaced only when every line passes, so a bad line leaves
    // it untouched.
    std::vector<TTextStyle> result = styles;
    // Marks the styles a line already named, to refuse a second line for the same style.
    std::vector<bool> seen(styles.size(), false);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        // The last "=" splits the line, so a style name may itself hold "=".
        const std::size_t equals = line.rfind('=');
        if (equals == std::string::npos) {
            error = where + "no \"=\"";
            return false;
        }
        const std::string name = line.substr(0, equals);
        const auto it = std::find_if(result.begin(), result.end(),
                                     [&](const TTextStyle &s) { return s.Name == name; });
        // Names must match exactly; styles the file does not name keep their current looks.
        if (it == result.end()) {
            error = where + "no style is named \"" + name + "\"";
            return false;
        }
        const std::size_t index = static_cast<std::size_t>(it - result.begin());
        if (seen[index]) {
            error = where + "\"" + name + "\" is given twice";
            return false;
        }
        seen[index] = true;
        const std::string_view rest = std::string_view(line).substr(equals + 1);
        const std::size_t comma1 = rest.find(',');
        // Example: "FF0000,000000,B" gives comma1 6 and comma2 13; fewer than two commas refuses
        // the line.
        const std::size_t comma2 = comma1 == std::string_view::npos ? comma1 : rest.find(',', comma1 + 1);
        if (comma2 == std::string_view::npos) {
            error = where + "a style needs two colours and its attributes";
            return false;
        }
        const auto back = parse_colour(rest.substr(0, comma1));
        const auto fore = parse_colour(rest.substr(comma1 + 1, comma2 - comma1 - 1));
        if (!back || !fore) {
            error = where + "a colour is six hex digits RRGGBB";
            return false;
        }
        // Everything after the second comma, so a further comma makes the attributes invalid.
        const std::string_view attributes = rest.substr(comma2 + 1);
        bool bold = false, italic = false, underline = false;
        bool valid = !attributes.empty();
        if (attributes != "-") {
            for (char c : attributes) {
                bool &flag = c == 'B' ? bold : c == 'I' ? italic : underline;
                // A letter given twice is refused too; "BI", "IB" and "UBI" pass, while "BB" and
                // an empty field do not.
                if ((c != 'B' && c != 'I' && c != 'U') || flag)
                    valid = false;
                else
                    flag = true;
            }
        }
        if (!valid) {
            error = where + "the attributes are \"-\" or any of \"B\", \"I\", \"U\"";
            return false;
        }
        it->Color = *back;
        it->FontColor = *fore;
        it->Bold = bold;
        it->Italic = italic;
        it->Underline = underline;
        // A style loaded from a file always draws on its own background.
        it->UseMemoColor = false;
    }
    // Only here do the caller's styles change.
    styles = std::move(result);
    return true;
}
