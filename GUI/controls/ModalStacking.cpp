// ModalStacking: modal windows above the windows that stay on top.
#include "ModalStacking.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a window whose stay-on-top hint this unit gave it (a hint of its own is never taken).
constexpr const char *kLiftedProperty = "kxModalLifted";

// Whether another visible window of the application stays on top.
bool another_stays_on_top(const QWidget &window)
{
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() &&
            other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

// The widget's flags and its native window's flags, both (the window is already made while it
// is being shown, so the widget's own setWindowFlags would hide and remake it).
void set_stays_on_top(QWidget &window, bool on)
{
    window.overrideWindowFlags(on ? window.windowFlags() | Qt::WindowStaysOnTopHint
                                  : window.windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow *handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

class ModalStackingFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            if (auto *window = static_cast<QWidget *>(watched); window->isWindow() && window->isModal())
                StackModalOnTop(*window);
        return false;
    }
};

} // namespace

void StackModalOnTop(QWidget &window)
{
    const bool lifted = window.property(kLiftedProperty).toBool();
    if (!another_stays_on_top(window)) {
        if (lifted) {
            set_stays_on_top(window, false);
            window.setProperty(kLiftedProperty, false);
        }
        return;
    }
    if (!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        set_stays_on_top(window, true);
        window.setProperty(kLiftedProperty, true);
    }
    // Raised as it maps, and once more when it is on screen: without a window manager the
    // stacking order alone decides what is seen.
    window.raise();
    QTimer::singleShot(0, &window, [guard = QPointer<QWidget>(&window)] {
        if (guard && guard->isVisible())
            guard->raise();
    });
}

void InstallModalStackingFilter()
{
    static ModalStackingFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ModalStackingFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}
