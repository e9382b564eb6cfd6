// frmKXAdvCompilerOpt: the Advanced Compiler Options dialog.
#include "frmKXAdvCompilerOpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CC_MISC.h"
#include "settings/guiEnvOptions.h"
#include "shell/guiHosts.h"
#include "core/guiInterface.h"
#include "settings/guiKXPreferences.h"
#include "guiOptionsHost.h"
#include "settings/guiProjects.h"

namespace {


// Each "..." button starts disabled. set_path_in_use enables it only while its "Use" box is
// checked.
QPushButton *browse_button(QWidget *parent, const char *name)
{
    // No auto-default: Enter in a path field then reaches OK and does not open the file chooser.
    QPushButton *b = named_control<QPushButton>(parent, name, "...");
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

// A path control in use takes the window colour and, as an edit, may be typed into; out of use
// it takes the inactive-border colour and is read-only.
void set_path_in_use(QWidget *path, QPushButton *browse, bool on)
{
    // Disabling the control and colouring its Base role are separate steps. The colour comes from
    // the style's standard palette, so it does not depend on any palette set on the widget before.
    path->setEnabled(on);
    browse->setEnabled(on);
    QPalette palette = path->palette();
    palette.setColor(QPalette::Base, on ? path->style()->standardPalette().color(QPalette::Base)
                                        : path->style()->standardPalette().color(QPalette::Button));
    path->setPalette(palette);
    // Only line edits become read-only; the editable combo box of the default source is just
    // disabled.
    if (auto *edit = qobject_cast<QLineEdit *>(path))
        edit->setReadOnly(!on);
}

// A "Use" row of a group: the box, the path control, the "..." button.
void use_row(QGroupBox *box, QWidget *use, QWidget *path, QWidget *browse)
{
    // The layout is installed on the group box, which then owns it, so the row needs no further
    // parent.
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(use);
    layout->addWidget(path, 1);
    layout->addWidget(browse);
}

// Runs the shared open-file dialog from the remembered folder; the chosen path (the folder then
// remembered), or nothing when the user cancelled.
std::string browse(const char *filter, const char *title, std::string &folder)
{
    // `folder` is a reference to a preference field. A successful choice writes the chosen file's
    // folder back into it, so the next browse of the same kind starts there.
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = title;
    request.directory = user_dialog_folder(folder);
    request.filter = filter;
    request.must_exist = true;
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    // An empty file name counts as a cancel, so callers can test the result with empty().
    if (!dialog->Execute() || dialog->FileName().empty())
        return {};
    const std::string chosen = dialog->FileName();
    // The separators are normalised first, so parent_path also finds the folder of a name written
    // with "\". For example, "C:\bios\my.c" is remembered as the folder of that file.
    folder = std::filesystem::path(normalize_separators(chosen)).parent_path().string();
    return chosen;
}

} // namespace

TfrmAdvCompilerOpt::TfrmAdvCompilerOpt(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmAdvCompilerOpt");
    setWindowTitle("Advanced Compiler Options");

    gbxDefaultSource = named_control<QGroupBox>(this, "gbxDefaultSource", " Default &Project Source File ");
    chkDefaultSource = named_control<QCheckBox>(gbxDefaultSource, "chkDefaultSource", "Use");
    cboDefaultSource = named_control<QComboBox>(gbxDefaultSource, "cboDefaultSource");
    cboDefaultSource->setEditable(true);
    cboDefaultSource->setInsertPolicy(QComboBox::NoInsert);
    btnDefaultSource = browse_button(gbxDefaultSource, "btnDefaultSource");
    use_row(gbxDefaultSource, chkDefaultSource, cboDefaultSource, btnDefaultSource);

    gbxUserBIOS = named_control<QGroupBox>(this, "gbxUserBIOS", " &User Defined BIOS File ");
    chkUseUserBIOS = named_control<QCheckBox>(gbxUserBIOS, "chkUseUserBIOS", "Use");
    edtUserBIOSPath = named_control<QLineEdit>(gbxUserBIOS, "edtUserBIOSPath");
    btnUserBIOS = browse_button(gbxUserBIOS, "btnUserBIOS");
    use_row(gbxUserBIOS, chkUseUserBIOS, edtUserBIOSPath, btnUserBIOS);

    GroupBox1 = named_control<QGroupBox>(this, "GroupBox1", " User &Defined Lib Directory File ");
    chkUseUserLib = named_control<QCheckBox>(GroupBox1, "chkUseUserLib", "Use");
    edtUserLibPath = named_control<QLineEdit>(GroupBox1, "edtUserLibPath");
    btnUserLib = browse_button(GroupBox1, "btnUserLib");
    use_row(GroupBox1, chkUseUserLib, edtUserLibPath, btnUserLib);
    // All three paths start out of use. A box that loads checked emits toggled and enables its row
    // through the connections made below. A box that loads unchecked emits nothing and so must
    // already be disabled here.
    set_path_in_use(cboDefaultSource, btnDefaultSource, false);
    set_path_in_use(edtUserBIOSPath, btnUserBIOS, false);
    set_path_in_use(edtUserLibPath, btnUserLib, false);

    gbxWatchCode = named_control<QGroupBox>(this, "gbxWatchCode", " W&atch Code ");
    rdbAllowAllWatches = named_control<QRadioButton>(gbxWatchCode, "rdbAllowAllWatches",
                                                 "Allow any expressions in watch expressions");
    rdbRestrictWatches = named_control<QRadioButton>(
        gbxWatchCode, "rdbRestrictWatches", "Restrict watch expressions (May save root code space)");
    auto *watch = new QVBoxLayout(gbxWatchCode);
    watch->addWidget(rdbAllowAllWatches);
    watch->addWidget(rdbRestrictWatches);

    GroupBox4 = named_control<QGroupBox>(this, "GroupBox4", " Debu&g Instructions and BIOS Inclusion ");
    chkIncludeBIOS = named_control<QCheckBox>(GroupBox4, "chkIncludeBIOS", "Include BIOS");
    chkIncludeRST28 = named_control<QCheckBox>(GroupBox4, "chkIncludeRST28", "Include RST 28 instructions");
    auto *debug = new QVBoxLayout(GroupBox4);
    debug->addWidget(chkIncludeBIOS);
    debug->addWidget(chkIncludeRST28);

    btnOK = named_control<QPushButton>(this, "btnOK", "&OK");
    btnOK->setDefault(true);
    btnCancel = named_control<QPushButton>(this, "btnCancel", "&Cancel");
    btnCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {gbxDefaultSource, gbxUserBIOS, GroupBox1, gbxWatchCode, GroupBox4})
        layout->addWidget(w);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // toggled, not clicked, is connected, so the checks set while loading also bring each path
    // control into or out of use.
    connect(chkUseUserBIOS, &QCheckBox::toggled, this,
            [this] { guarded([&] { chkUseUserBIOSClick(); }); });
    connect(chkUseUserLib, &QCheckBox::toggled, this,
            [this] { guarded([&] { chkUseUserLibClick(); }); });
    connect(chkDefaultSource, &QCheckBox::toggled, this,
            [this] { guarded([&] { chkDefaultSourceClick(); }); });
    connect(btnUserBIOS, &QPushButton::clicked, this,
            [this] { guarded([&] { btnUserBIOSClick(); }); });
    connect(btnUserLib, &QPushButton::clicked, this,
            [this] { guarded([&] { btnUserLibClick(); }); });
    connect(btnDefaultSource, &QPushButton::clicked, this,
            [this] { guarded([&] { btnDefaultSourceClick(); }); });

