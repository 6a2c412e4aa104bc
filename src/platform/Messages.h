#pragma once

#include <QString>

// Message boxes of the program: an information or an error icon and an OK
// button. The application shows real boxes; tests record them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void information(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
};

// Modal QMessageBox with the application's title.
class BoxMessages final : public MessageSink {
public:
    void information(const QString &text) override;
    void error(const QString &text) override;
};
