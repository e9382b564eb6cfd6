// The "Code Templates" page of the Environment Options, the add-template dialog, the template
// file written at every close, and Insert Code Template in the editors.
#include "OptionsDoubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QScreen>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include <filesystem>

#include "editor/CodeTemplateList.h"
#include "editor/MemoCodeTemplates.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "options/frmKXAddCodeTemplate.h"
#include "options/frmKXEditProperties.h"

namespace fs = std::filesystem;

namespace {

using Script = std::function<void(TfrmEditProperties &)>;
using AddScript = std::function<int(TfrmAddCodeTemplate &)>;

TCodeTemplate tpl(const std::string &name, const std::string &code = {})
{
    return {name, name + " loop", code.empty() ? "/* " + name + " */\n" : code};
}

// Fixture for the Code Templates page. Each test runs with no template file and with memo options
// at their defaults. The add/edit dialog is answered by scripts queued in adds; when the queue is
// empty, the dialog is rejected.
class CodeTemplatesPage : public GuiTest {
protected:
    Journal journal;
    RecordingShell shell{journal};
    std::deque<AddScript> adds; // how the add-template dialog is answered, in turn
    // Counts every time the add/edit dialog was run, answered or not.
    int add_dialogs = 0;

    void SetUp() override
    {
        GuiTest::SetUp();
        reset_memo_options();
        // The template file and its .bak copy are removed, so each test starts as if no file had
        // been written.
        fs::remove(TTemplatesSource::DefaultPath());
        fs::remove(TTemplatesSource::DefaultPath() + ".bak");
        set_options_shell(&shell);
        // The dialog is shown first, so its own OK check runs as it does for the user.
        set_add_template_runner([this](TfrmAddCodeTemplate &dialog) {
            ++add_dialogs;
            dialog.show();
            if (adds.empty()) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            const AddScript script = adds.front();
            adds.pop_front();
            const int result = script(dialog);
            // If the script's OK was refused, the dialog is still visible. It then counts as
            // rejected, whatever the script returned.
            return dialog.isVisible() ? int(QDialog::Rejected) : result;
        });
    }
    void TearDown() override
    {
        set_add_template_runner(nullptr);
        set_options_shell(nullptr);
        GuiTest::TearDown();
        // Empties the list the program holds, so the next test's Main() does not start from these
        // templates.
        TemplatesSource().CodeTemplates = {};
        fs::remove(TTemplatesSource::DefaultPath());
        fs::remove(TTemplatesSource::DefaultPath() + ".bak");
        reset_memo_options();
    }

