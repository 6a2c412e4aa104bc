#pragma once

#include "platform/Messages.h"
#include "platform/SoundBackend.h"

#include <QList>
#include <QStringList>

#include <functional>

// Keeps every sound request instead of playing it.
class RecordingSound : public SoundBackend {
public:
    struct Request {
        QString path;
        bool wait;
        qint64 at; // the test's clock when the sound was asked for
    };

    Result play(const QString &path, bool wait) override
    {
        played.append({path, wait, clock ? clock() : 0});
        return next;
    }
    void stop() override { ++stops; }
    void beep() override { ++beeps; }
    void prepare() override { ++prepares; }
    void waitForEnd() override
    {
        ++waits;
        if (onWait)
            onWait();
    }

    // File names (without folders) of the sounds asked for, in order.
    QStringList names() const;
    void clear()
    {
        played.clear();
        beeps = 0;
        stops = 0;
    }

    QList<Request> played;
    int beeps = 0;
    int stops = 0;
    int prepares = 0;
    int waits = 0;                 // waits for a sound started without "wait"
    std::function<void()> onWait;  // optional: looks at the world while waiting
    Result next;                   // what play() answers
    std::function<qint64()> clock; // optional: the test's stepped time
};

// Keeps every message box instead of showing it.
class RecordingMessages : public MessageSink {
public:
    void information(const QString &text) override { infos.append(text); }
    void error(const QString &text) override { errors.append(text); }
    void clear()
    {
        infos.clear();
        errors.clear();
    }

    QStringList infos;
    QStringList errors;
};
