// Printing the active editor's text (to a PDF printer: no dialog in the test), its preview and
// page setup, the after-compile signal, and the main window's lists of open files.
#include "GuiHarness.h"

#include "editor/MemoOptions.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QMdiArea>
#include <QPushButton>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <cmath>
#include <filesystem>

#include <Qsci/qsciscintilla.h>
#include <set>

#include "OptionsDoubles.h"
#include "editor/frmKXFind.h"
#include "settings/guiKXPreferences.h"
#include "shell/guiMainServices.h"

namespace {

namespace fs = std::filesystem;

std::string lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "int line" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return text;
}

// The files of the folder but the settings store's, which the harness keeps there and which
// reading the print setup opens.
std::set<std::string> folder_names(const fs::path &folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("registry.kxreg", 0) != 0)
            names.insert(entry.path().filename().string());
    return names;
}

int pdf_pages(const std::string &bytes)
{
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

class Printing : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        set_options_shell(&m_shell);
    }
    void TearDown() override
    {
        set_options_shell(nullptr);
        GuiTest::TearDown();
    }
    Journal m_journal;
    RecordingShell m_shell{m_journal};
};

TEST_F(Printing, TwoHundredLinesFillSeveralPagesTitledWithTheWholeName)
{
    TfrmEdit *editor = Main().OpenFile(Write("long.c", lines(200)));
    ASSERT_NE(editor, nullptr);
    TKorvexPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("out.pdf")));
    const int pages = Main().PrintEditor(printer, editor);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(printer.docName().toStdString(), editor->FileName());
    EXPECT_EQ(pdf_pages(Read(Path("out.pdf"))), pages);
    EXPECT_FALSE(editor->IsModified());
}

// In colour the line numbers print in their own colours, both of them, the text on white; in
// black and white, or without line numbers on the editor, no line-number colour reaches the
// page. The editor keeps its own colours.
TEST_F(Printing, LineNumbersPrintInTheirColoursWhenPrintingInColour)
{
    // The numbers in a margin of their own, which the cases show and hide.
    GlobalMemoOptions().Options.reset(moLineNumbersOnGutter);
    struct Restore {
        ~Restore() { reset_memo_options(); }
    } restore;
    TfrmEdit *editor = Main().OpenFile(Write("short.c", lines(8)));
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    memo->setMarginsForegroundColor(QColor(255, 0, 0));
    memo->setMarginsBackgroundColor(QColor(255, 255, 0));
    memo->setPaper(QColor(0, 255, 255));
    const long paper = memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0);
    struct Case { const char *name; bool colour; int number_width; bool numbers_coloured; };
    for (const Case &c : {Case{"colour", true, 40, true}, Case{"black and white", false, 40, false},
                          Case{"no line numbers", true, 0, false}}) {
        memo->setMarginWidth(0, c.number_width);
        TKorvexPrinter printer;
        printer.setResolution(72);
        TPreviewPrinter setup;
        setup.TextOptions.ColorSyntax = c.colour;
        setup.TextOptions.UseHeader = false;
        setup.TextOptions.UsePageNumbers = false;
        printer.SetSetup(setup);
        QImage page(printer.pageLayout().fullRectPixels(72).size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            EXPECT_EQ(printer.PrintText(memo, "short.c", painter), 1) << c.name;
        }
        const int number_paper = count_pixels(page, qRgb(255, 255, 0));
        if (c.numbers_coloured) {
            EXPECT_GT(number_paper, 8 * 20) << c.name << ": the numbers' background";
            EXPECT_GT(count_pixels_near(page, qRgb(255, 0, 0), 60), 8) << c.name << ": the numbers";
        } else {
            EXPECT_EQ(number_paper, 0) << c.name;
        }
        EXPECT_EQ(count_pixels(page, qRgb(0, 255, 255)), 0) << c.name << ": the text on white";
        EXPECT_EQ(memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0), paper)
            << c.name << ": the editor keeps its paper";
    }
}

TEST_F(Printing, NothingToPrintWithoutAnEditor)
{
    TKorvexPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("none.pdf")));
    EXPECT_EQ(Main().PrintEditor(printer, nullptr), 0);
    EXPECT_FALSE(fs::exists(Path("none.pdf")));
}

