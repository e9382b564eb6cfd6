// guiOwnKeys: a window's own shortcut keys win over the main window's while the focus is in it.
#include "guiOwnKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

namespace {

bool is_modifier_key(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown;
}

QKeySequence pressed_sequence(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(event->key())));
}

} // namespace

TOwnKeysFilter::TOwnKeysFilter(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

TOwnKeysFilter::~TOwnKeysFilter() { StopWaiting(); }

QAction *TOwnKeysFilter::OwnAction(const QWidget *window, const QKeyEvent *event)
{
    if (is_modifier_key(event->key()))
        return nullptr;
    const QKeySequence pressed = pressed_sequence(event);
    for (QAction *action : window->actions()) {
        if (action->shortcutContext() == Qt::WindowShortcut ||
            action->shortcutContext() == Qt::ApplicationShortcut)
            continue;
        for (const QKeySequence &keys : action->shortcuts())
            if (keys == pressed)
                return action;
    }
    return nullptr;
}

void TOwnKeysFilter::StopWaiting()
{
    if (m_waiting_key != 0 && qApp)
        qApp->removeEventFilter(this);
    m_waiting = nullptr;
    m_waiting_key = 0;
}

bool TOwnKeysFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == m_window) {
        auto *key = static_cast<QKeyEvent *>(event);
        QAction *own = OwnAction(m_window, key);
        if (!own)
            return false;
        // Accepted: no shortcut runs, the key press follows to the focused control, and is
        // taken from it on its way.
        key->accept();
        if (m_waiting_key == 0)
            qApp->installEventFilter(this);
        m_waiting = own;
        m_waiting_key = key->key();
        return true;
    }
    if (m_waiting_key == 0 || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (is_modifier_key(key->key()))
        return false;
    const bool ours = key->key() == m_waiting_key;
    const QPointer<QAction> action = m_waiting;
    StopWaiting();
    if (!ours)
        return false;
    // As the shortcut itself would: the action takes it only while it is on.
    if (action && action->isEnabled()) {
        QShortcutEvent shortcut(pressed_sequence(key), 0);
        QCoreApplication::sendEvent(action, &shortcut);
    }
    return true;
}
