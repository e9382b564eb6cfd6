// The "Debug Windows" and "Print / Alerts" pages of the Environment Options: what each control
// changes at once (open windows, the main window's print options), what OK stores and what
// Cancel puts back.
#include "OptionsDoubles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <Qsci/qsciscintilla.h>

#include "controls/ColorCombo.h"
#include "controls/ColorConsole.h"
#include "controls/ColorConsoleView.h"
#include "debug/frmKXMemoryDump.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXStdio.h"
#include "debug/guiDebugWindows.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "options/frmKXEditProperties.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMessages.h"

namespace {

using Script = std::function<void(TfrmEditProperties &)>;

// Fixture for the Environment Options pages. Each test opens the dialog through actEnvOptions with
// a script placed in shell.modal, so every check in the script runs while the dialog is up, and
// the script must end it with accept or reject. The colour and font choosers are answered from the
// colours and fonts queues in order; an empty queue answers nullopt, which the dialog takes as a
// cancelled chooser.
class EnvironmentPages : public GuiTest {
protected:
    // Declared before shell, which is built from it, so the journal already exists when the shell
    // is made.
    Journal journal;
    RecordingShell shell{journal};
    // Answers for the colour chooser, taken from the front; push one before each click that opens
    // it, or the chooser is cancelled.
    std::deque<std::optional<TColor>> colours;
    // Answers for the font chooser, used the same way as colours.
    std::deque<std::optional<QFont>> fonts;