// The preview renders straight onto its pages: a leftover "tmp.rtf" stays as it was and no file
// appears in the current folder.
TEST_F(Printing, PreviewShowsTheEditorsPagesAndWritesNoFile)
{
    Write("tmp.rtf", "leftover");
    Main().OpenFile(Write("long.c", lines(200)));
    const std::set<std::string> before = folder_names(m_dir);
    int pages = -1;
    m_shell.modal = [&](QDialog &dialog) {
        ASSERT_NE(dynamic_cast<QPrintPreviewDialog *>(&dialog), nullptr);
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        pages = preview->pageCount();
        dialog.reject();
    };
    Main().actPrintPreview->trigger();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(folder_names(m_dir), before);
    EXPECT_EQ(Read(Path("tmp.rtf")), "leftover");
}

// The print dialog of a PDF printer offers the source's name with ".pdf" in the source's folder,
// for each editor in turn (no name left over from the one printed before), and names the
// document without its folder; printing then writes that very file.
TEST_F(Printing, PdfFileIsOfferedBesideTheSourceUnderItsName)
{
    struct Offer {
        const char *source;
        const char *pdf;
    };
    const Offer offers[] = {{"first/prog.c", "first/prog.pdf"},
                            {"second dir/Makefile", "second dir/Makefile.pdf"},
                            {"third/util.lib.c", "third/util.lib.pdf"}};
    for (const Offer &offer : offers) {
        SCOPED_TRACE(offer.source);
        fs::create_directories(fs::path(Path(offer.source)).parent_path());
        TfrmEdit *editor = Main().OpenFile(Write(offer.source, lines(3)));
        ASSERT_NE(editor, nullptr);
        QString file, document;
        m_shell.modal = [&](QDialog &dialog) {
            auto *print = dynamic_cast<QPrintDialog *>(&dialog);
            ASSERT_NE(print, nullptr);
            ASSERT_EQ(print->printer()->outputFormat(), QPrinter::PdfFormat)
                << "the test machine has no printer but the PDF one";
            file = print->printer()->outputFileName();
            document = print->printer()->docName();
            dialog.accept();
        };
        Main().actPrint->trigger();
        EXPECT_EQ(file.toStdString(), Path(offer.pdf));
        EXPECT_EQ(document.toStdString(), fs::path(offer.source).filename().string());
        EXPECT_GT(pdf_pages(Read(Path(offer.pdf))), 0) << "printed where offered";
    }
}

TEST_F(Printing, PreviewWithoutAnEditorIsEmpty)
{
    int pages = -1;
    m_shell.modal = [&](QDialog &dialog) {
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        pages = preview->pageCount();
        dialog.reject();
    };
    Main().actPrintPreview->trigger();
    EXPECT_LE(pages, 1);
}

// Page setup changes the setup in memory on OK only; the store takes it when the IDE closes.
TEST_F(Printing, PageSetupKeepsTheOrientationOnlyOnOkAndTheStoreTakesItAtClose)
{
    // The platform dialog hands its choice to the printer when its exec() ends; the script does
    // the same before it answers.
    auto choose_landscape = [](bool ok) {
        return [ok](QDialog &dialog) {
            auto *setup = dynamic_cast<QPageSetupDialog *>(&dialog);
            ASSERT_NE(setup, nullptr);
            if (!ok) {
                dialog.reject();
                return;
            }
            setup->printer()->setPageOrientation(QPageLayout::Landscape);
            dialog.accept();
        };
    };
    m_shell.modal = choose_landscape(false);
    Main().actPrintSetup->trigger();
    EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poPortrait);
    m_shell.modal = choose_landscape(true);
    Main().actPrintSetup->trigger();
    EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poLandscape);
    TPreviewPrinter stored;
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.Orientation, TPrintOrientation::poPortrait) << "not in the store yet";
    Main().close();
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.Orientation, TPrintOrientation::poLandscape) << "saved at the close";
}

// What the page setup dialog shows: its orientation and its four margins, in inches.
struct PageFields {
    bool landscape = false;
    double left = -1, top = -1, right = -1, bottom = -1;
};

