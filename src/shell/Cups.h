#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

// Blocking calls into the CUPS scheduler, each on a connection of its own.
// They may wait for as long as the scheduler does: call them off the GUI
// thread (see inBackground).
namespace cups {

// What went wrong between the program and the scheduler, as the user is told.
struct Trouble {
    QString reason; // empty: nothing went wrong
    explicit operator bool() const { return !reason.isEmpty(); }
};

struct Queues {
    QStringList names;
    QString defaultName;
    bool serviceRuns = false;
};
// The queues of the scheduler; none when it does not run.
Queues queues();

struct QueueFacts {
    Trouble trouble; // set when the queue cannot take a job now (missing, refusing, no service)
    QPageSize media; // the paper the queue prints on by default
};
QueueFacts queueFacts(const QString &queue);

struct Submission {
    Trouble trouble; // the job was refused
    int job = 0;
    bool waits = false; // the queue is stopped or holds the job
    int waiting = 0;    // the queue's unfinished jobs, this one included
};
// Sends a PDF document as one job titled `title`.
Submission submit(const QString &queue, const QString &title, const QByteArray &pdf, int copies);

void cancel(const QString &queue, int job);

} // namespace cups
