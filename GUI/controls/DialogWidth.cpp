// DialogWidth: dialogs as wide as their captions.
#include "DialogWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins around them.
constexpr int kTitleBarControls = 128;

class DialogWidthFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
                FitDialogToCaption(*dialog);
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

void InstallDialogWidthFilter()
{
    static DialogWidthFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new DialogWidthFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}
