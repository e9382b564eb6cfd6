// DialogWidth: dialogs as wide as their captions and no larger than their screens.
#include "DialogWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins around them.
constexpr int kTitleBarControls = 128;
// A title bar's height and a border's width where the window system has not framed the window.
constexpr int kTitleBarHeight = 30;
constexpr int kFrameBorder = 4;

// What a tip's frame and margins take of the screen's width, and keep free beside it.
constexpr int kTipMargins = 48;

// A plain tip too wide for its screen (a long path is one word, which a tip never wraps) is
// shown in lines that fit it; every other tip as Qt shows it.
bool show_tip_wrapped(QWidget &widget, const QHelpEvent &help)
{
    const QString tip = widget.toolTip();
    if (tip.isEmpty() || Qt::mightBeRichText(tip))
        return false;
    QScreen *screen = QGuiApplication::screenAt(help.globalPos());
    if (!screen)
        screen = widget.screen();
    if (!screen)
        return false;
    const QString wrapped = WrapToWidth(tip, QToolTip::font(),
                                        screen->availableGeometry().width() - kTipMargins);
    if (wrapped == tip)
        return false;
    QToolTip::showText(help.globalPos(), wrapped, &widget, QRect(), widget.toolTipDuration());
    return true;
}

class DialogWidthFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType())
            return show_tip_wrapped(*static_cast<QWidget *>(watched),
                                    *static_cast<QHelpEvent *>(event));
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow())
            return false;
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            FitDialogToCaption(*dialog);
            FitWindowToScreen(*dialog);
            return false;
        }
        // Every other window the IDE shows (a floating toolbar or debug window, a window that
        // stays on top) lies wholly on its screen too; menus, tips and pop-ups place themselves.
        switch (window->windowType()) {
        case Qt::Window:
        case Qt::Tool:
        case Qt::SplashScreen:
            FitWindowToScreen(*window);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

int CaptionWidth(const QWidget &window)
{
    QFont face = QApplication::font();
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(window.windowTitle()) + kTitleBarControls;
}

void FitDialogToCaption(QWidget &dialog)
{
    if (!dialog.isWindow() || dialog.windowTitle().isEmpty())
        return;
    const int wanted = std::min(CaptionWidth(dialog), dialog.maximumWidth());
    if (dialog.width() < wanted)
        dialog.resize(wanted, dialog.height());
}

// The frame as the window system now names it. A widget keeps the first frame it was told of,
// and a window manager may first name a frame reckoned while it still builds it (the title bar
// missing), then its own: the native window is asked each time.
static QRect WindowFrame(const QWidget &window)
{
    const QWindow *handle = window.isWindow() ? window.windowHandle() : nullptr;
    if (handle && !handle->frameMargins().isNull())
        return handle->geometry().marginsAdded(handle->frameMargins());
    return window.frameGeometry();
}

// The screen under the middle of the window's frame; one it only touches, or none, gives the
// screen nearest to that point (a stored place from a larger screen lies partly off all).
QRect ScreenArea(const QWidget &window)
{
    const QPoint middle = WindowFrame(window).center();
    const QScreen *screen = window.isWindow() ? QGuiApplication::screenAt(middle) : nullptr;
    if (!screen && window.isWindow()) {
        int64_t nearest = -1;
        for (QScreen *candidate : QGuiApplication::screens()) {
            const QRect g = candidate->geometry();
            const int64_t dx = middle.x() < g.left()    ? g.left() - middle.x()
                               : middle.x() > g.right() ? middle.x() - g.right()
                                                        : 0;
            const int64_t dy = middle.y() < g.top()      ? g.top() - middle.y()
                               : middle.y() > g.bottom() ? middle.y() - g.bottom()
                                                         : 0;
            if (nearest < 0 || dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                screen = candidate;
            }
        }
    }
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins WindowFrameMargins(const QWidget &window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return QMargins();
    const QWindow *handle = window.isWindow() ? window.windowHandle() : nullptr;
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    if (frame.height() > inside.height())
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                        frame.right() - inside.right(), frame.bottom() - inside.bottom());
    return QMargins(kFrameBorder, kTitleBarHeight, kFrameBorder, kFrameBorder);
}

void FitWindowToScreen(QWidget &window)
{
    const QRect area = ScreenArea(window);
    if (!window.isWindow() || area.isEmpty())
        return;
    const QMargins margins = WindowFrameMargins(window);
    const int extra_width = margins.left() + margins.right();
    const int extra_height = margins.top() + margins.bottom();
    const int width = std::max(window.minimumWidth(),
                               std::min(window.width(), area.width() - extra_width));
    const int height = std::max(window.minimumHeight(),
                                std::min(window.height(), area.height() - extra_height));
    if (width != window.width() || height != window.height())
        window.resize(width, height);
    // Wholly on the free area where it fits, else its top left corner (the title bar) on it.
    const int outer_width = width + extra_width, outer_height = height + extra_height;
    const QRect frame = WindowFrame(window);
    QPoint at = frame.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer_width)));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer_height)));
    if (at == frame.topLeft())
        return;
    // Moved by its client area where the frame is known (a move by the frame would go by the
    // one the widget kept), else by its frame, which the window system then puts around it.
    const QWindow *handle = window.windowHandle();
    if (handle && !handle->frameMargins().isNull())
        window.move(window.pos() + (at - frame.topLeft()));
    else
        window.move(at);
}

void ScrollTabPages(QTabWidget *pages)
{
    const int bar = pages->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        QLayout *fields = page->layout();
        if (!fields)
            continue;
        // The page stays the tab (it is what the dialog and its users name); its fields move
        // into a scrolled panel inside it, their layout along.
        auto *panel = new QWidget;
        panel->setObjectName(page->objectName() + QStringLiteral("Fields"));
        panel->setLayout(fields);
        for (QWidget *left : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool hidden = left->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                                left->isHidden();
            left->setParent(panel);
            if (hidden)
                left->hide();
        }
        auto *area = new QScrollArea(page);
        area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(panel);
        area->setMinimumWidth(panel->minimumSizeHint().width() + bar);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(area);
    }
}

QString WrapToWidth(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    width = std::max(width, metrics.averageCharWidth() * 8);
    QStringList lines;
    for (QString rest : text.split('\n')) {
        while (metrics.horizontalAdvance(rest) > width) {
            // The longest start of the line that fits, at least one character.
            qsizetype low = 1, high = rest.size();
            while (low < high) {
                const qsizetype mid = (low + high + 1) / 2;
                if (metrics.horizontalAdvance(rest.left(mid)) <= width)
                    low = mid;
                else
                    high = mid - 1;
            }
            // Broken after a separator of the path or a blank when one lies in its second half.
            qsizetype cut = low;
            const qsizetype separator =
                std::max(rest.lastIndexOf('/', low - 1), rest.lastIndexOf(' ', low - 1)) + 1;
            if (separator > low / 2)
                cut = separator;
            lines.push_back(rest.left(cut));
            rest = rest.mid(cut);
        }
        lines.push_back(rest);
    }
    return lines.join('\n');
}

void InstallDialogWidthFilter()
{
    static DialogWidthFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new DialogWidthFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}