    void SetUp() override
    {
        GuiTest::SetUp();
        // Memo options are reset before and after each test, so no test sees another's fonts or
        // colours.
        reset_memo_options();
        set_options_shell(&shell);
        // The colour the dialog offers is ignored; the answer is only the next queued value.
        set_color_dialog_runner([this](TColor) -> std::optional<TColor> {
            if (colours.empty())
                return std::nullopt;
            auto answer = colours.front();
            colours.pop_front();
            return answer;
        });
        set_font_dialog_runner([this](const QFont &, bool) -> std::optional<QFont> {
            if (fonts.empty())
                return std::nullopt;
            auto answer = fonts.front();
            fonts.pop_front();
            return answer;
        });
    }
    // Undoes SetUp. The runners capture this and must not outlive the fixture, so they are cleared
    // before the base teardown.
    void TearDown() override
    {
        set_font_dialog_runner(nullptr);
        set_color_dialog_runner(nullptr);
        set_options_shell(nullptr);
        GuiTest::TearDown();
        reset_memo_options();
    }
    // Main() is called first so the main window and its preferences exist before the page index is
    // set. The dialog then opens on that page and runs the script as its modal step. The cast
    // holds only while the modal dialog is the Environment Options dialog.
    void Run(const Script &script, int page)
    {
        Main();
        IdePreferences().edit_options_pg = page;
        shell.modal = [&](QDialog &dialog) { script(static_cast<TfrmEditProperties &>(dialog)); };
        Main().actEnvOptions->trigger();
    }
    // Chooses which debug window's settings the shared controls show. The name must match a list
    // item exactly.
    void Window(TfrmEditProperties &d, const char *name)
    {
        d.lbxWindow->setCurrentRow(d.lbxWindow->row(d.lbxWindow->findItems(name, Qt::MatchExactly).front()));
    }
    // setText alone does not emit editingFinished, so the signal is sent by hand to run the check
    // the dialog makes when a field is left.
    static void Leave(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        emit field->editingFinished();
    }
    // The main window's print options, which the Print page changes at once and which Cancel must
    // restore.
    TTextOptions &Print() { return Main().PrintSetup().TextOptions; }
};

// Page indexes written to edit_options_pg to choose the tab the dialog opens on.
constexpr int kGutterPage = 1;
constexpr int kDebugPage = 5;
constexpr int kPrintPage = 6;

// ---- Print / Alerts ----------------------------------------------------------------------------

struct MarginRow {
    const char *name;
    // Index into both the four line edits and the four stored margins, in the order left, right,
    // top, bottom.
    int field;          // left, right, top, bottom
    const char *typed;
    const char *shown;  // what the field shows after leaving it
    // Whether the dialog must count the edit as a change (d.Modified).
    bool modified;
};

// Text that is not a finite number (letters, empty, nan, inf, or 1e999 which overflows) shows the
// previous 0.5 and changes nothing. Values below a field's minimum show that minimum: 0.18 for top
// and 0.183 for left, as the rows expect. "0.50" equals the old value, so it is no change.
const MarginRow kMargins[] = {
    {"NotANumberShowsThePrevious", 0, "abc", "0.5", false},
    {"EmptyShowsThePrevious", 0, "", "0.5", false},
    {"NanIsNoNumber", 1, "nan", "0.5", false},
    {"InfIsNoNumber", 2, "inf", "0.5", false},
    {"HugeIsNoNumber", 3, "1e999", "0.5", false},
    {"BelowTheMinimumTakesIt", 2, "0.1", "0.18", true},
    {"NegativeTakesTheMinimum", 0, "-1", "0.183", true},
    {"ANumberIsTaken", 1, "1.25", "1.25", true},
    {"TheSameIsNoChange", 3, "0.50", "0.5", false},
};

class PrintMargins : public EnvironmentPages, public ::testing::WithParamInterface<MarginRow> {};

TEST_P(PrintMargins, LeavingTheFieldChecksIt)
{
    const MarginRow &row = GetParam();
    Main();
    // All four margins start at 0.5, so "the previous value" is the same whichever field a row
    // uses.
    Print().MarginLeft = Print().MarginRight = Print().MarginTop = Print().MarginBottom = 0.5;
    QString shown;
    bool modified = false;
    double stored = 0;
    Run([&](TfrmEditProperties &d) {
        QLineEdit *fields[] = {d.edLeft, d.edRight, d.edTop, d.edBottom};
        Leave(fields[row.field], row.typed);
        shown = fields[row.field]->text();
        modified = d.Modified;
        // OK is pressed so the stored margin is the one OK keeps.
        d.accept();
    }, kPrintPage);
    double *options[] = {&Print().MarginLeft, &Print().MarginRight, &Print().MarginTop,
                         &Print().MarginBottom};
    stored = *options[row.field];
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(modified, row.modified);
    // The shown text also serves as the stored value. For the refused rows it is 0.5, proving the
    // store kept the old margin.
    EXPECT_EQ(stored, QString(row.shown).toDouble());
}

// Each case is named after its row, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(, PrintMargins, ::testing::ValuesIn(kMargins),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(EnvironmentPages, NumberPagesStoresNoneOrTheRememberedPosition)
{
    Main();
    // The remembered position is set apart from the current pnBottom. This shows whether
    // re-ticking restores the old value or the remembered one.
    IdePreferences().PrintPagePosition = 1;
    Print().PrintPageNumber = TPageNumberPosition::pnBottom;
    Run([&](TfrmEditProperties &d) {
        ASSERT_TRUE(d.cbPages->isChecked());
        d.cbPages->click();
        // Unticking takes effect at once, before OK.
        EXPECT_EQ(Print().PrintPageNumber, TPageNumberPosition::pnNone);
        d.cbPages->click();
        // With PrintPagePosition 1, re-ticking gives pnTop, not the pnBottom the options held
        // before.
        EXPECT_EQ(Print().PrintPageNumber, TPageNumberPosition::pnTop);
        d.cbHeader->click();
        EXPECT_EQ(Print().UseHeader, d.cbHeader->isChecked());
        // With changes made, Cancel asks before discarding them. The queued yes confirms it.
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kPrintPage);
    EXPECT_EQ(Print().PrintPageNumber, TPageNumberPosition::pnBottom) << "Cancel puts it back";
}

// The page setup the Print page's Setup button opens changes the setup in memory only: Cancel of
// the Environment Options puts it back and the store never saw it; OK stores it.
TEST_F(EnvironmentPages, PageSetupFromThePrintPageReachesTheStoreOnlyAtOk)
{
    Main();
    IdePreferences().edit_options_pg = kPrintPage;
    bool ok = false;
    // One modal handler serves both dialogs. The page setup opened by btnPrintSetup comes through
    // it while the options dialog is still open, so it is told apart by its type.
    shell.modal = [&](QDialog &dialog) {
        if (auto *setup = dynamic_cast<QPageSetupDialog *>(&dialog)) {
            // The printer is set to landscape before the setup is accepted, so the orientation is
            // the only change to trace.
            setup->printer()->setPageOrientation(QPageLayout::Landscape);
            dialog.accept();
            return;
        }
        auto &d = static_cast<TfrmEditProperties &>(dialog);
        d.btnPrintSetup->click();
        EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poLandscape);
        // A fresh printer loaded from the store shows what is saved, as opposed to what is in
        // memory.
        TPreviewPrinter stored;
        LoadPrintSetup(&stored);
        EXPECT_EQ(stored.Orientation, TPrintOrientation::poPortrait) << "not stored at once";
        // The first run cancels and the second accepts, using the same page setup change.
        if (ok) {
            d.accept();
            return;
        }
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    };
    Main().actEnvOptions->trigger();
    EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poPortrait)
        << "Cancel puts it back";
    TPreviewPrinter stored;
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.Orientation, TPrintOrientation::poPortrait);

    // Set before the second trigger. The handler reads it by reference and takes the OK branch.
    ok = true;
    Main().actEnvOptions->trigger();
    EXPECT_EQ(Main().PrintSetup().Orientation, TPrintOrientation::poLandscape);
    LoadPrintSetup(&stored);
    EXPECT_EQ(stored.Orientation, TPrintOrientation::poLandscape) << "OK stores it";
}

