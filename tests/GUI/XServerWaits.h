// Waits of the tests under X for what the window manager and the server do in their own time.
#pragma once

#include <QImage>

class QScreen;
class QWidget;

// Waits until the window manager has framed the window and shown it: the window exposed, its
// WM_STATE Normal, its frame's extents named (_NET_FRAME_EXTENTS) and the top of Qt's frame
// geometry the one they give. False when that has not come within `ms` (a bound a loaded machine meets).
bool x_wait_framed(QWidget *window, int ms = 60000);
// The screen's picture once the program's shown windows are drawn: each exposed window painted
// again, then pictures taken until two running are alike (a window manager draws frames from
// another process). After `ms` the last picture is given as it is.
QImage x_screen_drawn(QScreen *screen, int ms = 60000);
