#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

// Runs `work` on a thread of its own and hands its result to `done` on the
// GUI thread, or nothing when `work` has not finished within `timeoutMs`:
// the window goes on either way. A result that comes after the time-out goes
// to `late` instead (to undo what was done too late to be told). Nothing is
// handed on once `context` is gone.
//
// The thread is detached: a call into a service that never answers blocks
// that thread alone, and the program can still end.
template <typename T>
void inBackground(QObject *context, int timeoutMs, std::function<T()> work,
                  std::function<void(std::optional<T>)> done, std::function<void(T)> late = {})
{
    struct Race {
        QMutex mutex;
        bool settled = false;
        // True for the first of result and time-out.
        bool settle()
        {
            QMutexLocker lock(&mutex);
            return !std::exchange(settled, true);
        }
    };
    auto race = std::make_shared<Race>();
    QPointer<QObject> guard(context);
    QTimer::singleShot(timeoutMs, context, [race, done] {
        if (race->settle())
            done(std::nullopt);
    });
    std::thread([race, guard, work = std::move(work), done, late = std::move(late)] {
        T result = work();
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [race, guard, done, late, result = std::move(result)] {
                if (!guard)
                    return;
                if (race->settle())
                    done(result);
                else if (late)
                    late(result);
            },
            Qt::QueuedConnection);
    }).detach();
}