    // The main window made, then the list the program holds.
    void Templates(std::vector<TCodeTemplate> items)
    {
        Main();
        // The list is replaced as a whole, with no file involved.
        TemplatesSource().CodeTemplates.Items = std::move(items);
    }
    void Run(const Script &script)
    {
        Main();
        // Page 4 is the Code Templates tab. The first grid test checks this through currentWidget.
        IdePreferences().edit_options_pg = 4;
        shell.modal = [&](QDialog &dialog) { script(static_cast<TfrmEditProperties &>(dialog)); };
        Main().actEnvOptions->trigger();
    }
    // Each row as "name|description", taken from columns 0 and 1.
    static QStringList Rows(TfrmEditProperties &d)
    {
        QStringList rows;
        for (int r = 0; r < d.TemplateGrid->rowCount(); ++r)
            rows << d.TemplateGrid->item(r, 0)->text() + "|" + d.TemplateGrid->item(r, 1)->text();
        return rows;
    }
    // Changing the current row is what loads that template's code into the memo.
    static void Select(TfrmEditProperties &d, int row) { d.TemplateGrid->setCurrentCell(row, 0); }
    static void TypeCode(TfrmEditProperties &d, const QString &text)
    {
        // The memo's enter handler is run as focus would run it before the text is replaced. The
        // tests show the typed text then stays with the current row until OK.
        d.CodeMemo->setFocus();
        d.CodeMemoEnter();
        d.CodeMemo->setText(text);
    }
    static AddScript Answer(const QString &name, const QString &description)
    {
        // Returns Accepted, but the runner turns it into Rejected if the dialog refused the OK and
        // stayed open.
        return [=](TfrmAddCodeTemplate &dialog) {
            dialog.Name->setText(name);
            dialog.Description->setText(description);
            dialog.OkButton->click();
            return int(QDialog::Accepted);
        };
    }
    std::vector<std::string> Names(const TMemoCodeTemplates &list)
    {
        std::vector<std::string> names;
        for (const TCodeTemplate &item : list.Items)
            names.push_back(item.Name);
        return names;
    }
    // Reads the default template file into a fresh source. An empty string from Load means it read
    // without error; anything else fails the test.
    TMemoCodeTemplates OnDisk()
    {
        TTemplatesSource read;
        EXPECT_EQ(read.Load(TTemplatesSource::DefaultPath()), "");
        return read.CodeTemplates;
    }
};

// ---- the grid, the code memo and the hints -----------------------------------------------------

TEST_F(CodeTemplatesPage, GridShowsEveryTemplateAndTheSelectedOnesCode)
{
    Templates({tpl("fori", "for (i = 0; i < 10; i++)\n"), tpl("whilei")});
    Run([&](TfrmEditProperties &d) {
        // Run opened the dialog on the Code Templates tab, and the first row is selected at show.
        EXPECT_EQ(d.EditPropertiesPgCtrl->currentWidget(), d.CodeTemplatesPg);
        EXPECT_EQ(d.TemplateGrid->horizontalHeaderItem(0)->text(), "Name");
        EXPECT_EQ(d.TemplateGrid->horizontalHeaderItem(1)->text(), "Description");
        EXPECT_EQ(Rows(d), QStringList({"fori|fori loop", "whilei|whilei loop"}));
        EXPECT_EQ(d.CodeMemo->text(), "for (i = 0; i < 10; i++)\n");
        // The tooltips name the selected template, and they change with the selection.
        EXPECT_EQ(d.EditButton->toolTip(), "Edit fori");
        EXPECT_EQ(d.DeleteButton->toolTip(), "Delete fori");
        Select(d, 1);
        EXPECT_EQ(d.CodeMemo->text(), "/* whilei */\n");
        EXPECT_EQ(d.actDelete->toolTip(), "Delete whilei");
        d.reject();
    });
}

TEST_F(CodeTemplatesPage, WithoutTemplatesEditAndDeleteDoNothing)
{
    Templates({});
    Run([&](TfrmEditProperties &d) {
        EXPECT_EQ(d.TemplateGrid->rowCount(), 0);
        EXPECT_EQ(d.CodeMemo->text(), "");
        EXPECT_EQ(d.EditButton->toolTip(), "Edit");
        EXPECT_EQ(d.DeleteButton->toolTip(), "Delete");
        EXPECT_FALSE(d.DeleteButton->isEnabled());
        // Called directly, because the disabled button would not run them. With no row, neither
        // opens a dialog nor asks a question.
        d.actEditExecute();
        d.actDeleteExecute();
        EXPECT_EQ(add_dialogs, 0);
        EXPECT_TRUE(m_boxes.shown.empty());
        EXPECT_FALSE(d.Modified);
        d.reject();
    });
}

TEST_F(CodeTemplatesPage, TypedCodeWaitsForOkAndCancelDropsIt)
{
    Templates({tpl("fori"), tpl("whilei")});
    Run([&](TfrmEditProperties &d) {
        // The typed text keeps its \r\n as typed.
        TypeCode(d, "typed\r\n");
        Select(d, 1);
        EXPECT_EQ(d.CodeMemo->text(), "/* whilei */\n");
        Select(d, 0);
        // Coming back to a row shows its pending text, not the code the list holds.
        EXPECT_EQ(d.CodeMemo->text(), "typed\r\n") << "the typed text, not the stored code";
        EXPECT_EQ(TemplatesSource().CodeTemplates.Items[0].Code, "/* fori */\n")
            << "the list keeps its code until OK";
        // Typing code alone does not mark the dialog as changed.
        EXPECT_FALSE(d.Modified);
        d.reject();
    });
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[0].Code, "/* fori */\n");
    // The file is written at every close. After Cancel it holds the unchanged code.
    EXPECT_EQ(OnDisk().Items[0].Code, "/* fori */\n") << "the file is written after Cancel too";

    Run([&](TfrmEditProperties &d) {
        Select(d, 1);
        TypeCode(d, "while (1) ;\n");
        d.accept();
    });
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[1].Code, "while (1) ;\n");
    EXPECT_EQ(OnDisk().Items[1].Code, "while (1) ;\n");
}

// ---- add, edit, delete -------------------------------------------------------------------------

