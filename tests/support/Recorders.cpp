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
    RecordedJob(RecordingPrinters &printers, RecordingPrinters::Job job)
        : m_printers(printers), m_job(std::move(job)), m_writer(&m_buffer)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setPageSize(QPageSize(QPageSize::A4));
        m_writer.setResolution(300);
        m_writer.setPageOrientation(m_job.orientation);
        m_job.pages = 1;
    }
    QPagedPaintDevice &device() override { return m_writer; }
    bool makesCopies() const override { return m_printers.makesCopies; }
    bool newPage() override
    {
        ++m_job.pages;
        return m_writer.newPage();
    }
    bool finish() override
    {
        m_job.page = QSize(m_writer.width(), m_writer.height());
        m_job.pdf = m_buffer.data();
        m_printers.jobs.append(m_job);
        return true;
    }

private:
    RecordingPrinters &m_printers;
    RecordingPrinters::Job m_job;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

} // namespace

std::unique_ptr<PrintJob> RecordingPrinters::open(const QString &printer, QPageLayout::Orientation orientation,
                                                  int copies, QString *reason)
{
    if (failFrom >= 0 && jobs.size() + refused >= failFrom) {
        ++refused;
        *reason = failReason;
        return nullptr;
    }
    return std::make_unique<RecordedJob>(*this, Job{printer, orientation, copies});
}