// Reads the dialog's fields as the user sees them (the margins in the unit its list shows,
// turned into inches), then answers OK.
std::function<void(QDialog &)> read_page_fields(PageFields &fields, bool *found)
{
    return [&fields, found](QDialog &dialog) {
        *found = false;
        auto *units = dialog.findChild<QComboBox *>("unitCombo");
        auto *landscape = dialog.findChild<QRadioButton *>("landscape");
        const auto margin = [&](const char *name) {
            return dialog.findChild<QDoubleSpinBox *>(name);
        };
        QDoubleSpinBox *boxes[] = {margin("leftMargin"), margin("topMargin"),
                                   margin("rightMargin"), margin("bottomMargin")};
        if (!units || !landscape || !boxes[0] || !boxes[1] || !boxes[2] || !boxes[3]) {
            dialog.reject();
            return;
        }
        *found = true;
        // The unit as the list names it.
        const QString shown = units->currentText();
        const QPageLayout::Unit unit = shown.contains("(mm)")   ? QPageLayout::Millimeter
                                       : shown.contains("(pt)") ? QPageLayout::Point
                                       : shown.contains("(in)") ? QPageLayout::Inch
                                                                : QPageLayout::Unit(-1);
        if (unit == QPageLayout::Unit(-1)) {
            ADD_FAILURE() << "unit " << shown.toStdString();
            dialog.reject();
            return;
        }
        const double per_inch = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(1, 1, 1, 1), QPageLayout::Inch)
                                    .margins(unit)
                                    .left();
        fields.landscape = landscape->isChecked();
        fields.left = boxes[0]->value() / per_inch;
        fields.top = boxes[1]->value() / per_inch;
        fields.right = boxes[2]->value() / per_inch;
        fields.bottom = boxes[3]->value() / per_inch;
        dialog.accept();
    };
}

// The dialog starts from every stored value, not the printer's own margins; OK with nothing
// changed stores the same values again.
TEST_F(Printing, PageSetupShowsTheStoredMarginsAndOkUnchangedKeepsThem)
{
    {
        TPreviewPrinter stored;
        stored.Orientation = TPrintOrientation::poLandscape;
        stored.TextOptions.MarginLeft = 2.5;
        stored.TextOptions.MarginTop = 1;
        stored.TextOptions.MarginRight = 0.75;
        stored.TextOptions.MarginBottom = 1.25;
        SavePrintSetup(&stored);
    }
    PageFields fields;
    bool found = false;
    m_shell.modal = read_page_fields(fields, &found);
    Main().actPrintSetup->trigger();
    ASSERT_TRUE(found) << "the dialog's orientation, unit and margin fields";
    EXPECT_TRUE(fields.landscape);
    EXPECT_NEAR(fields.left, 2.5, 0.01);
    EXPECT_NEAR(fields.top, 1, 0.01);
    EXPECT_NEAR(fields.right, 0.75, 0.01);
    EXPECT_NEAR(fields.bottom, 1.25, 0.01);
    const TTextOptions &kept = Main().PrintSetup().TextOptions;
    EXPECT_NEAR(kept.MarginLeft, 2.5, 1e-6);
    EXPECT_NEAR(kept.MarginTop, 1, 1e-6);
    EXPECT_NEAR(kept.MarginRight, 0.75, 1e-6);
    EXPECT_NEAR(kept.MarginBottom, 1.25, 1e-6);
    EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poLandscape);
    Main().close();
    TPreviewPrinter stored;
    LoadPrintSetup(&stored);
    EXPECT_NEAR(stored.TextOptions.MarginLeft, 2.5, 1e-6);
    EXPECT_NEAR(stored.TextOptions.MarginBottom, 1.25, 1e-6);
}

// A margin no page can have (negative, not a number, far past the page) shows its default, and
// OK stores the default in its place; the good margin beside them is kept.
TEST_F(Printing, PageSetupShowsTheDefaultForAMarginThatCannotBe)
{
    TTextOptions &text = Main().PrintSetup().TextOptions;
    text.MarginLeft = -2;
    text.MarginTop = std::nan("");
    text.MarginRight = 1e9;
    text.MarginBottom = 0.5;
    PageFields fields;
    bool found = false;
    m_shell.modal = read_page_fields(fields, &found);
    Main().actPrintSetup->trigger();
    ASSERT_TRUE(found);
    EXPECT_NEAR(fields.left, 1, 0.01);
    EXPECT_NEAR(fields.top, 1, 0.01);
    EXPECT_NEAR(fields.right, 1, 0.01);
    EXPECT_NEAR(fields.bottom, 0.5, 0.01);
    EXPECT_NEAR(text.MarginLeft, 1, 1e-6);
    EXPECT_NEAR(text.MarginTop, 1, 1e-6);
    EXPECT_NEAR(text.MarginRight, 1, 1e-6);
    EXPECT_NEAR(text.MarginBottom, 0.5, 1e-6);
}

