// frmKXDockable: the dockable window base, its two hosts and the dock zones.
#include "frmKXDockable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRubberBand>
#include <QScreen>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "controls/DialogWidth.h"
#include "frmKXMain.h"
#include "guiHosts.h"
#include "guiOwnKeys.h"

DockZone dock_zone(int w, int h, int x, int y)
{
    const int w5 = w / 5, h5 = h / 5;
    struct Row {
        DockRect test;
        DockAlign align;
        DockRect shown;
    };
    const std::array<Row, 5> rows = {{
        {{0, 0, w5, h}, DockAlign::Left, {0, 0, w / 2, h}},
        {{w5, 0, 4 * w5, h5}, DockAlign::Top, {0, 0, w, h / 2}},
        {{4 * w5, 0, w, h}, DockAlign::Right, {w / 2, 0, w, h}},
        {{w5, 4 * h5, 4 * w5, h}, DockAlign::Bottom, {0, h / 2, w, h}},
        {{w5, h5, 4 * w5, 4 * h5}, DockAlign::Client, {w5, h5, 4 * w5, 4 * h5}},
    }};
    for (const Row &row : rows)
        if (row.test.Contains(x, y))
            return {row.align, row.shown};
    return {};
}

// ---- the default layout ----------------------------------------------------------------------

namespace {

// Edges of the layout in thousandths of the area. The editors keep the upper left; the
// disassembly, the registers and the stack stand beside them; the memory dump has the lower right
// corner, as tall as the lower band. Left of it two rows: the messages and the watches, then the
// trace and the stdio. The windows with columns (messages, watches, trace, memory dump) have the
// widest slots of their rows, so on a screen of 1600 pixels each shows its columns (a dump its
// whole line, the characters too) beside its neighbours.
constexpr int kEditorRight = 500, kMiddleRight = 740, kUpperBottom = 560, kLowerMiddle = 780,
              kLowerRight = 670, kMessagesRight = 325;

struct Slot {
    const char *section;
    int left, top, right, bottom; // thousandths
};

constexpr std::array<Slot, 8> kSlots = {{
    {"Assembly Window", kEditorRight, 0, kMiddleRight, kUpperBottom},
    {"Register Window", kMiddleRight, 0, 1000, 280},
    {"Stack Window", kMiddleRight, 280, 1000, kUpperBottom},
    {"Message Window", 0, kUpperBottom, kMessagesRight, kLowerMiddle},
    {"Watch Window", kMessagesRight, kUpperBottom, kLowerRight, kLowerMiddle},
    {"Trace Window", 0, kLowerMiddle, 460, 1000},
    {"Stdio Window", 460, kLowerMiddle, kLowerRight, 1000},
    {"Dump Window", kLowerRight, kUpperBottom, 1000, 1000},
}};

QRect scaled(const QRect &area, int left, int top, int right, int bottom)
{
    const auto x = [&](int f) {
        return area.left() + static_cast<int>(int64_t(area.width()) * f / 1000);
    };
    const auto y = [&](int f) {
        return area.top() + static_cast<int>(int64_t(area.height()) * f / 1000);
    };
    // Right and bottom exclusive: neighbouring slots share no pixel.
    return QRect(QPoint(x(left), y(top)), QPoint(x(right) - 1, y(bottom) - 1));
}

// The first pixel right of the editors' part. The middle column (the disassembly) keeps
// `kDisassemblyLeastWidth` pixels where the area has them: the editors give up the room, down
// to the messages' width below them (at 1366 pixels a quarter of the width cut the operands
// off).
int editors_end(const QRect &area)
{
    const int middle_right = scaled(area, kMiddleRight, 0, 1000, 1000).left();
    const int half = scaled(area, kEditorRight, 0, 1000, 1000).left();
    const int least = scaled(area, kMessagesRight, 0, 1000, 1000).left();
    return std::max(least, std::min(half, middle_right - kDisassemblyLeastWidth));
}

} // namespace

QRect default_debug_slot(const std::string &section, const QRect &area)
{
    const Slot *slot = &kSlots.back();
    for (const Slot &s : kSlots)
        if (section == s.section)
            slot = &s;
    QRect bounds = scaled(area, slot->left, slot->top, slot->right, slot->bottom);
    if (slot->left == kEditorRight)
        bounds.setLeft(editors_end(area));
    return bounds;
}

QRect default_editor_area(const QRect &area)
{
    QRect bounds = scaled(area, 0, 0, kEditorRight, kUpperBottom);
    bounds.setRight(editors_end(area) - 1);
    return bounds;
}

