// guiOwnKeys: a window's own shortcut keys win over the main window's while the focus is in it.
// The debug windows give some of the main window's keys a meaning of their own (the Registers
// and Memory Dump windows' Ctrl+Alt+N and Ctrl+Alt+P, say); left to Qt, two shortcuts of one key
// in force at once run neither. The filter claims the window's own keys before the shortcuts are
// looked up and runs the window's action on the key press itself; elsewhere the main window's
// shortcut stays in force. Installed by the dockable base (`TfrmDockable`) on every debug window.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

class TOwnKeysFilter : public QObject {
public:
    explicit TOwnKeysFilter(QWidget *window);
    ~TOwnKeysFilter() override;

    // The window's own action bound to the key of the event, if any (enabled or not).
    static QAction *OwnAction(const QWidget *window, const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StopWaiting();

    QWidget *m_window;
    // The action whose key was claimed and whose key press is awaited (the application's
    // events are watched meanwhile, so the focused control never sees that press).
    QPointer<QAction> m_waiting;
    int m_waiting_key = 0;
};