TEST_F(CodeTemplatesPage, AddDialogRefusesOnlyAnEmptyName)
{
    TfrmAddCodeTemplate dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Add a Code Template");
    // OK with an empty name is refused: an error box, the dialog stays open and the name field
    // takes focus.
    dialog.OkButton->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "Name cannot be blank");
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_EQ(dialog.focusWidget(), dialog.Name);

    dialog.CancelButton->click();
    EXPECT_FALSE(dialog.isVisible()) << "Cancel with an empty name closes silently";
    EXPECT_EQ(m_boxes.shown.size(), 1u);

    dialog.show();
    // Only an empty name is refused. A name of spaces passes the check.
    dialog.Name->setText("   ");
    dialog.OkButton->click();
    EXPECT_FALSE(dialog.isVisible()) << "blanks are a name";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CodeTemplatesPage, AddSelectsTheNewRowAndCancelAddsNothing)
{
    Templates({tpl("fori")});
    Run([&](TfrmEditProperties &d) {
        // No answer is queued, so the add dialog is rejected and the grid stays at one row.
        d.actAddExecute(); // cancelled
        EXPECT_EQ(d.TemplateGrid->rowCount(), 1);
        EXPECT_FALSE(d.Modified);

        // The quotes and the tab in the description must survive the grid and the file unchanged.
        adds.push_back(Answer("sw", "switch; \"case\"\t"));
        d.AddButton->click();
        EXPECT_EQ(Rows(d), QStringList({"fori|fori loop", "sw|switch; \"case\"\t"}));
        EXPECT_EQ(d.TemplateGrid->currentRow(), 1);
        // The new row is selected with empty code, and focus goes to the memo for typing it.
        EXPECT_EQ(d.CodeMemo->text(), "");
        EXPECT_EQ(d.focusWidget(), d.CodeMemo);
        EXPECT_TRUE(d.Modified);
        TypeCode(d, "switch (x) {\n}\n");
        d.accept();
    });
    ASSERT_EQ(TemplatesSource().CodeTemplates.Count(), 2);
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[1],
              (TCodeTemplate{"sw", "switch; \"case\"\t", "switch (x) {\n}\n"}));
    EXPECT_EQ(OnDisk(), TemplatesSource().CodeTemplates) << "a restart lists it";
}

TEST_F(CodeTemplatesPage, EditChangesNameAndDescriptionOnlyWhenTheyDiffer)
{
    Templates({tpl("fori"), tpl("whilei")});
    Run([&](TfrmEditProperties &d) {
        Select(d, 1);
        // Confirms the edit dialog opens filled from the selected row.
        adds.push_back([](TfrmAddCodeTemplate &dialog) {
            EXPECT_EQ(dialog.Name->text(), "whilei");
            EXPECT_EQ(dialog.Description->text(), "whilei loop");
            dialog.OkButton->click();
            return int(QDialog::Accepted);
        });
        d.EditButton->click();
        // OK with both texts unchanged is no change.
        EXPECT_FALSE(d.Modified) << "unchanged texts";
        EXPECT_EQ(d.focusWidget(), d.CodeMemo);

        adds.push_back(Answer("wh", "while"));
        d.EditButton->click();
        EXPECT_TRUE(d.Modified);
        EXPECT_EQ(Rows(d).last(), "wh|while");
        EXPECT_EQ(d.EditButton->toolTip(), "Edit wh");
        d.reject();
    });
}

// A name and description with bytes past 0x7F (a file from another editor) show byte for byte,
// and an edit that changes nothing writes them back unchanged.
TEST_F(CodeTemplatesPage, BytesPast7FInNamesGoBackUnchanged)
{
    // The bytes are used as they stand, so nothing is converted on the way in.
    Templates({{"\xe9t\xe9", "caf\xe9 \xff", "x\n"}});
    adds.push_back([](TfrmAddCodeTemplate &dialog) {
        // Each byte shows as the character of the same code (Latin-1), one for one.
        EXPECT_EQ(dialog.Name->text(), QString::fromLatin1("\xe9t\xe9"));
        dialog.OkButton->click();
        return int(QDialog::Accepted);
    });
    Run([&](TfrmEditProperties &d) {
        EXPECT_EQ(Rows(d), QStringList{QString::fromLatin1("\xe9t\xe9|caf\xe9 \xff")});
        Select(d, 0);
        d.actEdit->trigger();
        EXPECT_FALSE(d.Modified);
        d.accept();
    });
    EXPECT_EQ(add_dialogs, 1);
    const TMemoCodeTemplates disk = OnDisk();
    ASSERT_EQ(disk.Count(), 1);
    // An edit with nothing changed writes the same bytes back to the file.
    EXPECT_EQ(disk.Items[0].Name, "\xe9t\xe9");
    EXPECT_EQ(disk.Items[0].Description, "caf\xe9 \xff");
}