// A page that keeps the texts drawn on it, in their order (the header comes first).
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric which) const override
    {
        switch (which) {
        case PdmWidth: return 2480;   // A4 at 300 dots per inch
        case PdmHeight: return 3508;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList &texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_texts << item.text();
        }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };
    mutable Engine m_engine{texts};
};

// A name wider than the page keeps its start and its end in the header; its middle gives way.
TEST_F(Printing, ALongFileNameInTheHeaderLosesItsMiddle)
{
    std::string folder;
    for (const char *part : {"a_rather_long_folder_name_for_the_board", "another_long_folder",
                             "and_yet_one_more_level_of_folders", "still_deeper_for_the_page"})
        folder += std::string(folder.empty() ? "" : "/") + part;
    fs::create_directories(m_dir / folder);
    TfrmEdit *editor = Main().OpenFile(Write(folder + "/the_named_source_file.c", lines(3)));
    ASSERT_NE(editor, nullptr);
    Main().PrintSetup().TextOptions.HeaderFont.SetSize(36);
    TKorvexPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("unused.pdf")));
    printer.SetSetup(Main().PrintSetup());
    printer.SetFont(IdePreferences().PrintFont);
    TextRecorder page;
    {
        QPainter painter(&page);
        ASSERT_EQ(printer.PrintText(editor->Editor(), editor->FileName(), painter), 1);
    }
    ASSERT_FALSE(page.texts.isEmpty());
    const QString header = page.texts.front();
    const QString full = QString::fromStdString(editor->FileName());
    EXPECT_LT(header.size(), full.size()) << header.toStdString();
    EXPECT_TRUE(header.startsWith(full.left(8))) << header.toStdString();
    EXPECT_TRUE(header.endsWith("the_named_source_file.c")) << header.toStdString();
    EXPECT_TRUE(header.contains(QChar(0x2026))) << header.toStdString();
}

// The stored setup is in force from the main window's first show: a header stored before the
// start is there at once, a change made before the first print outlives that print, and the
// close stores what the window holds.
TEST_F(Printing, TheSetupIsLoadedAtShowUsedByThePrintAndSavedAtClose)
{
    {
        TPreviewPrinter stored;
        stored.TextOptions.Header = "A5 header";
        stored.TextOptions.PageNumText = "p. %d";
        SavePrintSetup(&stored);
    }
    EXPECT_EQ(Main().PrintSetup().TextOptions.Header, "A5 header");
    EXPECT_EQ(Main().PrintSetup().TextOptions.PageNumText, "p. %d");
    Main().PrintSetup().TextOptions.UseFooter = false;
    Main().PrintSetup().TextOptions.Header = "changed";
    TfrmEdit *editor = Main().OpenFile(Write("p.c", lines(3)));
    ASSERT_NE(editor, nullptr);
    TKorvexPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("out.pdf")));
    EXPECT_EQ(Main().PrintEditor(printer, editor), 1);
    EXPECT_FALSE(Main().PrintSetup().TextOptions.UseFooter) << "the print loads nothing over it";
    EXPECT_EQ(printer.Setup().TextOptions.Header, "changed");
    TPreviewPrinter stored;
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.TextOptions.Header, "A5 header") << "the store keeps its own until the close";
    Main().close();
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.TextOptions.Header, "changed");
    EXPECT_FALSE(stored.TextOptions.UseFooter);
}

