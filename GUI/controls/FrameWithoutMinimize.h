// FrameWithoutMinimize: a window whose frame offers no minimize and no maximize, under every
// window manager on X. The window asks for its buttons through its flags, which Qt writes as
// Motif hints; most window managers honour those, but Openbox keeps the minimize of any dialog or
// normal window whatever the hints say, and leaves it out only for the types of windows that
// stand beside their main window (a torn-off toolbar or menu). Called by a window as it is being
// shown, before the window manager takes it: elsewhere (offscreen, Wayland, another window
// manager) it leaves the window as Qt made it.
#pragma once

class QWidget;

// Under Openbox, names the window a toolbar of its main window (it keeps its title bar, its
// close button and its modality); does nothing on other platforms and window managers.
void KeepFrameWithoutMinimize(QWidget &window);
