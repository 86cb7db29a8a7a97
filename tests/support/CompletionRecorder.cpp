/*
 * Stores the arguments and calling thread of each completion in a mutex-guarded list that can be
 * waited on and read.
 */
#include "CompletionRecorder.h"

#include <QMutex>
#include <QTest>

struct CompletionRecorder::State
{
    mutable QMutex mutex;
    QList<Call> calls;
};

CompletionRecorder::CompletionRecorder()
    : state(std::make_shared<State>())
{
}

std::function<void(bool, const QByteArray &)> CompletionRecorder::completion() const
{
    // The lambda shares ownership of the state, so it can still run after the recorder is
    // destroyed.
    return [state = state](bool ok, const QByteArray &data) {
        QMutexLocker lock(&state->mutex);
        state->calls.append({ok, data, QThread::currentThread()});
    };
}

bool CompletionRecorder::waitForCalls(int wanted, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return count() >= wanted; }, timeoutMs);
}

int CompletionRecorder::count() const
{
    QMutexLocker lock(&state->mutex);
    return int(state->calls.size());
}

CompletionRecorder::Call CompletionRecorder::call(int index) const
{
    QMutexLocker lock(&state->mutex);
    // An index out of range yields a default Call with a null thread.
    return state->calls.value(index);
}
