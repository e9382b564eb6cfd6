// DialogWidth: every dialog of the program opens wide enough for its caption and no larger than
// its screen. Layouts size a dialog for its controls only, so a short prompt under a long
// caption ("Enter new value for BC") left the caption cut on the title bar, and a dialog of many
// controls could reach below a laptop's screen with its buttons. The main window installs the
// filter once; each time a dialog is shown it widens it to its caption (never past its maximum
// width), then makes it no larger than the screen's free area (never below its minimum size:
// a dialog of many controls scrolls its pages, `ScrollTabPages`) and moves it onto that area.
#pragma once

#include <QMargins>

class QFont;
class QRect;
class QString;
class QTabWidget;
class QWidget;

// The width a window needs for its caption on a title bar: the caption in the title bar's bold
// face, with room for the window icon and the title bar's buttons.
int CaptionWidth(const QWidget &window);
// Widens a top-level dialog to its caption's width when it is narrower.
void FitDialogToCaption(QWidget &dialog);
// The parts of a top-level window's frame around its client area: the window system's where
// it has framed the window, else a title bar and borders of a usual size (none for a frameless
// window). Known before the window is first shown, so a place can be reckoned for the frame.
QMargins WindowFrameMargins(const QWidget &window);
// A window's frame made no larger than the free area of its screen (the title bar and the
// borders counted) and moved wholly onto it.
void FitWindowToScreen(QWidget &window);
// The free area of the window's screen (its primary screen while it has none).
QRect ScreenArea(const QWidget &window);
// Each page of a tab control scrolls its own fields (in a scroll area named after the page
// plus "Scroll"), as wide as they need and as high as the page has room: the tabs above the
// pages and the dialog's buttons below never scroll out of sight.
void ScrollTabPages(QTabWidget *pages);
// `text` in lines no wider than `width` pixels in `font`: a line too wide is broken after the
// last path separator or blank that leaves it at least half full, else where it reaches the
// width (a path is one word to a tip's wrapping, which would leave it wider than the screen).
QString WrapToWidth(const QString &text, const QFont &font, int width);
// Makes every dialog the application shows fit its caption and its screen, and every other
// window it shows (not menus, tips and pop-ups) lie wholly on its screen; a plain tip too wide
// for its screen shows in lines that fit it (idempotent).
void InstallDialogWidthFilter();
