#pragma once

#include <QString>
#include <QThread>

#include <functional>
#include <memory>

/// A thread with an event loop, and `Context()`, an object that lives on it: timers and sockets made with it as their
/// parent, and connections made with it as their context, run there. The sound mixer and the voice layer each work
/// on one. It is started, used and stopped from one other thread; `Context()` is null once it has stopped.
class WorkerThread {
public:
    WorkerThread(QString name, QThread::Priority priority);
    /// Stops, when `Stop` was not called.
    ~WorkerThread();

    QObject* Context() const { return context; }
    /// Queues `work` on the thread and returns at once.
    void Post(std::function<void()> work) const;
    /// Runs `work` on the thread and waits for it. Never call it from the thread itself.
    void Await(std::function<void()> work) const;
    /// Runs `last` on the thread, deletes the context and what it holds there, and waits for the thread to end.
    /// Harmless a second time.
    void Stop(std::function<void()> last = {});

private:
    std::unique_ptr<QThread> thread;
    QObject* context = nullptr;
};
