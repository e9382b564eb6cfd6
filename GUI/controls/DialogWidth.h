// DialogWidth: every dialog of the program opens wide enough for its caption. Layouts size a
// dialog for its controls only, so a short prompt under a long caption ("Enter new value for
// BC") left the caption cut on the title bar. The main window installs the filter once; it
// widens a dialog (never narrows it, never past its maximum width) each time it is shown.
#pragma once

class QWidget;

// The width a window needs for its caption on a title bar: the caption in the title bar's bold
// face, with room for the window icon and the title bar's buttons.
int CaptionWidth(const QWidget &window);
// Widens a top-level dialog to its caption's width when it is narrower.
void FitDialogToCaption(QWidget &dialog);
// Makes every dialog the application shows fit its caption (idempotent).
void InstallDialogWidthFilter();
