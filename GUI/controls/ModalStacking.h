// ModalStacking: a modal dialog is the window the user must answer, so it is never hidden.
// Windows that stay on top (the function description) would otherwise cover a modal dialog the
// IDE opens later, and the user, unable to reach it, sees a program that no longer answers. The
// main window installs one application-wide filter; each time a modal window is shown while a
// window of ours stays on top, the modal one stays on top as well and is raised above it. The
// dialog gives the hint up again when it is next shown with no such window about.
#pragma once

class QWidget;

// Puts a modal window that is being shown above every window of the IDE (idempotent per show).
void StackModalOnTop(QWidget &window);
// Makes every modal window the application shows come up above the others (idempotent).
void InstallModalStackingFilter();