    // Loading: the stored default source file and every open file once each, sorted.
    const TIdePreferences &p = IdePreferences();
    // The stored default is added to the open files, then sort and unique leave each name once.
    // For example, if the default is also open, it is listed a single time.
    std::vector<std::string> sources = options_shell().OpenFileNames();
    if (!p.default_source_file.empty())
        sources.push_back(p.default_source_file);
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    for (const std::string &source : sources)
        cboDefaultSource->addItem(qpath(source));
    // findText gives -1 for a stored name that is not listed (an empty one, for example), which
    // selects nothing. setEditText then shows the stored text exactly in every case; without it,
    // setting the index could replace the edit text.
    cboDefaultSource->setCurrentIndex(cboDefaultSource->findText(qpath(p.default_source_file)));
    cboDefaultSource->setEditText(qpath(p.default_source_file));
    chkUseUserBIOS->setChecked(p.use_bios_file);
    chkUseUserLib->setChecked(p.use_lib_file);
    chkDefaultSource->setChecked(p.use_default_source_file);
    edtUserBIOSPath->setText(qpath(p.bios_file_name));
    edtUserLibPath->setText(qpath(p.lib_file_name));
    // Both radios are set, so the pair always agrees with the stored flag whatever state they had
    // before.
    rdbAllowAllWatches->setChecked(!p.restrict_watch_expressions);
    rdbRestrictWatches->setChecked(p.restrict_watch_expressions);
    chkIncludeRST28->setChecked(p.include_rst28);
    chkIncludeBIOS->setChecked(p.include_bios);
}