TEST_F(CodeTemplatesPage, DeleteAsksAndKeepsTheOthersPendingCode)
{
    Templates({tpl("a"), tpl("b"), tpl("c")});
    Run([&](TfrmEditProperties &d) {
        Select(d, 2);
        // The pending edit of c must outlive the deletion of another row.
        TypeCode(d, "edited c\n");
        Select(d, 0);
        // Cancel in the question leaves the three rows and no change.
        m_boxes.answers.push_back(kIdCancel);
        d.DeleteButton->click();
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, "Delete a?");
        EXPECT_EQ(m_boxes.shown[0].caption, "Delete a code template");
        // Only the low four bits, which hold the buttons, are compared, so the other flags may be
        // anything.
        EXPECT_EQ(m_boxes.shown[0].flags & 0xF, kMbOkCancel);
        EXPECT_EQ(d.TemplateGrid->rowCount(), 3);
        EXPECT_FALSE(d.Modified);

        m_boxes.answers.push_back(kIdOk);
        d.DeleteButton->click();
        EXPECT_EQ(Rows(d), QStringList({"b|b loop", "c|c loop"}));
        EXPECT_TRUE(d.Modified);
        d.accept();
    });
    EXPECT_EQ(Names(TemplatesSource().CodeTemplates), (std::vector<std::string>{"b", "c"}));
    // c moved from index 2 to index 1, and its pending code came with it.
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[1].Code, "edited c\n");
}

TEST_F(CodeTemplatesPage, DeletingTheLastOfThreeLeavesTwo)
{
    Templates({tpl("a"), tpl("b"), tpl("c")});
    Run([&](TfrmEditProperties &d) {
        Select(d, 2);
        m_boxes.answers.push_back(kIdOk);
        d.actDeleteExecute();
        EXPECT_EQ(Rows(d), QStringList({"a|a loop", "b|b loop"}));
        // After the last row is deleted, the row before it becomes current, and its code shows.
        EXPECT_EQ(d.CodeMemo->text(), "/* b */\n");
        d.accept();
    });
    EXPECT_EQ(OnDisk().Count(), 2);
}

// Cancel puts back the list as it was at show, whatever another editor's copy holds; the file
// then holds what it held at show.
TEST_F(CodeTemplatesPage, CancelPutsBackTheListOfTheShow)
{
    Templates({tpl("a"), tpl("b")});
    // A first run that is only accepted writes the file, so the list at show can be read back from
    // disk.
    Run([&](TfrmEditProperties &d) { d.accept(); });
    const TMemoCodeTemplates at_show = OnDisk();
    ASSERT_EQ(at_show.Count(), 2);
    Run([&](TfrmEditProperties &d) {
        adds.push_back(Answer("n", ""));
        d.actAddExecute();
        Select(d, 0);
        m_boxes.answers.push_back(kIdOk);
        d.actDeleteExecute();
        m_boxes.answers.push_back(kIdYes); // quit without saving
        d.reject();
    });
    // The add and the delete are both undone, in memory and in the file.
    EXPECT_EQ(TemplatesSource().CodeTemplates, at_show);
    EXPECT_EQ(OnDisk(), at_show);
}

// ---- the code memo's popup and the page's sizes -------------------------------------------------