bool placement_usable(const QRect &bounds, const QRect &area)
{
    if (bounds.width() <= 0 || bounds.height() <= 0 || area.isEmpty())
        return false;
    if (bounds.width() > area.width() || bounds.height() > area.height())
        return false;
    const QRect seen = bounds.intersected(area);
    return bounds.top() >= area.top() && seen.width() >= std::min(bounds.width(), 64) &&
           seen.height() >= std::min(bounds.height(), 24);
}

QRect fit_within(const QRect &bounds, const QRect &area)
{
    if (bounds.isEmpty() || area.isEmpty())
        return bounds;
    const QSize size = bounds.size().boundedTo(area.size());
    const int x = std::clamp(bounds.left(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(bounds.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QRect client_place_within(const QRect &client, const QMargins &frame, const QRect &area)
{
    if (client.isEmpty() || area.isEmpty())
        return client;
    return fit_within(client.marginsAdded(frame), area).marginsRemoved(frame);
}

// The sum of the parts of each of the others the place covers.
static int64_t covered_area(const QRect &place, const std::vector<QRect> &others)
{
    int64_t sum = 0;
    for (const QRect &o : others) {
        const QRect covered = place.intersected(o);
        if (!covered.isEmpty())
            sum += int64_t(covered.width()) * covered.height();
    }
    return sum;
}

QRect least_covering_place(QSize size, const QRect &area, const std::vector<QRect> &others,
                           const QPoint &preferred)
{
    size = size.boundedTo(area.size());
    const int w = size.width(), h = size.height();
    const int min_x = area.left(), max_x = area.right() - w + 1;
    const int min_y = area.top(), max_y = area.bottom() - h + 1;
    // How much of one other window a window at x covers across (or at y down) grows, stays and
    // shrinks in straight stretches whose ends are where an edge of the one meets an edge of
    // the other. Between such ends across and down the covered sum is bilinear, so its least
    // is at one of them (or at the area's edges); the preferred place is tried too, so that
    // of equal places the nearest to it can win.
    std::vector<int> xs = {min_x, max_x, std::clamp(preferred.x(), min_x, max_x)};
    std::vector<int> ys = {min_y, max_y, std::clamp(preferred.y(), min_y, max_y)};
    for (const QRect &o : others) {
        for (int x : {o.left() - w, o.left(), o.right() + 1 - w, o.right() + 1})
            xs.push_back(std::clamp(x, min_x, max_x));
        for (int y : {o.top() - h, o.top(), o.bottom() + 1 - h, o.bottom() + 1})
            ys.push_back(std::clamp(y, min_y, max_y));
    }
    for (std::vector<int> *v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    QRect best;
    int64_t best_cost = -1, best_distance = 0;
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place(x, y, w, h);
            const int64_t cost = covered_area(place, others);
            const int64_t distance =
                std::abs(int64_t(x) - preferred.x()) + std::abs(int64_t(y) - preferred.y());
            if (best_cost < 0 || cost < best_cost ||
                (cost == best_cost && distance < best_distance)) {
                best = place;
                best_cost = cost;
                best_distance = distance;
            }
        }
    return best;
}

std::vector<QRect> icon_places(const std::vector<QSize> &icons, const QRect &area,
                               const std::vector<QRect> &shown)
{
    std::vector<QRect> places;
    std::vector<QRect> taken = shown;
    for (QSize size : icons) {
        size = size.boundedTo(area.size());
        const int w = size.width(), h = size.height();
        const int min_x = area.left(), max_x = area.right() - w + 1;
        const int min_y = area.top(), max_y = area.bottom() - h + 1;
        // The lowest free place is held up by the area's bottom edge or by the top of what
        // stands under it, and kept from going further left by the area's left edge or by the
        // right edge of what stands beside it. Where none is free, the least covered sum
        // changes its course only where an edge of the icon meets an edge of another (see
        // least_covering_place): the lowest, leftmost of the places covering least is at such
        // a meeting too.
        std::vector<int> xs = {min_x, max_x}, ys = {min_y, max_y};
        for (const QRect &o : taken) {
            for (int x : {o.left() - w, o.left(), o.right() + 1 - w, o.right() + 1})
                xs.push_back(std::clamp(x, min_x, max_x));
            for (int y : {o.top() - h, o.top(), o.bottom() + 1 - h, o.bottom() + 1})
                ys.push_back(std::clamp(y, min_y, max_y));
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        std::sort(ys.begin(), ys.end(), std::greater<>());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        QRect best;
        int64_t best_cost = -1;
        for (auto y = ys.begin(); y != ys.end() && best_cost != 0; ++y)
            for (auto x = xs.begin(); x != xs.end() && best_cost != 0; ++x) {
                const QRect place(*x, *y, w, h);
                const int64_t cost = covered_area(place, taken);
                if (best_cost < 0 || cost < best_cost) {
                    best = place;
                    best_cost = cost;
                }
            }
        places.push_back(best);
        taken.push_back(best);
    }
    return places;
}

// ---- the two hosts ---------------------------------------------------------------------------

// The workspace host. It tells the form its normal bounds as they change (a maximized or
// minimized child has none of its own to read back), and runs the form's show and close.
// Runs a change of a host's state (closed, hidden, minimized, shown again) so that the editor
// in front stays there: the workspace and the focus would otherwise pass to whichever window
// comes next, an editor among them.
static void keeping_front_editor(TfrmDockable *form, const std::function<void()> &change)
{
    TfrmMainWindow *main = form ? form->MainWindow() : nullptr;
    if (!main) {
        change();
        return;
    }
    main->KeepFrontEditorThrough(change);
}

class TDockableSubWindow : public QMdiSubWindow {
public:
    explicit TDockableSubWindow(TfrmDockable *form) : m_form(form) {}
    ~TDockableSubWindow() override
    {
        if (m_form)
            m_form->HostGone();
    }
    void setVisible(bool visible) override
    {
        keeping_front_editor(m_form, [&] { QMdiSubWindow::setVisible(visible); });
    }

protected:
    void changeEvent(QEvent *event) override
    {
        keeping_front_editor(m_form, [&] { QMdiSubWindow::changeEvent(event); });
    }
    void showEvent(QShowEvent *event) override
    {
        QMdiSubWindow::showEvent(event);
        // Only a show the IDE asked for places the window: the platform's shows (a minimized
        // window restored, the main window restored) leave it as the user has it.
        if (!event->spontaneous() && m_form && m_form->ShowAsked())
            guarded([&] {
                m_form->FormShow();
                m_form->ShowDone();
            });
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (m_form && (m_form->CloseLater() || !m_form->FormCloseQuery())) {
            event->ignore();
            return;
        }
        TfrmDockable::CloseAction action = TfrmDockable::CloseAction::Free;
        guarded([&] {
            if (m_form)
                action = m_form->FormClose();
        });
        if (action == TfrmDockable::CloseAction::Free) {
            if (m_form)
                m_form->MarkFreed();
            setAttribute(Qt::WA_DeleteOnClose);
            keeping_front_editor(m_form, [&] { QMdiSubWindow::closeEvent(event); });
            return;
        }
        event->ignore();
        hide();
    }
    void moveEvent(QMoveEvent *event) override
    {
        QMdiSubWindow::moveEvent(event);
        NoteBounds();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QMdiSubWindow::resizeEvent(event);
        NoteBounds();
    }

private:
    void NoteBounds()
    {
        if (m_form && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            m_form->NoteNormalBounds(geometry());
    }
    QPointer<TfrmDockable> m_form;
};

// The dock widget host: floating, or docked in the main window.
class TDockableDock : public QDockWidget {
public:
    TDockableDock(TfrmDockable *form, QWidget *parent) : QDockWidget(parent), m_form(form) {}
    ~TDockableDock() override
    {
        if (m_form)
            m_form->HostGone();
    }
    void setVisible(bool visible) override
    {
        keeping_front_editor(m_form, [&] { QDockWidget::setVisible(visible); });
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDockWidget::showEvent(event);
        // Only a show the IDE asked for places the window: the platform's shows (a minimized
        // window restored, the main window restored) leave it as the user has it.
        if (!event->spontaneous() && m_form && m_form->ShowAsked())
            guarded([&] {
                m_form->FormShow();
                m_form->ShowDone();
            });
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (m_form && (m_form->CloseLater() || !m_form->FormCloseQuery())) {
            event->ignore();
            return;
        }
        TfrmDockable::CloseAction action = TfrmDockable::CloseAction::Hide;
        guarded([&] {
            if (m_form)
                action = m_form->FormClose();
        });
        QDockWidget::closeEvent(event);
        if (action == TfrmDockable::CloseAction::Free) {
            if (m_form)
                m_form->MarkFreed();
            deleteLater();
        }
    }

private:
    QPointer<TfrmDockable> m_form;
};

// ---- the form ------------------------------------------------------------------------------

TfrmDockable::TfrmDockable(TfrmMainWindow *main, const QString &name, bool as_child,
                           bool dockable, const QRect &bounds)
    : m_main(main)
{
    setObjectName(name);
    // The window's own keys act while the focus is in it, also where the main window has a
    // command on the same key.
    new TOwnKeysFilter(this);
    if (as_child) {
        auto *sub = new TDockableSubWindow(this);
        sub->setWidget(this);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        if (main)
            main->Workspace()->addSubWindow(sub);
        sub->setGeometry(bounds);
        // Up only when asked, also when the main window is shown after it was made.
        sub->hide();
        m_host = sub;
    } else {
        auto *dock = new TDockableDock(this, main);
        dock->setObjectName(name + QStringLiteral("Dock"));
        dock->setWidget(this);
        dock->setAllowedAreas(dockable ? Qt::AllDockWidgetAreas : Qt::NoDockWidgetArea);
        if (main)
            main->addDockWidget(Qt::BottomDockWidgetArea, dock);
        dock->setFloating(true);
        dock->setGeometry(bounds);
        dock->hide();
        dock->installEventFilter(this);
        m_host = dock;
    }
    m_normal_bounds = bounds;
    m_first_bounds = bounds;
    m_placement.float_left = m_placement.child_left = bounds.left();
    m_placement.float_top = m_placement.child_top = bounds.top();
    m_placement.float_width = m_placement.child_width = bounds.width();
    m_placement.float_height = m_placement.child_height = bounds.height();
    m_placement.child = as_child;
    m_placement.visible = false;
    if (main)
        main->AddDockable(this);
    m_placed = DockStateStored(DockStateSection(name.toStdString()));
    m_constructing = true;
    LoadDockState(this);
    m_constructing = false;
}

TfrmDockable::~TfrmDockable()
{
    if (m_main)
        m_main->RemoveDockable(this);
    // "Visible" says whether the window was up when it went: one the user closed was marked
    // then, one still open when the IDE closes comes back with the next start.
    try {
        SaveDockState(this);
    } catch (...) {
        // A destructor cannot report; the store says why when it fails.
    }
    delete m_drag_band;
    if (m_host && !m_host_gone)
        m_host->deleteLater();
}

QMdiSubWindow *TfrmDockable::SubWindow() const { return qobject_cast<QMdiSubWindow *>(m_host); }
QDockWidget *TfrmDockable::DockWidget() const { return qobject_cast<QDockWidget *>(m_host); }

bool TfrmDockable::IsFloating() const
{
    const QDockWidget *dock = DockWidget();
    return dock && dock->isFloating();
}

bool TfrmDockable::MainWindowShown() const { return m_main && m_main->Tag() != 0; }

bool TfrmDockable::IsShown() const { return m_host && m_host->isVisible(); }

void TfrmDockable::ShowWindow()
{
    // Asked by its stored placement while the base is being made: the window it belongs to is
    // not whole yet (its controls and bounds follow), so it shows once that is done.
    if (m_constructing) {
        QMetaObject::invokeMethod(this, [this] { ShowWindow(); }, Qt::QueuedConnection);
        return;
    }
    ShowHost();
}

void TfrmDockable::ShowHost()
{
    if (!m_host)
        return;
    m_show_asked = true;
    m_host->show();
    // Shown now (and placed by its show), or up already: nothing waits. Under a main window
    // not yet shown the host's show comes with the main window's, and places it then.
    if (m_host->isVisible())
        m_show_asked = false;
}

void TfrmDockable::BringToFront()
{
    if (!m_host)
        return;
    ShowHost();
    if (QMdiSubWindow *sub = SubWindow(); sub && m_main) {
        if (sub->isMinimized())
            sub->showNormal();
        m_main->Workspace()->setActiveSubWindow(sub);
    } else if (m_host->isMinimized()) {
        m_host->showNormal();
    }
    m_host->raise();
    update();
}

void TfrmDockable::RaiseWithoutFocus()
{
    if (!m_host)
        return;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMdiArea *workspace = m_main ? m_main->Workspace() : nullptr;
    const QPointer<QMdiSubWindow> current = workspace ? workspace->currentSubWindow() : nullptr;
    ShowHost();
    if (QMdiSubWindow *sub = SubWindow(); sub && sub->isMinimized())
        sub->showNormal();
    // Restoring a minimized child may have made it the active one.
    if (workspace && current && workspace->currentSubWindow() != current)
        workspace->setActiveSubWindow(current);
    m_host->raise();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
    update();
}

void TfrmDockable::CloseWindow()
{
    if (!m_host)
        return;
    QScopedValueRollback<bool> ours(m_closing_by_program, true);
    m_host->close();
}

// The user's close (the title bar, the window's menu) while a command or a link exchange is
// under way: the events run inside that work, which may be filling this very window (and its
// own close talks to the target). The window closes as the next command once that work has
// ended.
bool TfrmDockable::CloseLater()
{
    if (m_closing_by_program || !m_main || !m_main->CommandsBusy())
        return false;
    m_main->RunCommand([window = QPointer<TfrmDockable>(this)] {
        if (window && !window->Freed() && window->IsShown())
            window->CloseWindow();
    });
    return true;
}

void TfrmDockable::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
    if (m_host)
        m_host->setWindowTitle(caption);
}

void TfrmDockable::NoteNormalBounds(const QRect &bounds)
{
    m_normal_bounds = bounds;
    // A show the IDE asked for places the window itself: the moves its host had while hidden
    // come first, and are not the user's.
    if (!m_host || !m_host->isVisible() || m_show_asked)
        return;
    m_placement.child_left = bounds.left();
    m_placement.child_top = bounds.top();
    m_placement.child_width = bounds.width();
    m_placement.child_height = bounds.height();
}

void TfrmDockable::NoteFloatingBounds()
{
    if (!m_host || !m_host->isVisible() || m_show_asked || !IsFloating() || m_host->isMinimized())
        return;
    const QRect bounds = m_host->geometry();
    m_placement.float_left = bounds.left();
    m_placement.float_top = bounds.top();
    m_placement.float_width = bounds.width();
    m_placement.float_height = bounds.height();
}

void TfrmDockable::SavePosition()
{
    if (QMdiSubWindow *sub = SubWindow()) {
        m_placement.child = true;
        m_placement.window_state = sub->isMaximized() ? 2 : sub->isMinimized() ? 1 : 0;
        m_placement.child_left = m_normal_bounds.left();
        m_placement.child_top = m_normal_bounds.top();
        m_placement.child_height = m_normal_bounds.height();
        m_placement.child_width = m_normal_bounds.width();
        return;
    }
    if (IsFloating()) {
        const QRect bounds = m_host->geometry();
        m_placement.child = false;
        m_placement.float_top = bounds.top();
        m_placement.float_left = bounds.left();
        m_placement.float_height = bounds.height();
        m_placement.float_width = bounds.width();
    }
}

// The workspace's visible part, in its own coordinates; empty before it has a size.
static QRect workspace_area(TfrmMainWindow *main)
{
    if (!main || !main->Workspace())
        return {};
    return QRect(QPoint(0, 0), main->Workspace()->viewport()->size());
}

// A floating placement is kept when some screen can show it.
static bool on_some_screen(const QRect &bounds)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (placement_usable(bounds, screen->availableGeometry()))
            return true;
    return false;
}

// A slot narrower than the window's columns grows to them, to the right as far as the area
// goes: over the slots of the windows opened less often (trace, memory dump), never over the
// one to its left.
static QRect widened(QRect slot, int width, const QRect &area)
{
    width = std::min(width, area.right() - slot.left() + 1);
    if (width > slot.width())
        slot.setWidth(width);
    return slot;
}

// The width of the host around the form: the form's columns plus the host's frame.
int TfrmDockable::FirstHostWidth() const
{
    const int columns = ColumnsWidth();
    if (columns <= 0 || !m_host)
        return 0;
    const int frame = SubWindow()
                          ? m_host->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr,
                                                         m_host)
                          : m_host->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr,
                                                         m_host);
    return columns + 2 * std::max(frame, 1) + 2;
}

// The area a window in its slot may grow in: up to the first shown window (of its kind, in
// the workspace or floating) that stands to the right of its slot.
QRect TfrmDockable::FreeArea(const QRect &area) const
{
    QRect free = area;
    if (!m_main)
        return free;
    const QRect slot = default_debug_slot(DockStateSection(Name()), area);
    const bool child = SubWindow() != nullptr;
    for (TfrmDockable *other : m_main->Dockables()) {
        if (other == this || !other->IsShown() || (other->SubWindow() != nullptr) != child)
            continue;
        // A floating window's slot holds its frame.
        const QRect bounds = other->m_host->geometry().marginsAdded(
            child ? QMargins() : WindowFrameMargins(*other->m_host));
        if (bounds.left() > slot.left() && bounds.top() <= slot.bottom() &&
            bounds.bottom() >= slot.top() && bounds.left() - 1 < free.right())
            free.setRight(bounds.left() - 1);
    }
    return free;
}

// A window that grew past its slot gives the room back when the window whose slot it covers
// opens there: windows in their first places never cover one another.
void TfrmDockable::GiveBackSlot(const QRect &slot, const QRect &area)
{
    if (!m_main)
        return;
    const bool child = SubWindow() != nullptr;
    for (TfrmDockable *other : m_main->Dockables()) {
        if (other == this || !other->IsShown() || (other->SubWindow() != nullptr) != child ||
            (!child && !other->IsFloating()))
            continue;
        // A floating window's slot holds its frame.
        const QMargins frame = child ? QMargins() : WindowFrameMargins(*other->m_host);
        QRect bounds = other->m_host->geometry().marginsAdded(frame);
        const QRect own = default_debug_slot(DockStateSection(other->Name()), area);
        if (!bounds.intersects(slot) || bounds.topLeft() != own.topLeft() ||
            bounds.width() <= own.width())
            continue;
        bounds.setWidth(own.width());
        other->m_host->setGeometry(bounds.marginsRemoved(frame));
        other->SavePosition();
    }
}

bool TfrmDockable::OtherOfItsKindShown() const
{
    if (!m_main)
        return false;
    const std::string section = DockStateSection(Name());
    for (TfrmDockable *other : m_main->Dockables())
        if (other != this && other->IsShown() && DockStateSection(other->Name()) == section)
            return true;
    return false;
}

// In the workspace: every other window shown there (editors, debug windows). Floating, on the
// screen: those too, and the other floating windows.
std::vector<QRect> TfrmDockable::OtherWindowBounds() const
{
    std::vector<QRect> others;
    if (!m_main || !m_main->Workspace())
        return others;
    const QMdiArea *workspace = m_main->Workspace();
    const bool child = SubWindow() != nullptr;
    for (const QMdiSubWindow *sub : workspace->subWindowList()) {
        if (sub == m_host || !sub->isVisible())
            continue;
        const QRect bounds = sub->geometry();
        others.push_back(child ? bounds
                               : QRect(workspace->viewport()->mapToGlobal(bounds.topLeft()),
                                       bounds.size()));
    }
    if (!child)
        for (TfrmDockable *other : m_main->Dockables())
            if (other != this && other->IsFloating() && other->IsShown())
                others.push_back(other->m_host->frameGeometry());
    return others;
}

void TfrmDockable::RestorePosition()
{
    const std::string section = DockStateSection(Name());
    if (QMdiSubWindow *sub = SubWindow()) {
        const QRect area = workspace_area(m_main);
        const QRect stored(m_placement.child_left, m_placement.child_top,
                           m_placement.child_width, m_placement.child_height);
        if (!area.isEmpty() && (!m_placed || !placement_usable(stored, area))) {
            const QRect slot = widened(default_debug_slot(section, area), FirstHostWidth(),
                                       FreeArea(area));
            m_placement.child_left = slot.left();
            m_placement.child_top = slot.top();
            m_placement.child_width = slot.width();
            m_placement.child_height = slot.height();
            m_placement.window_state = 0;
            m_placed = true;
            GiveBackSlot(default_debug_slot(section, area), area);
            m_main->KeepEditorsClear(default_editor_area(area));
        }
        if (!area.isEmpty() && NewBesideItsKind()) {
            const QRect bounds = least_covering_place(
                SizeBesideItsKind(QSize(m_placement.child_width, m_placement.child_height), area),
                area, OtherWindowBounds(), QPoint(m_placement.child_left, m_placement.child_top));
            m_placement.child_left = bounds.left();
            m_placement.child_top = bounds.top();
            m_placement.child_width = bounds.width();
            m_placement.child_height = bounds.height();
        }
        // Wholly in the workspace: a place kept from a larger screen comes in whole.
        const QRect shown = fit_within(QRect(m_placement.child_left, m_placement.child_top,
                                             m_placement.child_width, m_placement.child_height),
                                       area);
        m_placement.child_left = shown.left();
        m_placement.child_top = shown.top();
        m_placement.child_width = shown.width();
        m_placement.child_height = shown.height();
        sub->showNormal();
        sub->setGeometry(m_placement.child_left, m_placement.child_top,
                         m_placement.child_width, m_placement.child_height);
        if (m_placement.window_state == 1)
            sub->showMinimized();
        else if (m_placement.window_state != 0)
            sub->showMaximized();
        return;
    }
    if (!IsFloating())
        return;
    const QRect stored(m_placement.float_left, m_placement.float_top, m_placement.float_width,
                       m_placement.float_height);
    const QRect area = workspace_area(m_main);
    const QScreen *screen = m_host->screen();
    const QRect screen_area = screen ? screen->availableGeometry() : QRect();
    // A window shown floating for the first time (a child until now, its floating bounds still
    // those it was made with) takes its slot as a new one does.
    if (!area.isEmpty() && (!m_placed || !on_some_screen(stored) || stored == m_first_bounds)) {
        // Over the workspace where it is on the screen, beside the editors' part.
        const QRect global(m_main->Workspace()->viewport()->mapToGlobal(QPoint(0, 0)),
                           area.size());
        // The slot is for the window's frame: its client area filling the slot put the frame
        // past the slot, so that the window, pulled onto the screen, lay over its neighbour.
        const QMargins frame = WindowFrameMargins(*m_host);
        const QRect slot =
            widened(default_debug_slot(section, global),
                    FirstHostWidth() + frame.left() + frame.right(), FreeArea(global))
                .marginsRemoved(frame);
        m_placement.float_left = slot.left();
        m_placement.float_top = slot.top();
        m_placement.float_width = slot.width();
        m_placement.float_height = slot.height();
        m_placed = true;
        GiveBackSlot(default_debug_slot(section, global), global);
        m_main->KeepEditorsClear(default_editor_area(area));
    }
    if (!screen_area.isEmpty() && NewBesideItsKind()) {
        const QRect bounds = least_covering_place(
            SizeBesideItsKind(QSize(m_placement.float_width, m_placement.float_height),
                              screen_area),
            screen_area, OtherWindowBounds(),
            QPoint(m_placement.float_left, m_placement.float_top));
        m_placement.float_left = bounds.left();
        m_placement.float_top = bounds.top();
        m_placement.float_width = bounds.width();
        m_placement.float_height = bounds.height();
    }
    m_host->setGeometry(m_placement.float_left, m_placement.float_top, m_placement.float_width,
                        m_placement.float_height);
    // Wholly on the screen it is shown on, its frame included.
    FitWindowToScreen(*m_host);
    const QRect shown = m_host->geometry();
    m_placement.float_left = shown.left();
    m_placement.float_top = shown.top();
    m_placement.float_width = shown.width();
    m_placement.float_height = shown.height();
}

// Restoring a window state shows the child again: that show restores nothing more.
// Run by the host's show when the IDE asked for it (`ShowHost`), never by a show the platform
// raises, so that a window the user minimized or moved stays so.
void TfrmDockable::FormShow()
{
    m_placement.visible = true;
    if (m_restoring)
        return;
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    RestorePosition();
    m_shown_once = true;
}

// A new window of a kind open more than once while another of its kind is up: its slot or its
// stored place (where the last of its kind stood) may be that one's.
bool TfrmDockable::NewBesideItsKind() const
{
    return OpensMoreThanOnce() && !m_shown_once && OtherOfItsKindShown();
}

// As wide as its columns, as far as the area goes; as high as it would have been.
QSize TfrmDockable::SizeBesideItsKind(QSize size, const QRect &area) const
{
    size.setWidth(std::max(size.width(), FirstHostWidth()));
    return size.boundedTo(area.size());
}


// The debug window a section stands for; none for the messages window.
static std::optional<DebugWindow> debug_window_of(const std::string &section)
{
    static const std::array<std::pair<const char *, DebugWindow>, kDebugWindowCount> kinds = {{
        {"Assembly Window", DebugWindow::Disassembly},
        {"Stdio Window", DebugWindow::Stdio},
        {"Register Window", DebugWindow::Registers},
        {"Dump Window", DebugWindow::MemoryDump},
        {"Watch Window", DebugWindow::Watches},
        {"Stack Window", DebugWindow::Stack},
        {"Trace Window", DebugWindow::Trace},
    }};
    for (const auto &[name, window] : kinds)
        if (section == name)
            return window;
    return std::nullopt;
}

// A debug window the user hides or closes stays away: its auto-show flag goes with it, so
// the next output or stop does not bring it back.
TfrmDockable::CloseAction TfrmDockable::FormClose()
{
    if (m_main)
        if (const std::optional<DebugWindow> window = debug_window_of(DockStateSection(Name())))
            m_main->SetAutoShow(*window, false);
    m_placement.visible = false;
    SavePosition();
    // Stored now, not only as the window goes: a window made again before this one is gone
    // (a reload closes and opens the windows in one command) comes where the user left it.
    SaveDockState(this);
    return m_placement.child ? CloseAction::Free : CloseAction::Hide;
}

bool TfrmDockable::FormDockOver(TfrmDockable *source, int x, int y, DockZone &zone)
{
    zone = {};
    if (!source)
        return false;
    zone = dock_zone(width(), height(), x, y);
    if (zone.align == DockAlign::None)
        return true;
    const QPoint top_left = mapToGlobal(QPoint(zone.rect.left, zone.rect.top));
    const QPoint bottom_right = mapToGlobal(QPoint(zone.rect.right, zone.rect.bottom));
    zone.rect = {top_left.x(), top_left.y(), bottom_right.x(), bottom_right.y()};
    source->SavePosition();
    SavePosition();
    return true;
}

bool TfrmDockable::DockOnto(TfrmDockable *source, int x, int y)
{
    DockZone zone;
    if (source == this || !FormDockOver(source, x, y, zone) || zone.align == DockAlign::None)
        return false;
    QDockWidget *site = DockWidget();
    QDockWidget *dragged = source->DockWidget();
    if (!site || !dragged || !m_main || dragged->allowedAreas() == Qt::NoDockWidgetArea)
        return false;
    if (site->isFloating()) {
        m_main->addDockWidget(Qt::BottomDockWidgetArea, site);
        site->setFloating(false);
    }
    const Qt::DockWidgetArea area = m_main->dockWidgetArea(site);
    m_main->addDockWidget(area, dragged);
    dragged->setFloating(false);
    dragged->show();
    switch (zone.align) {
    case DockAlign::Client:
        m_main->tabifyDockWidget(site, dragged);
        break;
    case DockAlign::Right:
        m_main->splitDockWidget(site, dragged, Qt::Horizontal);
        break;
    case DockAlign::Bottom:
        m_main->splitDockWidget(site, dragged, Qt::Vertical);
        break;
    case DockAlign::Left:
        // The split puts its second widget after the first: split, then swap the two.
        m_main->splitDockWidget(site, dragged, Qt::Horizontal);
        m_main->splitDockWidget(dragged, site, Qt::Horizontal);
        break;
    case DockAlign::Top:
        m_main->splitDockWidget(site, dragged, Qt::Vertical);
        m_main->splitDockWidget(dragged, site, Qt::Vertical);
        break;
    case DockAlign::None:
        return false;
    }
    source->SavePosition();
    SavePosition();
    return true;
}

TfrmDockable *TfrmDockable::SiteUnderCursor() const
{
    if (!m_main)
        return nullptr;
    const QPoint at = QCursor::pos();
    for (TfrmDockable *other : m_main->Dockables()) {
        if (other == this || !other->DockWidget() || !other->IsShown())
            continue;
        if (other->rect().contains(other->mapFromGlobal(at)))
            return other;
    }
    return nullptr;
}

// A floating window moved with the mouse held shows the zone of the window under the cursor;
// letting go there docks it.
bool TfrmDockable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host || !IsFloating())
        return QWidget::eventFilter(watched, event);
    guarded([&] {
        switch (event->type()) {
        case QEvent::Resize:
            NoteFloatingBounds();
            break;
        case QEvent::Move: {
            NoteFloatingBounds();
            m_drag_site = nullptr;
            if (m_drag_band)
                m_drag_band->hide();
            if (!(QApplication::mouseButtons() & Qt::LeftButton))
                return;
            TfrmDockable *site = SiteUnderCursor();
            if (!site)
                return;
            const QPoint at = site->mapFromGlobal(QCursor::pos());
            DockZone zone;
            if (!site->FormDockOver(this, at.x(), at.y(), zone) ||
                zone.align == DockAlign::None)
                return;
            m_drag_site = site;
            if (!m_drag_band)
                m_drag_band = new QRubberBand(QRubberBand::Rectangle);
            m_drag_band->setGeometry(QRect(QPoint(zone.rect.left, zone.rect.top),
                                           QPoint(zone.rect.right - 1, zone.rect.bottom - 1)));
            m_drag_band->show();
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonRelease: {
            if (m_drag_band)
                m_drag_band->hide();
            TfrmDockable *site = m_drag_site;
            m_drag_site = nullptr;
            if (!site)
                return;
            const QPoint at = site->mapFromGlobal(QCursor::pos());
            site->DockOnto(this, at.x(), at.y());
            break;
        }
        default:
            break;
        }
    });
    return QWidget::eventFilter(watched, event);
}
