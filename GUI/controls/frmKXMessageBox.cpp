// frmKXMessageBox: the status box form and its holder-side wrapper.
#include "frmKXMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "controls/FrameWithoutMinimize.h"
#include "controls/ModalStacking.h"
#include "core/SEAM_TARGET.h"
#include "shell/guiHosts.h"

namespace {

// How long Show waits at most for the window server to map the box, and in what steps.
constexpr int kExposeWaitMs = 500;
constexpr int kExposeStepMs = 10;

} // namespace

// 470 x 110: the file-name line, a 423 x 43 panel holding the message, Cancel centred below.
TfrmMessageBox::TfrmMessageBox(QWidget *owner) : QDialog(owner)
{
    // No minimize or maximize: the box stands for a running operation. On X the window
    // manager is told which functions a window has only when at least one button is asked
    // for; a box that asks for none is given them all, minimize and maximize among them. The
    // close it asks for cancels, as Cancel does (closeEvent). A window manager that keeps the
    // minimize whatever the flags say is dealt with as the box is shown (showEvent).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(470, 110);
    lblFileName = new QLabel(this);
    lblFileName->setGeometry(24, 8, 423, 16);
    lblPanel = new QWidget(this);
    lblPanel->setGeometry(24, 26, 423, 43);
    lblMessage = new QLabel(lblPanel);
    lblMessage->setWordWrap(true);
    lblMessage->setGeometry(0, 0, 423, 43);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setGeometry(198, 78, 75, 25);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { guarded([&] { btnCancelClick(); }); });
}

void TfrmMessageBox::btnCancelClick()
{
    m_cancelled = true;
    try {
        target_operations().TcCheckPendingError();
    } catch (...) {
        if (!m_cancel_error)
            m_cancel_error = std::current_exception();
    }
}

std::exception_ptr TfrmMessageBox::TakeCancelError()
{
    std::exception_ptr taken = m_cancel_error;
    m_cancel_error = nullptr;
    return taken;
}

void TfrmMessageBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        guarded([&] { btnCancelClick(); });
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Escape reaches a dialog as reject(): it cancels, it does not hide the box.
void TfrmMessageBox::reject() { guarded([&] { btnCancelClick(); }); }

// A close from the window system asks for a cancel as well; only the holder closes the box.
void TfrmMessageBox::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        guarded([&] { btnCancelClick(); });
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Whether the box stays on top (above a window of ours that does) is settled before its native
// window is made: changed after that, as the modal stacking does while the box is being shown,
// it has Qt make the native window anew as it maps it, without the type showEvent gave it.
void TfrmMessageBox::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created))
        StackModalOnTop(*this);
    QDialog::setVisible(visible);
}

// Before the window manager takes the box: the frame it gives must offer no minimize either.
void TfrmMessageBox::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        KeepFrameWithoutMinimize(*this);
    QDialog::showEvent(event);
}

void TfrmMessageBox::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_cancelled = false;
    m_cancel_error = nullptr;
}

TQtStatusBox::TQtStatusBox(QWidget *owner) : m_form(new TfrmMessageBox(owner)) {}

TQtStatusBox::~TQtStatusBox()
{
    if (!m_form)
        return;
    m_form->hide();
    m_form->deleteLater();
}

// A box without a caption of its own carries the IDE's: an empty title would have the desktop
// show the program's file name instead.
void TQtStatusBox::SetTitle(const std::string &title)
{
    if (!m_form)
        return;
    QString caption = QString::fromLocal8Bit(title.c_str());
    if (caption.isEmpty() && m_form->parentWidget())
        caption = m_form->parentWidget()->window()->windowTitle();
    m_form->setWindowTitle(caption);
}

void TQtStatusBox::SetCancelVisible(bool visible)
{
    if (m_form)
        m_form->btnCancel->setVisible(visible);
}

// The box is drawn whole before the operation goes on: until the next pump the desktop would
// show an empty frame for as long as the first block of a download takes.
void TQtStatusBox::Show()
{
    if (!m_form)
        return;
    m_form->ensurePolished();
    m_form->show();
    QCoreApplication::sendPostedEvents(m_form, QEvent::LayoutRequest);
    // On a window server the box can be drawn only once the server has mapped it: wait for
    // that (briefly, the other windows taking no input meanwhile), then draw it.
    QElapsedTimer waited;
    waited.start();
    while (m_form && m_form->windowHandle() && !m_form->windowHandle()->isExposed() &&
           waited.elapsed() < kExposeWaitMs) {
        QEventLoop loop;
        QTimer::singleShot(kExposeStepMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_form)
        m_form->repaint();
}

bool TQtStatusBox::IsVisible() const { return m_form && m_form->isVisible(); }

void TQtStatusBox::Close()
{
    if (!m_form)
        return;
    m_form->hide();
}

bool TQtStatusBox::ClosedByUser() const { return m_form && m_form->Cancelled(); }
int TQtStatusBox::PanelWidth() const { return m_form ? m_form->lblPanel->width() : 0; }
int TQtStatusBox::PanelHeight() const { return m_form ? m_form->lblPanel->height() : 0; }

void TQtStatusBox::MeasureText(const std::string &text, int &width, int &height) const
{
    width = height = 0;
    if (!m_form)
        return;
    // Measured in the font the label draws with, which the style gives it at polish.
    m_form->ensurePolished();
    const QFontMetrics metrics(m_form->lblMessage->font());
    width = metrics.horizontalAdvance(QString::fromLocal8Bit(text.c_str()));
    height = metrics.height();
}

void TQtStatusBox::SetMessageLabel(const std::string &text, int left, int top, int width,
                                   int height)
{
    if (!m_form)
        return;
    QLabel *label = m_form->lblMessage;
    label->setText(QString::fromLocal8Bit(text.c_str()));
    // A line measured to fit exactly can still wrap in the label's own layout (its rounding
    // and margins take a pixel or two), and its second half would be cut off below: the label
    // then takes the panel's whole width, the text centred, and the height it needs.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (label->heightForWidth(width) > height) {
        label->setAlignment(Qt::AlignCenter);
        const QWidget *panel = m_form->lblPanel;
        width = panel->width();
        height = std::min(panel->height(), std::max(height, label->heightForWidth(width)));
        left = 0;
        top = (panel->height() - height) / 2;
    }
    label->setGeometry(left, top, width, height);
}

std::string TQtStatusBox::FitPath(const std::string &path, int width, int &result_width) const
{
    result_width = 0;
    if (!m_form)
        return path;
    const QFontMetrics metrics(m_form->lblFileName->font());
    const QString fitted = metrics.elidedText(qpath(path), Qt::ElideMiddle, width);
    result_width = metrics.horizontalAdvance(fitted);
    return spath(fitted);
}

void TQtStatusBox::SetFileNameLabel(const std::string &text, int width)
{
    if (!m_form)
        return;
    m_form->lblFileName->setText(qpath(text));
    m_form->lblFileName->resize(width, m_form->lblFileName->height());
}

void TQtStatusBox::Repaint()
{
    if (m_form)
        m_form->repaint();
}

void TQtStatusBox::ProcessOneMessage() { QCoreApplication::processEvents(); }

std::exception_ptr TQtStatusBox::TakeCancelError()
{
    return m_form ? m_form->TakeCancelError() : nullptr;
}

StatusBoxFactory qt_status_box_factory(QWidget *owner)
{
    QPointer<QWidget> guard(owner);
    return [guard] { return std::make_unique<TQtStatusBox>(guard.data()); };
}
