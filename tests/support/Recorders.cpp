/*
 * Implements the recording side of sound and printing. names strips the folders from the recorded
 * sound paths. Each printer job that is opened paints into an in-memory A4 PDF. When sent, the job
 * is added to the printers' job list and answered with the outcome set on the printers, either at
 * once or when they are released.
 */
#include "Recorders.h"
#include "RecordingPrinters.h"

#include <QFileInfo>

QStringList RecordingSound::names() const
{
    QStringList out;
    for (const Request &r : played)
        out.append(QFileInfo(r.path).fileName());
    return out;
}

namespace {

class RecordedJob : public PrintJob {
public:
    // m_buffer is declared before m_writer, so the buffer exists before the writer is built on it
    // and is destroyed after it.
    RecordedJob(RecordingPrinters &printers, RecordingPrinters::Job job)
        : m_printers(printers), m_job(std::move(job)), m_writer(&m_buffer)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setPageSize(QPageSize(QPageSize::A4));
        m_writer.setResolution(300);
        m_writer.setPageOrientation(m_job.orientation);
        // A job starts with one page, and each newPage adds one.
        m_job.pages = 1;
    }
    QPagedPaintDevice &device() override { return m_writer; }
    bool makesCopies() const override { return m_printers.makesCopies; }
    bool newPage() override
    {
        ++m_job.pages;
        return m_writer.newPage();
    }
    void send(QObject *, std::function<void(JobOutcome)> done) override
    {
        m_job.page = QSize(m_writer.width(), m_writer.height());
        m_job.pdf = m_buffer.data();
        m_printers.jobs.append(m_job);
        if (m_printers.holdAnswers)
            m_printers.held.append([done, outcome = m_printers.sent] { done(outcome); });
        else
            done(m_printers.sent);
    }

private:
    RecordingPrinters &m_printers;
    RecordingPrinters::Job m_job;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

} // namespace

void RecordingPrinters::open(QObject *, const QString &printer, const QString &title,
                             QPageLayout::Orientation orientation, int copies,
                             std::function<void(std::unique_ptr<PrintJob>, JobOutcome)> opened)
{
    if (!answers) {
        opened(nullptr, {JobOutcome::NoAnswer});
    } else if (failFrom >= 0 && jobs.size() + refused >= failFrom) {
        ++refused;
        opened(nullptr, {JobOutcome::Refused, failReason});
    } else {
        opened(std::make_unique<RecordedJob>(*this, Job{printer, title, orientation, copies}), {});
    }
}
