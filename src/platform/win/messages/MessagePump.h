#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>

// Runs the queue on Qt's event loop: drains it whenever the loop is free, and lets PeekMessage and
// GetMessage process Qt's events (painting, timers, input) while a modal loop runs.
class MessagePump : public QObject {
    Q_OBJECT
public:
    // Null without a QCoreApplication.
    static MessagePump* Get();
    // Asks the event loop to drain the queue (from any thread).
    static void ScheduleDrain();
    // Processes pending Qt events; with wait, blocks briefly for new ones. The queue is not drained
    // meanwhile: the caller takes its messages itself.
    void Pump(bool wait);

protected:
    bool event(QEvent* event) override;

private:
    explicit MessagePump(QObject* parent);
    void Drain();

    QTimer wake_;
    int pumpDepth_ = 0;
    static std::atomic<bool> drainPosted_;
};
