// frmKXDockable: `TfrmDockable`, the base of every dockable debug window (messages, watches,
// stdio, disassembly, stack, registers, trace, memory dump). The form is a widget that lives in
// one of two hosts of the main window: a sub-window of its workspace (an MDI child, freed when
// it closes) or a dock widget (floating, or docked into the main window's dock areas; hidden
// when it closes). The base keeps the window's placement for both, loads it from the settings
// store when the window is made and saves it when the window goes (`LoadDockState`,
// `SaveDockState`), restores it whenever the window is shown, and decides where a window
// dragged over another one docks.
// The main window keeps the list of live dockable windows; the windows add and remove
// themselves.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/guiEnvironment.h"

class QDockWidget;
class QMdiSubWindow;
class QRubberBand;
class TfrmMainWindow;

// Where a window dropped on another one goes, as alignment codes.
enum class DockAlign : uint8_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Client = 5 };

// A rectangle as left, top, right, bottom (right and bottom exclusive).
struct DockRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const DockRect &) const = default;
};

struct DockZone {
    DockAlign align = DockAlign::None;
    DockRect rect; // in the site's client coordinates; empty for None
};

// The zone of a point (x, y) in a client area of width w and height h (integer division), the
// first test rectangle holding the point wins:
//   (0, 0, w/5, h)                    left    -> (0, 0, w/2, h)
//   (w/5, 0, 4(w/5), h/5)             top     -> (0, 0, w, h/2)
//   (4(w/5), 0, w, h)                 right   -> (w/2, 0, w, h)
//   (w/5, 4(h/5), 4(w/5), h)          bottom  -> (0, h/2, w, h)
//   (w/5, h/5, 4(w/5), 4(h/5))        centre  -> the test rectangle itself
// A point outside the client area (a negative coordinate included) has no zone.
DockZone dock_zone(int w, int h, int x, int y);

// The default layout of the debug windows over an area (the main window's workspace): the
// editors keep the left part of the upper band, the disassembly sits beside them, the
// registers, the stack and the memory dump share the right column, and the messages, stdio,
// watches and trace windows the lower band under the editors. No two slots overlap and none
// covers the editors' part. `section` is the window's settings section ("Stdio Window", ...);
// an unknown one gets the lower band's last slot.
QRect default_debug_slot(const std::string &section, const QRect &area);
// The disassembly's slot is never narrower than this, where the area has the room: its
// address, code, instruction with its widest operands and cycles in the usual monospaced face,
// with its frame and scroll bar.
inline constexpr int kDisassemblyLeastWidth = 470;
QRect default_editor_area(const QRect &area);
// A stored placement is kept when it has a size, is no larger than the area and shows enough
// of itself in the area to be taken by its title bar (it is then moved wholly into the area,
// `fit_within`); else the window is laid out anew.
bool placement_usable(const QRect &bounds, const QRect &area);
// The bounds moved, and cut to the area where larger, so that they lie wholly inside it: a
// stored place from a larger screen is shown whole. Empty bounds or an empty area stay as
// they are.
QRect fit_within(const QRect &bounds, const QRect &area);
// Where a window's client area goes so that its whole frame (`frame` around it: the title bar
// and the borders) lies inside `area`, moved and cut as little as that takes. A window placed
// by its client area keeps its title bar on the screen this way, also before it has a frame.
QRect client_place_within(const QRect &client, const QMargins &frame, const QRect &area);
// Where a window of `size` (cut to the area where larger) stands wholly inside `area` and
// covers least of the `others`: the sum of the parts of each it covers is the smallest, so a
// place over windows that already cover one another costs more. Of equal places the one
// nearest `preferred` (its top-left corner; by the sum of the distances across and down).
QRect least_covering_place(QSize size, const QRect &area, const std::vector<QRect> &others,
                           const QPoint &preferred);
// Where the icons of the minimized workspace windows go (`icons`: their sizes, in the
// workspace's order), each wholly in `area` and over none of the `shown` windows nor an icon
// placed before it: as low as such a place is, and of those the leftmost. So the icons line
// the bottom edge while nothing stands there, and else fill the lowest free strip (above the
// windows along the bottom, in the room a minimized window left) from the left. An icon with
// no free place goes where it covers least, of such places again the lowest, then leftmost.
std::vector<QRect> icon_places(const std::vector<QSize> &icons, const QRect &area,
                               const std::vector<QRect> &shown);

class TfrmDockable : public QWidget, public TDockableWindowHost {
    Q_OBJECT
public:
    enum class CloseAction { Hide, Free };

    // The window named `name` (its component name), with the bounds of its form as the
    // placement's defaults; in the workspace when `as_child`, else floating in a dock widget
    // that may dock when `dockable`. Joins the main window's list and loads its placement; a
    // placement saved "Visible" shows it: once the making is done (the derived window whole)
    // when the main window has been shown, else at the main window's first show.
    TfrmDockable(TfrmMainWindow *main, const QString &name, bool as_child, bool dockable,
                 const QRect &bounds);
    // Leaves the list, saves the placement ("Visible" when the window was up: shown and not
    // closed since) and takes its host along.
    ~TfrmDockable() override;

