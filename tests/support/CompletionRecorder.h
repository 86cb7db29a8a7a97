#pragma once

#include <QByteArray>
#include <QList>
#include <QThread>
#include <functional>
#include <memory>

// Records every call of the completions it hands out, from whatever thread they come.
class CompletionRecorder
{
public:
    struct Call
    {
        bool ok = false;
        QByteArray data;
        QThread *thread = nullptr;
    };

    CompletionRecorder();

    std::function<void(bool, const QByteArray &)> completion() const;
    // Spins the event loop until `count` calls were recorded; false after `timeoutMs`.
    bool waitForCalls(int count, int timeoutMs = 3000) const;
    int count() const;
    Call call(int index = 0) const;

private:
    struct State;
    std::shared_ptr<State> state;
};
