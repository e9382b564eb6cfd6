// TOnFirstExpose: work done once a window is first shown on the screen (its first expose), in
// the event loop after it. The window system tells where and how it placed a window only by
// then: work that depends on that waits for it.
#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <utility>

class TOnFirstExpose : public QObject {
public:
    TOnFirstExpose(QWindow *window, QObject *context, std::function<void()> work)
        : QObject(window), m_context(context), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && m_work) {
            window->removeEventFilter(this);
            if (m_context)
                QMetaObject::invokeMethod(m_context, std::move(m_work), Qt::QueuedConnection);
            m_work = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};