// The line-number colours reach the samples always, the editors when there are some; only a
// change an editor shows marks the dialog changed.
TEST_F(EnvironmentPages, LineNumberColoursMarkTheDialogOnlyWithEditorsOpen)
{
    // Reads the background Scintilla gives the line-number margin style.
    auto number_back = [](QsciScintilla *memo) {
        return memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                   QsciScintillaBase::STYLE_LINENUMBER);
    };
    Run([&](TfrmEditProperties &d) {
        // No editor is open here. Only the dialog's two sample memos take the colour.
        d.clrBgLineNumber->ChooseColor(0x00FFFF);
        EXPECT_EQ(number_back(d.GMMemo), 0x00FFFF);
        EXPECT_EQ(number_back(d.CodeMemo), 0x00FFFF);
        EXPECT_FALSE(d.Modified) << "no editor shows it";
        d.reject();
    }, kGutterPage);
    // Nothing was marked as changed, so Cancel closes without a question.
    EXPECT_TRUE(m_boxes.shown.empty()) << "Cancel asks nothing";

    // With an editor open, the same colour change is one it shows, so the dialog counts it as a
    // change.
    TfrmEdit *editor = Main().OpenFile(Write("numbers.c", "int i;\n"));
    ASSERT_NE(editor, nullptr);
    Run([&](TfrmEditProperties &d) {
        d.clrBgLineNumber->ChooseColor(0x00FFFF);
        EXPECT_EQ(number_back(editor->Editor()), 0x00FFFF);
        EXPECT_TRUE(d.Modified);
        d.accept();
    }, kGutterPage);
    // OK stores the colour, and the open editor keeps it.
    EXPECT_EQ(IdePreferences().line_number_background_color, 0x00FFFFu);
    EXPECT_EQ(number_back(editor->Editor()), 0x00FFFF);
}

