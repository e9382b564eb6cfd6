// guiMainServices: printing an editor's text and the after-compile signal.
#include "guiMainServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <optional>

#include <Qsci/qsciscintilla.h>

#include "settings/guiKXPreferences.h"

namespace {

// Decodes the bytes in the local 8-bit encoding; the document name, the header text and the
// page-number text all pass through here.
QString text_of(const std::string &text) { return QString::fromLocal8Bit(text.c_str()); }

// In points, so that the printed size does not hang on the printer's resolution.
QFont font_of(const TPrinterFont &font)
{
    QFont made(QString::fromStdString(font.name));
    // A size of zero or less falls back to 10 points, so a font that was never set still prints
    // readable text.
    made.setPointSize(font.size > 0 ? font.size : 10);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    return made;
}

Qt::Alignment alignment_of(TTextAlign align)
{
    switch (align) {
    case TTextAlign::taLeftJustify:
        return Qt::AlignLeft;
    case TTextAlign::taRightJustify:
        return Qt::AlignRight;
    case TTextAlign::taCenter:
        return Qt::AlignHCenter;
    }
    // Reached only for a value outside the three enumerators, which then prints left-aligned.
    return Qt::AlignLeft;
}

// The program's own signals: it asks Qt whether the application is in front, and it flashes and
// beeps through QApplication.
class ProgramAttention : public TAttentionSignals {
public:
    bool ApplicationActive() override
    {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    }
    void Alert(QWidget *window, int milliseconds) override
    {
        QApplication::alert(window, milliseconds);
    }
    void Beep() override { QApplication::beep(); }
};

ProgramAttention g_program_attention;
// Starts at the program's own signals and stays non-null, because set_attention_signals maps null
// back to them.
TAttentionSignals *g_attention = &g_program_attention;

// Three flashes, one each 500 ms.
constexpr int kFlashes = 3;
// Their product, 1500 ms, is the time handed to Alert.
constexpr int kFlashPeriodMs = 500;

} // namespace

// At high resolution the page's device units are the printer's own rather than the screen's.
TKorvexPrinter::TKorvexPrinter() : QsciPrinter(QPrinter::HighResolution) {}

int TKorvexPrinter::PrintText(QsciScintilla *memo, const std::string &title)
{
    // With no painter, printRange opens the printer itself.
    return Print(memo, title, nullptr);
}

int TKorvexPrinter::PrintText(QsciScintilla *memo, const std::string &title, QPainter &painter)
{
    return Print(memo, title, &painter);
}

namespace {

// The number margin of an editor that shows line numbers (-1: none shown).
int shown_number_margin(QsciScintilla *memo)
{
    // Returns the first margin that is a number margin and also has a width; a number margin of
    // width 0 is hidden and counts as none.
    for (int margin = 0; margin < memo->margins(); ++margin)
        if (memo->marginType(margin) == QsciScintilla::NumberMargin &&
            memo->marginWidth(margin) > 0)
            return margin;
    return -1;
}

// Printing in colour prints the text's colours on white paper. The line numbers keep their
// own colours, both of them: the editor's print modes would put them on white too, so while
// they print the editor's styles are set to white paper here, all but the line numbers', and
// the screen's colours are printed. The styles are given back afterwards.
class ColourOnWhite {
public:
    explicit ColourOnWhite(QsciScintilla *memo) : m_memo(memo)
    {
        constexpr long kWhite = 0xFFFFFF;
        // Saved so that the destructor can put back the mode that was in force before printing.
        m_mode = memo->SendScintilla(QsciScintillaBase::SCI_GETPRINTCOLOURMODE);
        // With no visible line numbers, Scintilla's colour-on-white mode is enough and the styles
        // stay untouched; m_styles_changed stays false, so the destructor only restores the mode.
        if (shown_number_margin(memo) < 0) {
            memo->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                                QsciScintillaBase::SC_PRINT_COLOURONWHITE);
            return;
        }
        // Every style from 0 to STYLE_MAX has its background saved. All but the line-number style
        // are then whitened, so the destructor can give each one its old background back.
        for (int style = 0; style < kStyles; ++style) {
            m_backs[style] = memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style);
            if (style != QsciScintillaBase::STYLE_LINENUMBER)
                memo->SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, style, kWhite);
        }
        m_styles_changed = true;
        // Screen colours now print the white backgrounds set above, along with the line-number
        // style's unchanged background.
        memo->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                            QsciScintillaBase::SC_PRINT_SCREENCOLOURS);
    }
    ~ColourOnWhite()
    {
        // The line-number style was never changed, so it is skipped here as well.
        if (m_styles_changed)
            for (int style = 0; style < kStyles; ++style)
                if (style != QsciScintillaBase::STYLE_LINENUMBER)
                    m_memo->SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, style,
                                          m_backs[style]);
        m_memo->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, m_mode);
    }
    ColourOnWhite(const ColourOnWhite &) = delete;
    ColourOnWhite &operator=(const ColourOnWhite &) = delete;