TEST_F(CodeTemplatesPage, CodePopupCutsCopiesAndPastesTheTemplatesCode)
{
    Templates({tpl("fori", "for (;;) ;\n"), tpl("whilei")});
    QApplication::clipboard()->clear();
    Run([&](TfrmEditProperties &d) {
        ASSERT_NE(d.TemplatesPopupMenu, nullptr);
        QStringList captions;
        // Each caption is the text and the shortcut joined by a space, so one list checks both.
        for (QAction *action : d.TemplatesPopupMenu->actions())
            captions << action->text() + " " + action->shortcut().toString();
        EXPECT_EQ(captions, QStringList({"Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V"}));
        EXPECT_EQ(d.CodeMemo->contextMenuPolicy(), Qt::CustomContextMenu) << "ours, not the memo's";

        // EditUpdate sets the enabled state. With no selection and an empty clipboard, all three
        // actions are disabled.
        d.EditUpdate();
        EXPECT_FALSE(d.EditCut1->isEnabled()) << "nothing selected";
        EXPECT_FALSE(d.EditCopy1->isEnabled());
        EXPECT_FALSE(d.EditPaste1->isEnabled()) << "nothing on the clipboard";

        // The popup is set up as it opens.
        d.CodeMemo->setSelection(0, 0, 0, 3);
        d.EditUpdate();
        d.EditCopy1->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), "for");
        EXPECT_EQ(d.CodeMemo->text(), "for (;;) ;\n");
        d.EditCut1->trigger();
        // The cut removes "for" and leaves " (;;) ;" followed by the line break.
        EXPECT_EQ(d.CodeMemo->text(), " (;;) ;\n");
        d.EditUpdate();
        EXPECT_FALSE(d.EditCut1->isEnabled()) << "the selection went with the cut";
        EXPECT_TRUE(d.EditPaste1->isEnabled());
        // " (;;) ;" is seven characters, so index 7 is just before the line break, and the paste
        // adds "for" there.
        d.CodeMemo->setCursorPosition(0, 7); // the end of the line
        d.EditUpdate();
        d.EditPaste1->trigger();
        EXPECT_EQ(d.CodeMemo->text(), " (;;) ;for\n");

        Select(d, 1);
        Select(d, 0);
        // The popup edits are pending code, like typed text, and stay with their row when the
        // selection moves away and back.
        EXPECT_EQ(d.CodeMemo->text(), " (;;) ;for\n") << "the edit stays with its template";
        d.accept();
    });
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[0].Code, " (;;) ;for\n");
}

TEST_F(CodeTemplatesPage, PopupPastesNothingWithoutATemplate)
{
    Templates({});
    // The clipboard is full, so only the missing template keeps Paste disabled.
    QApplication::clipboard()->setText("lost");
    Run([&](TfrmEditProperties &d) {
        d.EditUpdate();
        EXPECT_FALSE(d.EditPaste1->isEnabled());
        // Even when triggered, the disabled action changes nothing.
        d.EditPaste1->trigger();
        EXPECT_EQ(d.CodeMemo->text(), "");
        d.reject();
    });
    EXPECT_TRUE(TemplatesSource().CodeTemplates.Items.empty());
}

// The code panel keeps at least 100 pixels and leaves the dialog's height less 164 to the rest,
// whatever the dialog's size; a wider name column narrows the description column.
TEST_F(CodeTemplatesPage, ResizingKeepsBothPanesAndTheColumnsFollow)
{
    Templates({tpl("fori")});
    Run([&](TfrmEditProperties &d) {
        d.show();
        // For example, at 700 the code panel may be up to 536 high. At 120, the height is below
        // 164 plus 100, so both limits are 100.
        for (int height : {700, 500, 120}) {
            d.resize(d.width(), height);
            QApplication::processEvents();
            EXPECT_EQ(d.CodePanel->minimumHeight(), 100) << height;
            // d.height() is read again, because the dialog may refuse the requested height.
            EXPECT_EQ(d.CodePanel->maximumHeight(), std::max(100, d.height() - 164)) << height;
            EXPECT_GE(d.CodePanel->height(), 100) << height;
            EXPECT_LE(d.CodePanel->height(), std::max(100, d.height() - 164)) << height;
        }
        d.resize(700, 600);
        QApplication::processEvents();
        const int description = d.TemplateGrid->columnWidth(1);
        // Widening the name column by 40 takes the same 40 from the description column.
        d.TemplateGrid->setColumnWidth(0, d.TemplateGrid->columnWidth(0) + 40);
        EXPECT_EQ(d.TemplateGrid->columnWidth(1), description - 40);
        d.reject();
    });
}

TEST_F(CodeTemplatesPage, DamagedFileLoadsWhatIsWholeAndIsSetAside)
{
    fs::create_directories(fs::path(TTemplatesSource::DefaultPath()).parent_path());
    TMemoCodeTemplates list;
    list.Items = {tpl("a")};
    // One whole template followed by a template cut off in its description line.
    const std::string damaged = code_templates_text(list) + "template b\ndescr";
    {
        std::ofstream(TTemplatesSource::DefaultPath(), std::ios::binary) << damaged;
    }
    Main();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The loader reports the file path followed by the line number in parentheses.
    EXPECT_EQ(m_boxes.shown[0].text, TTemplatesSource::DefaultPath() + "(7): unknown line");
    // The whole template before the damage is still loaded.
    EXPECT_EQ(Names(TemplatesSource().CodeTemplates), std::vector<std::string>{"a"});
    Run([&](TfrmEditProperties &d) { d.reject(); });
    // The damaged file is kept byte for byte as .bak, and the file written on close holds only the
    // whole template.
    EXPECT_EQ(Read(TTemplatesSource::DefaultPath() + ".bak"), damaged);
    EXPECT_EQ(OnDisk(), list);
}