// The text prints in the settings' print font, whatever font the editor shows it in; the editor
// keeps its own.
TEST_F(Printing, TheTextPrintsInThePrintFont)
{
    TfrmEdit *editor = Main().OpenFile(Write("f.c", lines(3)));
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    char face[128] = {};
    memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, 0UL, face);
    const std::string editor_face = face;
    ASSERT_NE(editor_face, "DejaVu Serif");
    // In the editor's own face the page holds no serif face; in the serif print font it does.
    for (const std::string &print_face : {editor_face, std::string("DejaVu Serif")}) {
        IdePreferences().PrintFont.name = print_face;
        IdePreferences().PrintFont.size = 14;
        TKorvexPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(Path("font.pdf")));
        TPreviewPrinter &setup = Main().PrintSetup();
        setup.TextOptions.UseHeader = false;
        setup.TextOptions.UsePageNumbers = false;
        ASSERT_EQ(Main().PrintEditor(printer, editor), 1) << print_face;
        EXPECT_EQ(printer.Font().name, print_face);
        EXPECT_EQ(Read(Path("font.pdf")).find("DejaVuSerif") != std::string::npos,
                  print_face == "DejaVu Serif")
            << print_face;
        memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, 0UL, face);
        EXPECT_EQ(std::string(face), editor_face) << "the editor keeps its font";
    }
}

// ---- after a compile -------------------------------------------------------------------------------

class RecordingAttention : public TAttentionSignals {
public:
    bool active = false;
    std::vector<int> alerts;
    int beeps = 0;
    bool ApplicationActive() override { return active; }
    void Alert(QWidget *, int milliseconds) override { alerts.push_back(milliseconds); }
    void Beep() override { ++beeps; }
};

struct SignalCase {
    const char *name;
    bool active, flash, beep;
    std::vector<int> alerts;
    int beeps;
};
const SignalCase kSignals[] = {
    {"InFrontNothing", true, true, true, {}, 0},
    {"BackgroundBoth", false, true, true, {1500}, 1},
    {"BackgroundFlashOnly", false, true, false, {1500}, 0},
    {"BackgroundBeepOnly", false, false, true, {}, 1},
    {"BackgroundNeither", false, false, false, {}, 0},
};
class AfterCompileSignal : public GuiTest, public ::testing::WithParamInterface<SignalCase> {};
TEST_P(AfterCompileSignal, FlashesAndBeepsOnlyInTheBackground)
{
    const SignalCase &c = GetParam();
    RecordingAttention attention;
    attention.active = c.active;
    set_attention_signals(&attention);
    IdePreferences().flash_after_compile = c.flash;
    IdePreferences().beep_after_compile = c.beep;
    FlashAndBeepAfterCompile(&Main());
    set_attention_signals(nullptr);
    EXPECT_EQ(attention.alerts, c.alerts) << "one alert: three flashes 500 ms apart";
    EXPECT_EQ(attention.beeps, c.beeps);
}
INSTANTIATE_TEST_SUITE_P(All, AfterCompileSignal, ::testing::ValuesIn(kSignals),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the open files --------------------------------------------------------------------------------

TEST_F(Printing, OpenFileNamesAreSortedAndEachOnce)
{
    std::vector<std::string> names;
    Main().GetOpenFileNames(names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(Main().FirstEditor(), nullptr);
    TfrmEdit *first = Main().OpenFile(Write("z.c", "z\n"));
    Main().OpenFile(Write("a.c", "a\n"));
    TfrmEdit *last = Main().OpenFile(Path("z.c")); // a second window on z.c
    Main().GetOpenFileNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{Path("a.c"), Path("z.c")}));
    EXPECT_EQ(Main().FirstEditor(), last) << "the editor in front, not the first made";
    Main().Workspace()->setActiveSubWindow(first);
    EXPECT_EQ(Main().FirstEditor(), first);
}

TEST_F(Printing, AlternateFindNextRepeatsOnlyAMadeSearch)
{
    TfrmEdit *editor = Main().OpenFile(Write("a.c", "ab ab\n"));
    int dialogs = 0;
    m_shell.modal = [&](QDialog &shown) {
        ++dialogs;
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        dialog.cbxFind->setEditText(QStringLiteral("ab"));
        dialog.btnFindNext->click();
    };
    Main().actAltFindNextExecute();
    EXPECT_FALSE(editor->Editor()->hasSelectedText()) << "no search made: nothing";
    EXPECT_EQ(dialogs, 0) << "and no dialog";
    Main().actFind->trigger();
    Main().actAltFindNextExecute();
    int line = -1, column = -1;
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(column, 5) << "the second ab";
    EXPECT_EQ(dialogs, 1);
}

} // namespace
