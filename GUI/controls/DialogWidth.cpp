// DialogWidth: dialogs as wide as their captions and no larger than their screens.
#include "DialogWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins around them.
constexpr int kTitleBarControls = 128;
// A title bar's height and a border's width where the window system has not framed the window.
constexpr int kTitleBarHeight = 30;
constexpr int kFrameBorder = 4;

class DialogWidthFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
                FitDialogToCaption(*dialog);
                FitWindowToScreen(*dialog);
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

QRect ScreenArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitWindowToScreen(QWidget &window)
{
    const QRect area = ScreenArea(window);
    if (!window.isWindow() || area.isEmpty())
        return;
    // The frame's parts around the client area; before the window system has framed the window
    // a title bar and borders of a usual size are assumed.
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    int extra_width = frame.width() - inside.width();
    int extra_height = frame.height() - inside.height();
    if (extra_height <= 0) {
        extra_width = 2 * kFrameBorder;
        extra_height = kTitleBarHeight + kFrameBorder;
    }
    const int width = std::max(window.minimumWidth(),
                               std::min(window.width(), area.width() - extra_width));
    const int height = std::max(window.minimumHeight(),
                                std::min(window.height(), area.height() - extra_height));
    if (width != window.width() || height != window.height())
        window.resize(width, height);
    // Wholly on the free area where it fits, else its top left corner (the title bar) on it.
    const int outer_width = width + extra_width, outer_height = height + extra_height;
    QPoint at = window.frameGeometry().topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer_width)));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer_height)));
    if (at != window.frameGeometry().topLeft())
        window.move(at);
}

QScrollArea *ScrollPages(QWidget *pages)
{
    auto *area = new QScrollArea(pages->parentWidget());
    area->setObjectName(pages->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(pages);
    return area;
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
