#pragma once

#include "shell/Printer.h"

// The machine's printers through CUPS. Every call into CUPS runs off the
// GUI thread; one that has not answered within `answerMs` is told as no
// answer, and a job it then takes after all is cancelled, since the user
// was told it did not print.
class SystemPrinters : public PrinterBackend {
public:
    explicit SystemPrinters(int answerMs = 5000) : m_answerMs(answerMs) {}

    void list(QObject *context, std::function<void(std::optional<PrinterList>)> answer) override;
    std::optional<QString> choose(QWidget *parent, const QStringList &choices, const QString &current) override;
    void open(QObject *context, const QString &printer, const QString &title, QPageLayout::Orientation orientation,
              int copies, std::function<void(std::unique_ptr<PrintJob>, JobOutcome)> opened) override;

private:
    const int m_answerMs;
};
