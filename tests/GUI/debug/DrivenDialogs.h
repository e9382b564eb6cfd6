// DrivenDialogs: the main window's side of the option dialogs in the board sessions. A modal
// dialog is shown and driven as the user would (`drive`), then given what it ended with, as
// exec() would; the run state and the trace window are the IDE's own.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "debug/guiDebugWindows.h"
#include "options/guiOptionsHost.h"
#include "shell/frmKXMain.h"

class DrivenDialogs : public TOptionsShell {
public:
    std::function<void(QDialog &)> drive;
    int RunState() override { return frmMainWindow ? frmMainWindow->RunState() : 0; }
    bool TraceWindowExists() override { return debug_windows().Exists(DebugWindow::Trace); }
    void ShowHelpContext(QWidget *, uint32_t) override {}
    std::vector<std::string> OpenFileNames() override { return {}; }
    void CloseConnection() override {}
    void RefreshConnectionPanel() override {}
    int ExecModal(QDialog &dialog) override
    {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (drive)
            drive(dialog);
        if (!dialog.isVisible())
            return dialog.result();
        dialog.hide();
        return QDialog::Rejected;
    }
};