    TfrmMainWindow *MainWindow() const { return m_main; }
    QMdiSubWindow *SubWindow() const;
    QDockWidget *DockWidget() const;
    QWidget *Host() const { return m_host; }
    bool IsMdiChild() const { return SubWindow() != nullptr; }
    bool IsFloating() const;
    bool IsShown() const;
    // Shown as an icon (in the workspace) or minimized by the window system (floating).
    bool IsMinimized() const { return m_host && m_host->isMinimized(); }
    void ShowWindow() override;
    void BringToFront();
    // In front of the other windows, shown normal, but the active window and the focus stay
    // where they are.
    void RaiseWithoutFocus();
    // As the user's close: the placement is saved, then the window is freed or hidden.
    void CloseWindow();
    // Closed and freed, its deletion waiting for the event loop: it is no longer a window of
    // the workspace, and whoever wants one makes a new one.
    bool Freed() const { return m_freed; }
    void SetCaption(const QString &caption);

    // The placement: an MDI child saves its normal bounds and window state and marks itself a
    // child; a floating window saves its bounds and is no child; a docked one saves nothing.
    virtual void SavePosition();
    // An MDI child takes its child bounds and then its window state; a floating window takes
    // its floating bounds; a docked one keeps its place.
    virtual void RestorePosition();
    // The width the window needs to show all its columns at its font (0: any); the first
    // placement of a window (no stored place) is at least as wide, as far as the area goes.
    virtual int ColumnsWidth() const { return 0; }
    // A kind of window open more than once (the memory dumps): a new one opened while another
    // of its kind is up opens where it covers least of the other windows, as wide as its
    // columns, wholly in the workspace (floating: on the screen). The first takes its slot.
    virtual bool OpensMoreThanOnce() const { return false; }
    // Each time the IDE shows the window: it counts as up until it is closed, and takes its
    // placement (its stored bounds and window state).
    void FormShow();
    // The IDE asked for the window to show and its host's show has not come yet: a show event
    // now is that show (and not one the platform raises, as for a window restored).
    bool ShowAsked() const { return m_show_asked; }
    void ShowDone() { m_show_asked = false; }
    // Edit > Copy while the window is the active one: whether it has a selection to copy, and
    // its own Copy of that selection. A window without a selection of its own copies nothing.
    virtual bool CanCopySelection() const { return false; }
    virtual void CopySelectionToClipboard() {}
    // Asked before the window closes: false keeps it open (a window busy with the target).
    virtual bool FormCloseQuery() { return true; }
    // When it closes: no longer up; the placement is saved; a child is freed, any other hidden.
    virtual CloseAction FormClose();
    // `source` dragged over this window at (x, y) of its client area: accepted when it is a
    // dockable window; the zone found (if any) comes back in `zone` with its rectangle in
    // screen coordinates, and both windows save their placement.
    bool FormDockOver(TfrmDockable *source, int x, int y, DockZone &zone);
    // Drops `source` on this window at (x, y): split beside it by the zone, or tabbed with it
    // in the centre. Both must live in dock widgets and `source` must be allowed to dock.
    bool DockOnto(TfrmDockable *source, int x, int y);

    // TDockableWindowHost: the component name, the placement, whether the main window was
    // shown.
    std::string Name() const override { return objectName().toStdString(); }
    TDockPlacement &Placement() override { return m_placement; }
    const TDockPlacement &Placement() const { return m_placement; }
    bool MainWindowShown() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TDockableSubWindow;
    friend class TDockableDock;

    void HostGone() { m_host_gone = true; }
    // Shows the host as the IDE's show, which places the window.
    void ShowHost();
    bool CloseLater();
    void MarkFreed() { m_freed = true; }
    // The host moved or was sized while up: the place the window comes back to (also after a
    // close, a reload or a restart) is the one the user gave it.
    void NoteNormalBounds(const QRect &bounds);
    void NoteFloatingBounds();
    TfrmDockable *SiteUnderCursor() const;
    int FirstHostWidth() const;
    void GiveBackSlot(const QRect &slot, const QRect &area);
    QRect FreeArea(const QRect &area) const;
    bool OtherOfItsKindShown() const;
    bool NewBesideItsKind() const;
    QSize SizeBesideItsKind(QSize size, const QRect &area) const;
    // The other windows a new one could cover, in the coordinates of its own host's area.
    std::vector<QRect> OtherWindowBounds() const;

    QPointer<TfrmMainWindow> m_main;
    QRect m_first_bounds; // the bounds it was made with
    QWidget *m_host = nullptr;
    bool m_host_gone = false;
    bool m_freed = false;
    bool m_closing_by_program = false;
    TDockPlacement m_placement;
    QRect m_normal_bounds;
    bool m_restoring = false;
    bool m_show_asked = false;
    bool m_constructing = false;
    // A placement of the window was stored (or the default layout placed it this session).
    bool m_placed = false;
    // It has been shown: a window shown again keeps its place.
    bool m_shown_once = false;
    // A drag in progress over another window.
    QPointer<TfrmDockable> m_drag_site;
    QRubberBand *m_drag_band = nullptr;
};
