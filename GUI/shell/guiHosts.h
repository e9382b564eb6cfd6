// guiHosts: the Qt side of the host services that are not a form of their own: the
// application's message box, the file dialogs, and the guard every Qt entry point of the IDE
// runs its work in, so that no exception leaves a slot or an event handler (one that did would
// unwind the event loop and end the IDE). Also the small conversions the forms share.
#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

class QWidget;

#include <functional>
#include <source_location>
#include <string>

#include "core/guiInterface.h"
#include "settings/guiKXPreferences.h"

// Runs the work; an xErr is shown as its error box, anything else as the internal error naming
// the caller's source file and line. Never throws.
void guarded(const std::function<void()> &work,
             std::source_location where = std::source_location::current()) noexcept;

// Sets a flag for a scope and puts its old value back, also when the scope is left by a throw.
class TFlagScope {
public:
    explicit TFlagScope(bool &flag) : m_flag(flag), m_old(flag) { flag = true; }
    ~TFlagScope() { m_flag = m_old; }
    TFlagScope(const TFlagScope &) = delete;
    TFlagScope &operator=(const TFlagScope &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

// The application's message box: as wide as its caption on the title bar. Qt sizes a message
// box to its text as it shows it and again at every layout request after that (a short text
// under a long caption, "Macro Define Input Error", cut the caption), so the width is made up
// after each, within the screen.
class TKXMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void WidenToCaption();
};

// The box's caption, text, buttons and icon as the flags ask; application-modal.
void prepare_message_box(QMessageBox &box, const std::string &text, const std::string &caption,
                         unsigned flags);

// The window a box belongs to: the modal window being answered, else the active window, else
// the IDE's main window while it is up (at start-up no window is active yet). A box made with
// none is the transient of the program's hidden leader window, which a window manager need not
// keep above anything nor show at all: the start-up's box did not appear on a loaded machine.
QWidget *message_box_owner();

// QMessageBox, application-modal, with the buttons and icon of the flags, owned by
// message_box_owner().
class TQtMessageBoxHost : public TMessageBoxHost {
public:
    int ShowMessageBox(const std::string &text, const std::string &caption,
                       unsigned flags) override;
};

// QFileDialog for each request (the filter's "description|patterns|" pairs become Qt's).
FileDialogFactory qt_file_dialogs();
// "C Source (*.c)|*.c|Source Files (*.c;*.lib)|*.c;*.lib|" -> "C Source (*.c);;Source Files
// (*.c *.lib)".
QString qt_name_filters(const std::string &filter, int index, QString *selected);

// A settings colour (0x00BBGGRR, or a system colour with the top bit set) as a QColor.
QColor colour_of(TColor colour);

// A form's control made with its object name (and its caption), as the forms name them.
template <class Control>
Control *named_control(QWidget *parent, const char *name)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    return control;
}
template <class Control>
Control *named_control(QWidget *parent, const char *name, const char *caption)
{
    auto *control = new Control(QString::fromUtf8(caption), parent);
    control->setObjectName(name);
    return control;
}

// File names are bytes; Qt shows them in the locale's encoding. A name that is not valid in it
// shows with replacement characters and does not come back: `qpath` is for showing, and a
// name read back from a widget is the bytes of what the user typed or chose.
QString qpath(const std::string &path);
std::string spath(const QString &path);
// The bytes of a file a file dialog returned, given the folder and the name it offered: the
// offered file itself keeps the bytes it was offered with, and a file below the offered
// folder keeps the folder's (a name not valid in the locale's encoding comes back as itself,
// not as its shown form); anything else is taken as shown.
std::string chosen_file_bytes(const QString &chosen, const std::string &directory,
                              const std::string &file_name);