private:
    static constexpr int kStyles = QsciScintillaBase::STYLE_MAX + 1;
    QsciScintilla *m_memo;
    long m_mode = 0;
    bool m_styles_changed = false;
    long m_backs[kStyles] = {};
};

// Every style of the memo in the print font while it prints; the memo shows its own afterwards.
class PrintFontStyles {
public:
    PrintFontStyles(QsciScintilla *memo, const TPrinterFont &font) : m_memo(memo)
    {
        // Converted once for all styles; an empty face leaves every style's own face in place.
        const QByteArray face = QString::fromStdString(font.name).toUtf8();
        for (int style = 0; style < kStyles; ++style) {
            Kept &kept = m_kept[style];
            char name[128] = {};
            const long length =
                memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, name);
            // The kept face is at most 127 bytes of what was written into name, whatever length
            // Scintilla reports.
            kept.face = QByteArray(name, static_cast<int>(std::min<long>(length, 127)));
            kept.size = memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style);
            kept.bold = memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, style) != 0;
            kept.italic = memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, style) != 0;
            if (!face.isEmpty())
                memo->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, style, face.constData());
            // A size of zero or less keeps each style's own size.
            if (font.size > 0)
                memo->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, style, font.size);
            // Bold and italic are only ever added: a style that is bold stays bold even when the
            // print font is not.
            memo->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, style,
                                static_cast<long>(kept.bold || font.bold));
            memo->SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, style,
                                static_cast<long>(kept.italic || font.italic));
        }
    }
    ~PrintFontStyles()
    {
        for (int style = 0; style < kStyles; ++style) {
            const Kept &kept = m_kept[style];
            // A style read back with an empty face keeps the print face rather than being given an
            // empty name.
            if (!kept.face.isEmpty())
                m_memo->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, style,
                                      kept.face.constData());
            m_memo->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, style, kept.size);
            m_memo->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, style,
                                  static_cast<long>(kept.bold));
            m_memo->SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, style,
                                  static_cast<long>(kept.italic));
        }
    }
    PrintFontStyles(const PrintFontStyles &) = delete;
    PrintFontStyles &operator=(const PrintFontStyles &) = delete;

private:
    static constexpr int kStyles = QsciScintillaBase::STYLE_MAX + 1;
    struct Kept {
        QByteArray face;
        long size = 0;
        bool bold = false, italic = false;
    };
    QsciScintilla *m_memo;
    Kept m_kept[kStyles];
};

} // namespace

int TKorvexPrinter::Print(QsciScintilla *memo, const std::string &title, QPainter *painter)
{
    // This name also becomes the header whenever the header text is empty.
    setDocName(text_of(title));
    const TTextOptions &text = m_setup.TextOptions;
    setPageOrientation(m_setup.Orientation == TPrintOrientation::poLandscape
                           ? QPageLayout::Landscape
                           : QPageLayout::Portrait);
    // Margins are taken in the setup's own unit; for example, MarginLeft 20 in millimetres gives a
    // 20 mm left margin.
    const QPageLayout::Unit unit = m_setup.Units() == TPrintUnits::unMillimeters
                                       ? QPageLayout::Millimeter
                                       : QPageLayout::Inch;
    // A margin whose Use flag is off counts as zero, whatever value is stored for it.
    auto margin = [](bool used, double value) { return used ? value : 0.0; };
    setPageMargins(QMarginsF(margin(text.UseMarginLeft, text.MarginLeft),
                             margin(text.UseMarginTop, text.MarginTop),
                             margin(text.UseMarginRight, text.MarginRight),
                             margin(text.UseMarginBottom, text.MarginBottom)),
                   unit);
    setWrapMode(text.WrapLines ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // The editor's own colours, or black on white; the editor shows what it showed before.
    std::optional<ColourOnWhite> colours;
    // Read before ColourOnWhite changes the mode, so the black-on-white branch is undone as well;
    // it is set once more after colours.reset() has put back its own saved mode.
    const long old_mode = memo->SendScintilla(QsciScintillaBase::SCI_GETPRINTCOLOURMODE);
    if (text.ColorSyntax)
        colours.emplace(memo);
    else
        memo->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                            QsciScintillaBase::SC_PRINT_BLACKONWHITE);
    // Starts at zero here, and formatPage counts each page it draws.
    m_pages = 0;
    bool printed = false;
    {
        // Kept in its own scope so that the memo's fonts come back as soon as printing ends,
        // before the colours are given back.
        const PrintFontStyles print_font(memo, m_font);
        printed = painter ? printRange(memo, *painter) : printRange(memo);
    }
    // The style backgrounds are restored here, before the mode is set below.
    colours.reset();
    memo->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, old_mode);
    // When printRange fails the result is 0, even if some pages were already counted.
    return printed ? m_pages : 0;
}

