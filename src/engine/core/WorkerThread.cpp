/*
 * Runs closures on another thread by invoking them through an object that lives there; once that
 * object is gone, posted or awaited work is silently dropped.
 */
#include "engine/core/WorkerThread.h"

WorkerThread::WorkerThread(QString name, QThread::Priority priority) : thread(std::make_unique<QThread>())
{
    thread->setObjectName(name);
    thread->start(priority);
    context = new QObject;
    context->moveToThread(thread.get());
}

WorkerThread::~WorkerThread()
{
    Stop();
}

void WorkerThread::Post(std::function<void()> work) const
{
    if (context)
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

void WorkerThread::Await(std::function<void()> work) const
{
    if (context)
        QMetaObject::invokeMethod(context, std::move(work), Qt::BlockingQueuedConnection);
}

void WorkerThread::Stop(std::function<void()> last)
{
    if (!context)
        return;
    // Waiting here lets work queued earlier finish first, and deletes the context on the thread
    // that owns its timers and sockets.
    Await([this, last = std::move(last)] {
        if (last)
            last();
        delete std::exchange(context, nullptr);
    });
    thread->quit();
    thread->wait();
}