void TfrmAdvCompilerOpt::chkUseUserBIOSClick()
{
    set_path_in_use(edtUserBIOSPath, btnUserBIOS, chkUseUserBIOS->isChecked());
}

void TfrmAdvCompilerOpt::chkUseUserLibClick()
{
    set_path_in_use(edtUserLibPath, btnUserLib, chkUseUserLib->isChecked());
}

void TfrmAdvCompilerOpt::chkDefaultSourceClick()
{
    set_path_in_use(cboDefaultSource, btnDefaultSource, chkDefaultSource->isChecked());
}

void TfrmAdvCompilerOpt::btnUserBIOSClick()
{
    const std::string chosen = browse("BIOS files (*.c)|*.c", "Choose a BIOS to compile",
                                      IdePreferences().adv_bios_dir);
    if (!chosen.empty())
        edtUserBIOSPath->setText(qpath(chosen));
}

void TfrmAdvCompilerOpt::btnUserLibClick()
{
    const std::string chosen = browse("Library Directory files (*.dir)|*.dir",
                                      "Choose a Library Directory file",
                                      IdePreferences().adv_lib_dir);
    if (!chosen.empty())
        edtUserLibPath->setText(qpath(chosen));
}

void TfrmAdvCompilerOpt::btnDefaultSourceClick()
{
    const std::string chosen =
        browse("Source files (*.c)|*.c", "Choose a source file to set as project default",
               IdePreferences().adv_source_dir);
    if (chosen.empty())
        return;
    // The match is exact and case-sensitive, so a file already listed is not added a second time.
    // A name differing only in case becomes its own entry.
    if (cboDefaultSource->findText(qpath(chosen), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cboDefaultSource->addItem(qpath(chosen));
    cboDefaultSource->setEditText(qpath(chosen));
}

// A relative name is looked for in the program directory; the current folder stays as it is.
bool TfrmAdvCompilerOpt::FormCloseQuery()
{
    // Only the BIOS and library paths are checked; the default source file is stored as typed.
    const struct {
        QCheckBox *use;
        QLineEdit *path;
        const char *refusal;
    } kChecks[] = {
        {chkUseUserBIOS, edtUserBIOSPath, "Invalid User BIOS filename"},
        {chkUseUserLib, edtUserLibPath, "Invalid Library Directory filename"},
    };
    for (const auto &check : kChecks) {
        // An unchecked box skips its path whatever the field holds, so a stale path under a
        // cleared box never blocks the close.
        if (!check.use->isChecked() || names_program_file(spath(check.path->text())))
            continue;
        // The first failing row stops the check: its message is shown, its field takes the focus,
        // and the dialog stays open.
        ShowAppMessageBox(check.refusal, GetResString(kMsgErrorCaption), kMbOk | kMbIconError);
        check.path->setFocus();
        return false;
    }
    return true;
}

void TfrmAdvCompilerOpt::FormClose(int result)
{
    // A rejected dialog writes nothing back, so every change made in the controls is dropped.
    if (result != QDialog::Accepted)
        return;
    TIdePreferences &p = IdePreferences();
    p.use_lib_file = chkUseUserLib->isChecked();
    p.use_bios_file = chkUseUserBIOS->isChecked();
    p.use_default_source_file = chkDefaultSource->isChecked();
    p.restrict_watch_expressions = rdbRestrictWatches->isChecked();
    // The path texts are stored even when their Use box is clear, so a path typed earlier survives
    // being switched off.
    p.lib_file_name = spath(edtUserLibPath->text());
    p.bios_file_name = spath(edtUserBIOSPath->text());
    p.default_source_file = spath(cboDefaultSource->currentText());
    p.include_rst28 = chkIncludeRST28->isChecked();
    p.include_bios = chkIncludeBIOS->isChecked();
    // Each project write runs guarded, so a failure there does not stop the compiler settings from
    // being updated.
    if (gProject)
        guarded([] { gProject->WriteIncludeBIOS(); });
    TOptionsCompiler &compiler = options_compiler();
    // The compiler takes the files that the preferences now select, through libraries_file_in_use
    // and bios_file_in_use, not the raw field texts.
    compiler.SetLibrariesFile(libraries_file_in_use(p));
    compiler.SetBiosFile(bios_file_in_use(p));
    if (gProject)
        guarded([] { gProject->WriteIncludeRST(); });
}

void TfrmAdvCompilerOpt::done(int result)
{
    // option_dialog_closes is given the check and the store as callbacks. Only when it returns
    // true does the dialog really close, so a refused check keeps it open with the preferences
    // untouched.
    if (option_dialog_closes(result, [this] { return FormCloseQuery(); },
                             [this](int r) { FormClose(r); }))
        QDialog::done(result);
}