// ---- Insert Code Template ----------------------------------------------------------------------

class InsertCodeTemplate : public CodeTemplatesPage {
protected:
    // A three-line C file. The tests place the caret in it and compare the whole text after
    // inserting.
    TfrmEdit *OpenC()
    {
        Write("prog.c", "int sum;\nmain() {\n}\n");
        Main().OpenFile(Path("prog.c"));
        Settle();
        return Main().ActiveEditorWindow();
    }
    static TCodeTemplateList *List(TfrmEdit *editor)
    {
        // The template list is a child of the memo. After it closes, this returns null.
        return editor->Editor()->findChild<TCodeTemplateList *>();
    }
};

TEST_F(InsertCodeTemplate, EnterInsertsTheChosenCodeAtTheCaretAsOneUndoStep)
{
    Main().UpdateActions();
    EXPECT_FALSE(Main().actShowCodeTemplates->isEnabled()) << "no editor";
    // The string is built with its length, so its NUL stays in it. A plain literal would end at
    // the NUL.
    Templates({tpl("fori", "for (i = 0; i < 10; i++)\n   sum += i;\n"), tpl("nul", std::string("a\0b", 3))});
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    Main().UpdateActions();
    EXPECT_TRUE(Main().actShowCodeTemplates->isEnabled());
    QsciScintilla *memo = editor->Editor();
    memo->setCursorPosition(2, 0);

    // The popup's item sits after Close and a separator.
    const QList<QAction *> items = editor->Popup()->actions();
    const int at = int(items.indexOf(editor->actShowCodeTemplates));
    ASSERT_GE(at, 2);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_EQ(items[at - 2], Main().actFileClose);
    EXPECT_EQ(editor->actShowCodeTemplates->text(), "&Insert Code Template...");

    Main().actShowCodeTemplates->trigger();
    TCodeTemplateList *list = List(editor);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "fori");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "fori loop");
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(List(editor), nullptr);
    EXPECT_EQ(memo->text(), "int sum;\nmain() {\nfor (i = 0; i < 10; i++)\n   sum += i;\n}\n");
    int line = 0, index = 0;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 4) << "the caret after the code";
    memo->undo();
    EXPECT_EQ(memo->text(), "int sum;\nmain() {\n}\n") << "one undo step";

    editor->actShowCodeTemplates->trigger();
    QTest::keyClick(List(editor), Qt::Key_Down);
    QTest::keyClick(List(editor), Qt::Key_Return);
    // The file text is 9 + 9 + 2 = 20 characters, and "a", NUL and "b" add 3.
    EXPECT_EQ(memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), 20 + 3) << "the NUL went in";
}

TEST_F(InsertCodeTemplate, EscapeAndReadOnlyInsertNothing)
{
    Templates({tpl("fori")});
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    editor->actShowCodeTemplates->trigger();
    ASSERT_NE(List(editor), nullptr);
    // Escape closes the list without inserting.
    QTest::keyClick(List(editor), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(List(editor), nullptr);
    EXPECT_EQ(editor->Editor()->text(), "int sum;\nmain() {\n}\n");

    editor->SetReadOnly(true);
    editor->actShowCodeTemplates->trigger();
    EXPECT_EQ(List(editor), nullptr);
    // Called directly, to show the read-only check is in the insert itself and not only in the
    // action.
    insert_code_template(editor->Editor(), "x");
    EXPECT_EQ(editor->Editor()->text(), "int sum;\nmain() {\n}\n");
}

// The list is a window of its own at the caret, whole on the screen however close to an edge
// the caret is, and the code's caret mark is where the caret stays.
TEST_F(InsertCodeTemplate, ListOpensAtTheCaretInsideTheScreenAndTheCaretGoesToTheMark)
{
    // \x01 marks where the caret goes, and it is not inserted.
    Templates({tpl("w", "while (\x01) {\n}\n")});
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    memo->setCursorPosition(1, 3);
    editor->actShowCodeTemplates->trigger();
    TCodeTemplateList *list = List(editor);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isWindow()) << "not clipped by the memo";
    const QRect screen = memo->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(list->frameGeometry()));
    const long pos = memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QPoint caret = memo->viewport()->mapToGlobal(QPoint(
        int(memo->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)),
        int(memo->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos))));
    EXPECT_EQ(list->geometry().left(), caret.x());
    EXPECT_GT(list->geometry().top(), caret.y()) << "below the caret's line";
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(memo->text(), "int sum;\nmaiwhile () {\n}\nn() {\n}\n");
    int line = 0, index = 0;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    // The insert starts at index 3, and "while (" is 7 characters, so the mark leaves the caret at
    // 3 + 7 = 10.
    EXPECT_EQ(index, 10) << "between the parentheses";
}

