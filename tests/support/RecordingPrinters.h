#pragma once

#include "shell/Printer.h"

#include <QBuffer>
#include <QList>
#include <QPdfWriter>

// Printers that keep every job instead of printing it. Each job is painted
// into a PDF in memory, so the sheets draw as on paper.
class RecordingPrinters : public PrinterBackend {
public:
    struct Job {
        QString printer;
        QString title;
        QPageLayout::Orientation orientation;
        int copies;      // asked of the printer
        int pages = 0;   // painted: 1, or one per copy where the printer makes no copies
        QSize page;      // the page the sheet was painted on
        QByteArray pdf;
    };

    void list(QObject *, std::function<void(std::optional<PrinterList>)> answer) override
    {
        answer(answers ? std::optional(PrinterList{installed, defaultName, serviceRuns}) : std::nullopt);
    }
    std::optional<QString> choose(QWidget *, const QStringList &choices, const QString &) override
    {
        offered = choices;
        return choice;
    }
    void open(QObject *, const QString &printer, const QString &title, QPageLayout::Orientation orientation,
              int copies, std::function<void(std::unique_ptr<PrintJob>, JobOutcome)> opened) override;

    QStringList installed{QStringLiteral("Klasse 2"), QStringLiteral("Gang 1")};
    QString defaultName = QStringLiteral("Klasse 2");
    bool makesCopies = true;
    int failFrom = -1;            // the job (counted from 0) from which every job fails
    QString failReason;
    JobOutcome sent;              // what becomes of a job that goes out
    bool answers = true;          // false: the printing system does not answer
    bool serviceRuns = true;      // false: no printing system, so no printers
    bool holdAnswers = false;     // true: what became of a job is told when `release` is called
    QList<std::function<void()>> held;
    void release()
    {
        for (const auto &answer : std::exchange(held, {}))
            answer();
    }
    std::optional<QString> choice; // what the chooser answers; nothing = cancelled
    QStringList offered;           // what the chooser offered
    QList<Job> jobs;               // the jobs that went out
    int refused = 0;               // the jobs that could not start
};