TEST_F(EnvironmentPages, PreviewOnlyWithAnActiveEditorAndThePrintFontChooser)
{
    // Kept to check that Cancel restores the font the preferences held before.
    const std::string font_before = IdePreferences().PrintFont.name;
    Run([&](TfrmEditProperties &d) {
        EXPECT_FALSE(d.btnPreview->isEnabled());
        // The fonts queue is empty, so the chooser returns nothing and nothing changes.
        d.BitBtn1->click(); // cancelled
        EXPECT_FALSE(d.Modified);
        EXPECT_EQ(IdePreferences().PrintFont.name, font_before);
        QFont chosen("DejaVu Sans Mono");
        chosen.setPointSize(13);
        fonts.push_back(chosen);
        d.BitBtn1->click();
        EXPECT_EQ(d.edtPrintFontName->text(), chosen.family());
        // The chosen size goes into the preferences at once, before OK.
        EXPECT_EQ(IdePreferences().PrintFont.size, 13);
        // The font change makes Cancel ask, and the yes lets it discard.
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kPrintPage);
    EXPECT_EQ(IdePreferences().PrintFont.name, font_before) << "Cancel puts the shown font back";

    // Opening an editor is what enables Preview. Settle lets the open finish before the dialog is
    // shown.
    Write("a.c", "int x;\n");
    Main().OpenFile(Path("a.c"));
    Settle();
    Run([&](TfrmEditProperties &d) {
        EXPECT_TRUE(d.btnPreview->isEnabled());
        d.reject();
    }, kPrintPage);
}

// ---- Stdio -------------------------------------------------------------------------------------

TEST_F(EnvironmentPages, LogToFileEnablesItsFieldsAndTheChooserNamesTheFile)
{
    Run([&](TfrmEditProperties &d) {
        // The log controls belong to the Stdio window's settings, so that window is chosen first.
        Window(d, "Stdio");
        EXPECT_FALSE(d.edtStdioLog->isEnabled());
        d.chkLogStdio->click();
        EXPECT_TRUE(d.edtStdioLog->isEnabled());
        EXPECT_TRUE(d.btnStdioLog->isEnabled());
        EXPECT_TRUE(d.chkAppendStdio->isEnabled());

        // Cleared so the next two steps show that a cancelled chooser marks nothing as changed.
        d.Modified = false;
        const QString before = d.edtStdioLog->text();
        // No choice is queued, so the file chooser is cancelled. Its request is still recorded,
        // with a filter in "description|pattern|" form.
        d.btnStdioLog->click(); // cancelled
        ASSERT_EQ(m_dialogs.requests.size(), 1u);
        EXPECT_EQ(m_dialogs.requests[0].title, "Select a Stdio log file");
        EXPECT_EQ(m_dialogs.requests[0].filter, "Stdio log files (*.out)|*.out|");
        EXPECT_FALSE(d.Modified);
        EXPECT_EQ(d.edtStdioLog->text(), before);

        m_dialogs.choices.push_back({"/tmp/logs/run.out"});
        d.btnStdioLog->click();
        EXPECT_EQ(d.edtStdioLog->text(), "/tmp/logs/run.out");
        // The folder of the chosen file, with its trailing slash, is remembered as the log folder.
        EXPECT_EQ(IdePreferences().stdio_log_dir, "/tmp/logs/");
        EXPECT_TRUE(d.Modified);
        d.accept();
    }, kDebugPage);
    // The tick and the file name are stored by OK.
    EXPECT_TRUE(IdePreferences().stdio.log_stdio);
    EXPECT_EQ(IdePreferences().stdio.log_file, "/tmp/logs/run.out");
}

// The real stdio window: colours, scroll modes and the tab width reach it; Cancel takes the
// colours and scroll modes back.
TEST_F(EnvironmentPages, TheOpenStdioWindowFollowsItsPanel)
{
    set_debug_windows(nullptr);
    // Paired with remove_stdio_unit at the end of the test.
    install_stdio_unit();
    Main();
    StdioWindowSettings &stdio = IdePreferences().stdio;
    // Set before the window is opened, so the window is made from these values, and Cancel must
    // bring them back.
    stdio.font.colour = clBlack;
    stdio.background_colour = clWhite;
    stdio.vertical_scroll = true;
    stdio.columns = 80;
    debug_windows().Toggle(DebugWindow::Stdio);
    auto *window = dynamic_cast<TfrmStdio *>(debug_windows().StdioWindow());
    ASSERT_NE(window, nullptr);
    // The console model is where the colour, the scroll options and the tab width take effect.
    TColorConsole &model = window->console->Model();
    Run([&](TfrmEditProperties &d) {
        Window(d, "Stdio");
        d.cboBackground->ChooseColor(0x00FFFF);
        EXPECT_EQ(model.Color(), 0x00FFFFu);
        // Unticking auto vertical scroll clears coAutoTrackingY on the model at once.
        d.chkAutoVScrollStdio->click();
        EXPECT_FALSE(model.Options() & coAutoTrackingY);
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kDebugPage);
    // Cancel restores both the background and the auto-tracking flag to the values the window was
    // made with.
    EXPECT_EQ(model.Color(), clWhite);
    EXPECT_TRUE(model.Options() & coAutoTrackingY);

    Run([&](TfrmEditProperties &d) {
        Window(d, "Stdio");
        // setText does not emit textEdited, so the signal is sent by hand to make the dialog read
        // the new tab width.
        d.edtSpacesInTab->setText("79");
        emit d.edtSpacesInTab->textEdited("79");
        d.accept();
    }, kDebugPage);
    EXPECT_EQ(IdePreferences().stdio.spaces_in_tab, 79);
    // Unlike the colours, the tab width is checked only after OK, in both the preferences and the
    // model.
    EXPECT_EQ(model.SpacesInTab(), 79);
    // Closes the window again before the unit is removed.
    debug_windows().Toggle(DebugWindow::Stdio);
    remove_stdio_unit();
}

// The stdio panel's number fields are as high as a line edit wants to be, with the dialog at its
// smallest and at the size it opens with: the text they hold is never cut (on a page smaller
// than its controls, scrolled to the field, it is whole).
TEST_F(EnvironmentPages, StdioNumberFieldsAreWholeAtTheDialogsSmallestSize)
{
    Run([&](TfrmEditProperties &d) {
        Window(d, "Stdio");
        auto *pages = d.findChild<QScrollArea *>("DebugWindowsPgScroll");
        ASSERT_NE(pages, nullptr);
        // Checked at the dialog's opening size and at its minimum size, which is where clipping
        // would first show.
        for (const QSize size : {d.size(), d.minimumSize()}) {
            d.resize(size);
            // The layout is activated and events are processed, so the fields have their final
            // geometry before they are measured.
            d.layout()->activate();
            QApplication::processEvents();
            for (QLineEdit *field : {d.edtRows, d.edtColumns, d.edtSpacesInTab, d.edtStdioLog}) {
                SCOPED_TRACE(field->objectName().toStdString());
                // The page scrolls, so a field may be out of view at the small size. It is
                // scrolled into view before being measured.
                pages->ensureWidgetVisible(field);
                QApplication::processEvents();
                EXPECT_GE(field->height(), field->sizeHint().height());
                // The visible part of the field is as tall as the field, so no panel edge cuts it.
                EXPECT_TRUE(field->visibleRegion().boundingRect().height() >= field->height())
                    << "not clipped by the panel";
            }
        }
        d.reject();
    }, kDebugPage);
}

// ---- Debug Windows -----------------------------------------------------------------------------

TEST_F(EnvironmentPages, WindowBoxesOnlyForOpenSelectedButStoredAtOk)
{
    Main();
    // Only open_selected is set, so the five window boxes start enabled.
    IdePreferences().open_selected = true;
    IdePreferences().open_none = IdePreferences().open_last = IdePreferences().open_all = false;
    IdePreferences().stack.show = false;
    Run([&](TfrmEditProperties &d) {
        EXPECT_TRUE(d.chkStack->isEnabled());
        // The stack box is ticked while still enabled. The radio then disables all the boxes, but
        // the tick remains and OK stores it.
        d.chkStack->click();
        d.rdbOpenNone->click();
        for (QCheckBox *box : {d.chkAssembly, d.chkRegisters, d.chkWatch, d.chkStdio, d.chkStack})
            EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
        EXPECT_TRUE(d.chkStack->isChecked());
        d.accept();
    }, kDebugPage);
    EXPECT_TRUE(IdePreferences().open_none);
    EXPECT_TRUE(IdePreferences().stack.show);
}

TEST_F(EnvironmentPages, ApplySettingsToAllGivesEveryRecordTheFontAndColoursShown)
{
    Run([&](TfrmEditProperties &d) {
        // Colours are chosen on the Stack window. The apply button then copies them, with its
        // font, to every window's settings.
        Window(d, "Stack");
        d.cboForeground->ChooseColor(0x0000FF);
        d.cboBackground->ChooseColor(0xE0FFFF);
        d.btnApplyFontAndColor->click();
        d.accept();
    }, kDebugPage);
    // The stack settings' font name after OK is the reference each block must match.
    const std::string font = IdePreferences().stack.font.name;
    for (DebugWindowSettings *block : debug_window_blocks(IdePreferences())) {
        EXPECT_EQ(block->font.colour, 0x0000FFu) << block->window_name;
        EXPECT_EQ(block->background_colour, 0xE0FFFFu) << block->window_name;
        EXPECT_EQ(block->font.name, font) << block->window_name;
    }
}

TEST_F(EnvironmentPages, AssemblyWithSyntaxHighlightingGreysTheFontAndForeground)
{
    Main();
    // Set before the dialog opens, so the assembly controls start greyed.
    IdePreferences().assembly.syntax_highlight = true;
    Run([&](TfrmEditProperties &d) {
        Window(d, "Assembly");
        EXPECT_FALSE(d.cboFont->isEnabled());
        EXPECT_FALSE(d.cboForeground->isEnabled());
        EXPECT_FALSE(d.btnChooseFont->isEnabled());
        EXPECT_TRUE(d.cboBackground->isEnabled());
        // Clearing syntax highlighting enables font and foreground again, and ticking it greys
        // them again. The background stays enabled throughout.
        d.chkSyntaxHighlight->click();
        EXPECT_TRUE(d.cboFont->isEnabled());
        EXPECT_TRUE(d.cboForeground->isEnabled());
        d.chkSyntaxHighlight->click();
        EXPECT_FALSE(d.cboFont->isEnabled());
        Window(d, "Stack");
        EXPECT_TRUE(d.cboFont->isEnabled()) << "only the assembly window's controls";
        d.reject();
    }, kDebugPage);
}

TEST_F(EnvironmentPages, MessagesColoursReachTheOpenWindowAndCancelPutsThemBack)
{
    TfrmMessages *messages = Main().ShowMessagesWindow();
    ASSERT_NE(messages, nullptr);
    const QColor text = messages->lbxMessages->palette().color(QPalette::Text);
    const QColor base = messages->lbxMessages->palette().color(QPalette::Base);
    Main();
    // Set before the dialog opens, so these are the colours Cancel must restore on the open
    // window.
    IdePreferences().messages.font.colour = clBlack;
    IdePreferences().messages.background_colour = clWhite;
    Run([&](TfrmEditProperties &d) {
        Window(d, "Messages");
        d.cboForeground->ChooseColor(0x0000FF);
        d.cboBackground->ChooseColor(0x00FFFF);
        // Colours are 0x00BBGGRR. 0x0000FF gives R=FF, G=00, B=00, which is QColor(255, 0, 0).
        // 0x00FFFF gives R=FF, G=FF, B=00, which is QColor(255, 255, 0).
        EXPECT_EQ(messages->lbxMessages->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(messages->lbxMessages->palette().color(QPalette::Base), QColor(255, 255, 0));
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kDebugPage);
    // After Cancel the list shows the black and white set in the preferences before the dialog
    // opened.
    EXPECT_EQ(messages->lbxMessages->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(messages->lbxMessages->palette().color(QPalette::Base), QColor(255, 255, 255));
    (void)text;
    (void)base;
}

// The registers window's three lists take the colours and the font at once; its view follows
// the display radios; Cancel puts every one back, OK keeps them and stores them.
TEST_F(EnvironmentPages, RegistersWindowFollowsThePageAndCancelPutsItBack)
{
    set_debug_windows(nullptr);
    Main();
    // A reference, so the checks after each run read the live settings.
    RegisterWindowSettings &stored = IdePreferences().registers;
    stored.font.colour = clBlack;
    stored.background_colour = clWhite;
    stored.show_editable = true;
    stored.show_history = false;
    debug_windows().Toggle(DebugWindow::Registers);
    auto *window = qobject_cast<TfrmRegisters *>(debug_windows().Window(DebugWindow::Registers));
    ASSERT_NE(window, nullptr);
    // The font the lists got when the window was made. It is the one Cancel must bring back.
    const QFont shown_font = window->lbxMainRegisters->font();
    const std::vector<QListWidget *> lists = {window->lbxRegisters, window->lbxMainRegisters,
                                              window->lbxFlags};
    // Checks all three lists together. Each must take the same colours and font family.
    auto expect_look = [&](QColor text, QColor base, const QString &family, const char *when) {
        for (QListWidget *list : lists) {
            EXPECT_EQ(list->palette().color(QPalette::Text), text) << when;
            EXPECT_EQ(list->palette().color(QPalette::Base), base) << when;
            EXPECT_EQ(list->font().family(), family) << when;
        }
    };
    expect_look(Qt::black, Qt::white, shown_font.family(), "as made from the settings");
    QFont chosen(QString::fromLatin1(kScreenshotFont));
    chosen.setPointSize(15);

    Run([&](TfrmEditProperties &d) {
        Window(d, "Registers");
        d.cboForeground->ChooseColor(0x0000FF);
        // 0xCCFFFF in 0x00BBGGRR order gives QColor(255, 255, 204).
        d.cboBackground->ChooseColor(0xCCFFFF);
        fonts.push_back(chosen);
        d.btnChooseFont->click();
        expect_look(QColor(255, 0, 0), QColor(255, 255, 204), chosen.family(), "at once");
        EXPECT_EQ(window->lbxMainRegisters->font().pointSize(), 15);
        // The history view shows the registers list and hides the editable panel, at once and not
        // only at OK.
        d.rdbRegShowHistory->click();
        EXPECT_TRUE(window->lbxRegisters->isVisibleTo(window));
        EXPECT_FALSE(window->pnlRegister->isVisibleTo(window));
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kDebugPage);
    expect_look(Qt::black, Qt::white, shown_font.family(), "after Cancel");
    EXPECT_FALSE(window->lbxRegisters->isVisibleTo(window)) << "the editable view again";
    EXPECT_TRUE(window->pnlRegister->isVisibleTo(window));
    // Cancel also leaves the stored settings as they were before the dialog.
    EXPECT_TRUE(stored.show_editable);
    EXPECT_FALSE(stored.show_history);
    EXPECT_EQ(stored.background_colour, clWhite);

    Run([&](TfrmEditProperties &d) {
        Window(d, "Registers");
        d.cboBackground->ChooseColor(0xCCFFFF);
        d.rdbRegShowHistory->click();
        d.accept();
    }, kDebugPage);
    // Only the background was changed in this run, so the text stays black and the font stays the
    // one the window was made with.
    expect_look(Qt::black, QColor(255, 255, 204), shown_font.family(), "after OK");
    EXPECT_TRUE(window->lbxRegisters->isVisibleTo(window));
    EXPECT_EQ(stored.background_colour, 0xCCFFFFu);
    EXPECT_TRUE(stored.show_history);
    debug_windows().Toggle(DebugWindow::Registers);
}

// Open memory dump windows change only with "Apply changes to all ": their look at once, their
// display flags and range at OK. Cancel, or OK with the box clear, gives each its own look back.
TEST_F(EnvironmentPages, DumpWindowsChangeOnlyWithApplyToAll)
{
    set_debug_windows(nullptr);
    Main().SetRunState(1);
    // A reference to the live settings. The window checks below depend on apply_to_all, the
    // byte-in-caption flag and the range starting clear.
    DumpWindowSettings &stored = IdePreferences().memory_dump;
    stored.font.colour = clBlack;
    stored.background_colour = clWhite;
    stored.apply_to_all = false;
    stored.display_flags[kDumpShowByteInCaption] = false;
    stored.range = 0;
    std::vector<TfrmMemoryDump *> windows;
    // Two windows, to show that "apply to all" reaches every open one and not only the first.
    for (int i = 0; i < 2; ++i) {
        windows.push_back(qobject_cast<TfrmMemoryDump *>(TfrmMemoryDump::Make(Main())));
        ASSERT_NE(windows.back(), nullptr);
        windows.back()->ShowWindow();
    }
    ASSERT_EQ(Main().DumpWindows().size(), 2u);
    auto base = [](TfrmMemoryDump *w) { return w->lbxMemoryDump->palette().color(QPalette::Base); };
    auto text = [](TfrmMemoryDump *w) { return w->lbxMemoryDump->palette().color(QPalette::Text); };

    Run([&](TfrmEditProperties &d) {
        Window(d, "Memory Dump");
        // With the box clear, a colour change reaches the settings but leaves the open windows as
        // they were.
        d.cboBackground->ChooseColor(0xCCFFFF);
        for (TfrmMemoryDump *window : windows)
            EXPECT_EQ(base(window), Qt::white) << "the box is clear";
        d.chkDumpApplyAll->click();
        // 0xFFCCCC gives R=CC, G=CC, B=FF, which is QColor(204, 204, 255).
        d.cboBackground->ChooseColor(0xFFCCCC);
        d.cboForeground->ChooseColor(0x0000FF);
        for (TfrmMemoryDump *window : windows) {
            EXPECT_EQ(base(window), QColor(204, 204, 255)) << "every open one at once";
            EXPECT_EQ(text(window), QColor(255, 0, 0));
        }
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kDebugPage);
    for (TfrmMemoryDump *window : windows) {
        EXPECT_EQ(base(window), Qt::white) << "Cancel";
        EXPECT_EQ(text(window), Qt::black);
    }
    // Cancel also restores the box itself.
    EXPECT_FALSE(stored.apply_to_all);

    // Checked, changed, cleared again: OK stores the colour, the windows keep their own.
    Run([&](TfrmEditProperties &d) {
        Window(d, "Memory Dump");
        d.chkDumpApplyAll->click();
        d.cboBackground->ChooseColor(0xFFCCCC);
        // The box is cleared again before OK, so the windows keep their look although the colour
        // is stored.
        d.chkDumpApplyAll->click();
        d.accept();
    }, kDebugPage);
    for (TfrmMemoryDump *window : windows)
        EXPECT_EQ(base(window), Qt::white) << "OK with the box clear";
    EXPECT_EQ(stored.background_colour, 0xFFCCCCu);

    Run([&](TfrmEditProperties &d) {
        Window(d, "Memory Dump");
        d.chkDumpApplyAll->click();
        d.chkShowByteInCaption->click();
        // Full range shows as range 2, both in each window's layout and in the store.
        d.rdbFullRange->click();
        d.cboBackground->ChooseColor(0xCCFFCC);
        // Display flags, unlike colours, reach the windows only at OK.
        EXPECT_FALSE(windows[0]->actShowByteInCaption->isChecked()) << "flags wait for OK";
        d.accept();
    }, kDebugPage);
    for (TfrmMemoryDump *window : windows) {
        // 0xCCFFCC gives QColor(204, 255, 204).
        EXPECT_EQ(base(window), QColor(204, 255, 204));
        EXPECT_TRUE(window->actShowByteInCaption->isChecked());
        EXPECT_EQ(window->Layout().range, 2);
    }
    EXPECT_TRUE(stored.display_flags[kDumpShowByteInCaption]);
    EXPECT_EQ(stored.range, 2);
    // The windows are closed so none outlives the test.
    for (TfrmMemoryDump *window : windows)
        window->CloseWindow();
}

TEST_F(EnvironmentPages, FlyoverBoxStopsHintsAtOnceAndCancelRestoresIt)
{
    Main();
    IdePreferences().watch.watches_in_flyover = true;
    IdePreferences().watch.errors_in_flyover = true;
    Run([&](TfrmEditProperties &d) {
        Window(d, "Watch");
        // Unticking watches stops them in the preferences at once and greys the errors box, which
        // depends on it.
        d.chkEnableFlyoverWatch->click();
        EXPECT_FALSE(IdePreferences().watch.watches_in_flyover);
        EXPECT_FALSE(d.chkShowErrorInFlyover->isEnabled());
        m_boxes.answers.push_back(kIdYes);
        d.reject();
    }, kDebugPage);
    // Cancel restores both flags, including the one that was only greyed.
    EXPECT_TRUE(IdePreferences().watch.watches_in_flyover);
    EXPECT_TRUE(IdePreferences().watch.errors_in_flyover);
}

} // namespace