// One placement case: the available screen, the caret point and the rectangle the list must take.
struct PlaceRow {
    const char *name;
    QRect screen;
    QPoint caret;
    QRect expected;
};
// A list of 200 x 150 for lines 16 high.
const PlaceRow kPlaces[] = {
    {"BelowTheLine", {0, 0, 1280, 800}, {100, 100}, {100, 116, 200, 150}},
    {"AboveWhenNoRoomBelow", {0, 0, 1280, 800}, {100, 700}, {100, 550, 200, 150}},
    {"LeftWhenPastTheRightEdge", {0, 0, 1280, 800}, {1200, 100}, {1080, 116, 200, 150}},
    {"SecondScreenCorner", {1280, 0, 1024, 768}, {2290, 760}, {2104, 610, 200, 150}},
    {"ScreenSmallerThanTheList", {0, 0, 160, 120}, {50, 50}, {0, 0, 160, 120}},
};

// No GUI fixture is needed, because the placement is a pure function of the screen, the caret, the
// line height and the list size.
class CodeTemplateListPlace : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(CodeTemplateListPlace, StaysWholeOnTheScreen)
{
    const PlaceRow &row = GetParam();
    EXPECT_EQ(code_template_list_place(row.screen, row.caret, 16, QSize(200, 150)), row.expected);
}

