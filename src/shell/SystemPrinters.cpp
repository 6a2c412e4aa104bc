/*
 * Gives the program the machine's CUPS printers: `list` fetches the queue names and the default,
 * `open` asks a queue for its paper before making a job, and `choose` lets the user pick from a
 * list. Each CUPS call goes through `inBackground` with the same `m_answerMs`, and its optional
 * result becomes a `PrinterList` or a `JobOutcome`. A job is used in order: `open` hands it over,
 * the caller paints on `device()` into a PDF held in memory, and `send` submits those bytes in one
 * CUPS call.
 */
#include "shell/SystemPrinters.h"

#include "shell/Background.h"
#include "shell/Cups.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sheet painted as a PDF document in memory, sent to a CUPS queue as one
// job titled with the sheet's name; the queue makes the copies.
class CupsJob : public PrintJob {
public:
    // `m_writer` is built on `&m_pdf`, which works because `m_pdf` is declared before `m_writer`
    // and so is constructed first.
    CupsJob(QString queue, QString title, int copies, const QPageSize &media, QPageLayout::Orientation orientation,
            int answerMs)
        : m_queue(std::move(queue)), m_title(std::move(title)), m_copies(copies), m_answerMs(answerMs),
          m_writer(&m_pdf)
    {
        // The buffer must be open for writing before the writer puts any page into it.
        m_pdf.open(QIODevice::WriteOnly);
        m_writer.setTitle(m_title);
        m_writer.setCreator(QStringLiteral("Kvistum"));
        // The page size is the queue's own paper from `queueFacts`, so the sheet is laid out for
        // what the printer holds.
        m_writer.setPageSize(media);
        m_writer.setPageOrientation(orientation);
    }
    QPagedPaintDevice &device() override { return m_writer; }
    // The caller paints the sheet once; the copy count goes to CUPS with the job.
    bool makesCopies() const override { return true; }

    void send(QObject *context, std::function<void(JobOutcome)> done) override
    {
        // The lambdas capture values only (queue, title, bytes, count), so none of them reaches
        // back into the job object.
        const QString queue = m_queue;
        inBackground<cups::Submission>(
            context, m_answerMs,
            [queue, title = m_title, pdf = m_pdf.data(), copies = m_copies] {
                // `pdf` holds the bytes painted so far, so `send` must come after painting has
                // ended.
                return cups::submit(queue, title, pdf, copies);
            },
            [done](std::optional<cups::Submission> sent) {
                // An empty optional means CUPS did not answer in time; trouble gives Refused with
                // its reason, a waiting job gives Waiting with what it waits for, and anything
                // else is a default outcome.
                if (!sent)
                    done({JobOutcome::NoAnswer});
                else if (sent->trouble)
                    done({JobOutcome::Refused, sent->trouble.reason});
                else if (sent->waits)
                    done({JobOutcome::Waiting, QString(), sent->waiting});
                else
                    done({});
            },
            [queue](const cups::Submission &late) {
                // This is a result that came in too late; a job number above 0 means CUPS accepted
                // the job, so it is cancelled on a detached thread that holds only the queue name
                // and the number.
                if (late.job > 0)
                    std::thread([queue, job = late.job] { cups::cancel(queue, job); }).detach();
            });
    }

private:
    const QString m_queue;
    const QString m_title;
    const int m_copies;
    const int m_answerMs;
    QBuffer m_pdf;
    QPdfWriter m_writer;
};

} // namespace

void SystemPrinters::list(QObject *context, std::function<void(std::optional<PrinterList>)> answer)
{
    // An empty optional means no answer in time; otherwise the queue names, the default and
    // whether the service runs are passed on.
    inBackground<cups::Queues>(context, m_answerMs, [] { return cups::queues(); },
                               [answer](std::optional<cups::Queues> queues) {
                                   if (!queues)
                                       answer(std::nullopt);
                                   else
                                       answer(PrinterList{queues->names, queues->defaultName, queues->serviceRuns});
                               });
}

void SystemPrinters::open(QObject *context, const QString &printer, const QString &title,
                          QPageLayout::Orientation orientation, int copies,
                          std::function<void(std::unique_ptr<PrintJob>, JobOutcome)> opened)
{
    // A local copy, so the `[=]` lambda copies the number instead of going through `this`.
    const int answerMs = m_answerMs;
    inBackground<cups::QueueFacts>(
        context, answerMs, [printer] { return cups::queueFacts(printer); },
        [=](std::optional<cups::QueueFacts> facts) {
            // The job is made only once the facts are in, so its page size is known when painting
            // begins.
            if (!facts)
                opened(nullptr, {JobOutcome::NoAnswer});
            else if (facts->trouble)
                opened(nullptr, {JobOutcome::Refused, facts->trouble.reason});
            else
                opened(std::make_unique<CupsJob>(printer, title, copies, facts->media, orientation, answerMs), {});
        });
}

// A short list of the printers and "PDF-fil", the current one chosen.
std::optional<QString> SystemPrinters::choose(QWidget *parent, const QStringList &choices, const QString &current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Velg skriver"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Skriver:"), &dialog));
    auto *list = new QListWidget(&dialog);
    list->addItems(choices);
    // `indexOf` gives −1 when `current` is not among the choices, and `max` turns that into row 0:
    // with choices {"A", "PDF-fil"} and current "B", "A" is selected.
    list->setCurrentRow(std::max<qsizetype>(0, choices.indexOf(current)));
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Avbryt"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click accepts just as OK does.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // With an empty list there is no current item, so even OK returns no choice.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}