// The header (the header text, else the document's name) above the text, the page number
// below it ("%d" in its text is the number; the text is the user's, never a format); the text
// gets what is left.
void TKorvexPrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr)
{
    const TTextOptions &text = m_setup.TextOptions;
    // Only the calls that draw count a page, so m_pages ends at the number of pages actually
    // drawn.
    if (drawing)
        ++m_pages;
    if (text.UseHeader) {
        const QFont font = font_of(text.HeaderFont);
        const QFontMetrics metrics(font, painter.device());
        const int height = metrics.height();
        // A name wider than the page loses its middle, as the status box shows it: the folder it
        // starts in and the file's own name stay readable.
        const QString header = metrics.elidedText(
            text.Header.empty() ? docName() : text_of(text.Header), Qt::ElideMiddle, area.width());
        if (drawing) {
            painter.save();
            painter.setFont(font);
            painter.drawText(QRect(area.left(), area.top(), area.width(), height),
                             alignment_of(text.HeaderAlign) | Qt::AlignVCenter, header);
            painter.restore();
        }
        // The header takes its line plus half a line of gap whether it is drawn or not, so the
        // text lays out the same either way; for example, a 20-pixel line moves the top down 30.
        area.setTop(area.top() + height + height / 2);
    }
    // The page number needs both the switch to be on and a position other than none.
    if (text.UsePageNumbers && text.PrintPageNumber != TPageNumberPosition::pnNone) {
        const QFont font = font_of(text.PageNumFont);
        const int height = QFontMetrics(font, painter.device()).height();
        const bool top = text.PrintPageNumber == TPageNumberPosition::pnTop;
        // A number at the bottom fills the last height pixels of the area.
        const QRect where = top ? QRect(area.left(), area.top(), area.width(), height)
                                : QRect(area.left(), area.bottom() - height, area.width(), height);
        if (drawing) {
            painter.save();
            painter.setFont(font);
            // Every "%d" is replaced: "Page %d" on page 3 becomes "Page 3", and any other % in the
            // text prints as it stands.
            painter.drawText(where, alignment_of(text.PageNumAlign) | Qt::AlignVCenter,
                             text_of(text.PageNumText)
                                 .replace(QStringLiteral("%d"), QString::number(pagenr)));
            painter.restore();
        }
        // The same line-and-a-half is taken from whichever side the number sits on.
        if (top)
            area.setTop(area.top() + height + height / 2);
        else
            area.setBottom(area.bottom() - height - height / 2);
    }
}

TAttentionSignals &attention_signals() { return *g_attention; }

void set_attention_signals(TAttentionSignals *attention)
{
    // Null puts back the program's own signals, so attention_signals() always has an object to
    // return.
    g_attention = attention ? attention : &g_program_attention;
}

void FlashAndBeepAfterCompile(QWidget *main_window)
{
    TAttentionSignals &attention = attention_signals();
    // While the IDE is in front, there is neither a flash nor a beep.
    if (attention.ApplicationActive())
        return;
    const TIdePreferences &prefs = IdePreferences();
    // The two settings are independent, so either, both or neither may fire.
    if (prefs.flash_after_compile)
        attention.Alert(main_window, kFlashes * kFlashPeriodMs);
    if (prefs.beep_after_compile)
        attention.Beep();
}
