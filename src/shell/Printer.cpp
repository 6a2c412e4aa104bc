#include "shell/Printer.h"

#include "platform/Messages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

const QString Printer::pdfName = QStringLiteral("PDF-fil");

bool PrintJob::newPage() { return device().newPage(); }

namespace {

// A job on a QPrinter: a system queue or a PDF file.
class PrinterJob : public PrintJob {
public:
    PrinterJob() : m_printer(QPrinter::HighResolution) {}
    QPrinter &printer() { return m_printer; }
    QPagedPaintDevice &device() override { return m_printer; }
    bool makesCopies() const override { return m_makesCopies; }
    bool finish() override { return m_printer.printerState() != QPrinter::Error; }

    // Sets the copies where the printer makes them; otherwise they are
    // painted page by page.
    void setCopies(int copies)
    {
        m_makesCopies = m_printer.supportsMultipleCopies();
        m_printer.setCopyCount(m_makesCopies ? copies : 1);
    }

private:
    QPrinter m_printer;
    bool m_makesCopies = false;
};

QString withoutSlashes(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.trimmed().isEmpty() ? QStringLiteral("Ark") : name;
}

} // namespace

QString freePdfPath(const QString &folder, const QString &sheetName)
{
    const QDir dir(folder);
    const QString base = withoutSlashes(sheetName);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

QString defaultPdfFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Kvistum"));
}

Printer::Printer(PrinterBackend &backend, MessageSink &messages, QString pdfFolder)
    : m_backend(backend), m_messages(messages), m_pdfFolder(std::move(pdfFolder))
{
}

QString Printer::name() const
{
    if (m_name.isEmpty()) {
        m_name = m_backend.defaultPrinter();
        if (m_name.isEmpty())
            m_name = pdfName;
    }
    return m_name;
}

QStringList Printer::choices() const { return m_backend.printers() << pdfName; }

bool Printer::choose(QWidget *parent)
{
    const std::optional<QString> chosen = m_backend.choose(parent, choices(), name());
    if (!chosen || chosen->isEmpty())
        return false;
    m_name = *chosen;
    return true;
}

bool Printer::print(const Sheet &sheet, int copies)
{
    copies = std::clamp(copies, 1, maxCopies);
    QString reason;
    std::unique_ptr<PrintJob> job = name() == pdfName
                                        ? openPdf(sheet, copies, &reason)
                                        : m_backend.open(m_name, sheet.orientation, copies, &reason);
    QPainter painter;
    if (!job || !painter.begin(&job->device())) {
        fail(reason);
        return false;
    }
    // Read only now: a landscape job has its landscape size once begun.
    const QSize page(job->device().width(), job->device().height());
    const int byHand = job->makesCopies() ? 1 : copies;
    for (int copy = 0; copy < byHand; ++copy) {
        if (copy > 0 && !job->newPage()) {
            painter.end();
            fail(reason);
            return false;
        }
        painter.save();
        sheet.paint(painter, page);
        painter.restore();
    }
    if (!painter.end() || !job->finish()) {
        fail(reason);
        return false;
    }
    if (m_name == pdfName && !m_pdfTold) {
        m_pdfTold = true;
        m_messages.information(QStringLiteral("Ingen skriver er valgt, så utskriftene lagres som PDF-filer i mappen ")
                               + QDir::toNativeSeparators(m_pdfFolder));
    }
    return true;
}

std::unique_ptr<PrintJob> Printer::openPdf(const Sheet &sheet, int copies, QString *reason)
{
    if (!QDir().mkpath(m_pdfFolder)) {
        *reason = QStringLiteral("kan ikke lage mappen ") + QDir::toNativeSeparators(m_pdfFolder);
        return nullptr;
    }
    const QString path = freePdfPath(m_pdfFolder, sheet.name);
    auto job = std::make_unique<PrinterJob>();
    QPrinter &printer = job->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(sheet.name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(sheet.orientation);
    job->setCopies(copies);
    *reason = QStringLiteral("kan ikke skrive filen ") + QDir::toNativeSeparators(path);
    return job;
}

void Printer::fail(const QString &reason)
{
    QString text = QStringLiteral("Kan ikke skrive ut på ") + m_name;
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    m_messages.information(text);
}

QStringList SystemPrinters::printers() const { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrinters::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

std::unique_ptr<PrintJob> SystemPrinters::open(const QString &printer, QPageLayout::Orientation orientation,
                                               int copies, QString *reason)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull()) {
        *reason = QStringLiteral("skriveren finnes ikke lenger");
        return nullptr;
    }
    auto job = std::make_unique<PrinterJob>();
    QPrinter &p = job->printer();
    p.setPrinterName(printer);
    p.setDocName(QStringLiteral("Kvistum"));
    p.setPageOrientation(orientation);
    job->setCopies(copies);
    if (info.state() == QPrinter::Error)
        *reason = QStringLiteral("skriveren er stoppet");
    return job;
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
    list->setCurrentRow(std::max<qsizetype>(0, choices.indexOf(current)));
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Avbryt"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}