// Each case is named after its row.
INSTANTIATE_TEST_SUITE_P(, CodeTemplateListPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the grid's popup -----------------------------------------------------------------------------

class TemplatesPopup : public InsertCodeTemplate {
protected:
    // A right click on the grid's row, as the mouse gives it.
    static void RightClick(TfrmEditProperties &d, int row)
    {
        QWidget *viewport = d.TemplateGrid->viewport();
        // The centre of the row's first cell, in viewport coordinates, which is where a mouse
        // click would land.
        const QPoint at = d.TemplateGrid->visualItemRect(d.TemplateGrid->item(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        // Sent to the viewport, as the mouse sends it, so the grid's own context-menu handling
        // runs.
        QApplication::sendEvent(viewport, &event);
    }
};

TEST_F(TemplatesPopup, HoldsInsertOkConfigureAndCancel)
{
    Templates({tpl("fori")});
    Run([&](TfrmEditProperties &d) {
        const QList<QAction *> items = d.CTPopupMenu->actions();
        ASSERT_EQ(items.size(), 6);
        EXPECT_EQ(items[0]->text(), "&Insert Code");
        EXPECT_EQ(items[1], d.actUpdate);
        EXPECT_EQ(d.actUpdate->text(), "&Ok");
        EXPECT_EQ(d.actUpdate->toolTip(), "Keep configuration changes\nwithout inserting code");
        EXPECT_TRUE(items[2]->isSeparator());
        EXPECT_EQ(items[3]->text(), "C&onfigure");
        ASSERT_NE(items[3]->menu(), nullptr);
        const QList<QAction *> configure = items[3]->menu()->actions();
        ASSERT_EQ(configure.size(), 3);
        EXPECT_EQ(configure[0], d.actAdd);
        EXPECT_EQ(configure[1]->text(), "&Edit Name, Description");
        EXPECT_EQ(configure[2], d.actDelete);
        EXPECT_TRUE(items[4]->isSeparator());
        EXPECT_EQ(items[5]->text(), "Cancel");
        RightClick(d, 0);
        EXPECT_TRUE(d.CTPopupMenu->isVisible());
        EXPECT_EQ(configure[1]->toolTip(), "Edit fori");
        EXPECT_EQ(d.actDelete->toolTip(), "Delete fori");
        EXPECT_FALSE(d.actInsertCode->isEnabled()) << "opened from the Options menu: no editor";
        // The Cancel item closes only the menu. The menu is hidden by hand because the test does
        // not run its event loop.
        items[5]->trigger();
        d.CTPopupMenu->hide();
        EXPECT_TRUE(d.isVisible()) << "Cancel closes only the menu";
        d.reject();
    });
}

// Insert Code keeps the changes as OK does and inserts the template as they left it, at the
// caret of the editor the dialog was opened from, the caret at the mark.
TEST_F(TemplatesPopup, InsertCodePutsTheEditedTemplateAtTheEditorsCaret)
{
    Templates({tpl("fori"), tpl("whilex", "while (x) {\n}\n")});
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    memo->setCursorPosition(2, 0);
    Run([&](TfrmEditProperties &d) {
        Select(d, 1);
        // The edited code puts the mark after x.
        TypeCode(d, QString::fromLatin1("while (x\x01) {\n}\n"));
        // The focus is moved off the memo before the right click, as a mouse would move it.
        d.TemplateGrid->setFocus();
        RightClick(d, 1);
        ASSERT_TRUE(d.CTPopupMenu->isVisible());
        EXPECT_TRUE(d.actInsertCode->isEnabled());
        // Insert Code accepts the dialog, as OK does, and inserts into the editor the dialog was
        // opened from.
        d.actInsertCode->trigger();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(memo->text(), "int sum;\nmain() {\nwhile (x) {\n}\n}\n");
    int line = 0, index = 0;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    // "while (x" is 8 characters, so the mark leaves the caret at index 8 on the inserted line.
    EXPECT_EQ(index, 8);
    // The stored code keeps its mark. Only the inserted text loses it.
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[1].Code, "while (x\x01) {\n}\n") << "kept";
    EXPECT_EQ(OnDisk().Items[1].Code, "while (x\x01) {\n}\n");
    memo->undo();
    EXPECT_EQ(memo->text(), "int sum;\nmain() {\n}\n") << "one undo step";
}

// Ok keeps the changes and inserts nothing; a read-only editor takes no code.
TEST_F(TemplatesPopup, OkKeepsTheChangesWithoutInserting)
{
    Templates({tpl("fori")});
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    Run([&](TfrmEditProperties &d) {
        Select(d, 0);
        TypeCode(d, "changed\n");
        RightClick(d, 0);
        // The menu's Ok accepts the dialog and keeps the typed code, but inserts nothing.
        d.actUpdate->trigger();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(TemplatesSource().CodeTemplates.Items[0].Code, "changed\n");
    EXPECT_EQ(editor->Editor()->text(), "int sum;\nmain() {\n}\n");

    editor->SetReadOnly(true);
    Run([&](TfrmEditProperties &d) {
        RightClick(d, 0);
        EXPECT_FALSE(d.actInsertCode->isEnabled());
        // A disabled action does nothing when triggered, so the dialog stays open.
        d.actInsertCode->trigger();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(editor->Editor()->text(), "int sum;\nmain() {\n}\n");
}

// A fresh installation: the shipped list is the user's at the first start, and Insert Code
// Template offers it in the editors.
TEST_F(InsertCodeTemplate, AFreshInstallOffersTheShippedTemplates)
{
    // The shipped list is copied into the test folder. SetUp removed the user file, so this is a
    // first start.
    fs::copy_file(KX_TEST_DATA "/../../TARGET/resources/kxwd.ctx", m_dir / "kxwd.ctx",
                  fs::copy_options::overwrite_existing);
    TfrmEdit *editor = OpenC();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Read(TTemplatesSource::DefaultPath()), Read((m_dir / "kxwd.ctx").string()))
        << "seeded into the user's file";
    QsciScintilla *memo = editor->Editor();
    memo->setCursorPosition(2, 0);
    editor->actShowCodeTemplates->trigger();
    TCodeTemplateList *list = List(editor);
    ASSERT_NE(list, nullptr);
    // Checked as a lower bound, so more shipped templates do not break the test.
    ASSERT_GE(list->topLevelItemCount(), 14);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "for");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "for loop");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(memo->text(), "int sum;\nmain() {\nfor (; ; ) {\n   \n}\n}\n");
    int line = 0, index = 0;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    // The caret lands at index 5, just after "for (".
    EXPECT_EQ(index, 5);
}

} // namespace
