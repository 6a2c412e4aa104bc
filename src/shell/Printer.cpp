/*
 * Sends sheets to a printer through a PrinterBackend, or to a PDF file job made here. print clamps
 * the copies, sets busy and first looks the printer up when none is named. printOn then gets a
 * job, paints the copies with paintJob and sends it, and tell or fail report the outcome to the
 * MessageSink. The printer name, the last printer list and the record of what was already told
 * carry from one print to the next.
 */
#include "shell/Printer.h"

#include "platform/Messages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

const QString Printer::pdfName = QStringLiteral("PDF-fil");

bool PrintJob::newPage() { return device().newPage(); }

namespace {

// A PDF file written beside its place under a temporary name, and put in
// its place only when it is whole: a full disk leaves no broken file. The
// sheet is painted in memory first, so the file is written in one go.
class PdfFileJob : public PrintJob {
public:
    PdfFileJob(const QString &path, const Sheet &sheet) : m_file(path), m_writer(&m_pdf)
    {
        // With the direct-write fallback off, QSaveFile writes only through a temporary file that
        // commit puts in place. The PDF itself is painted into the buffer, which must be open
        // before painting starts.
        m_file.setDirectWriteFallback(false);
        m_pdf.open(QIODevice::WriteOnly);
        m_writer.setTitle(sheet.name);
        m_writer.setCreator(QStringLiteral("Kvistum"));
        m_writer.setPageSize(QPageSize(QPageSize::A4));
        m_writer.setPageOrientation(sheet.orientation);
    }
    // False, with the cause, when the file cannot be begun.
    bool open(QString *reason)
    {
        if (m_file.open(QIODevice::WriteOnly))
            return true;
        *reason = why();
        return false;
    }
    QPagedPaintDevice &device() override { return m_writer; }
    // QPdfWriter makes no copies itself, so paintJob paints each copy as a page of its own.
    bool makesCopies() const override { return false; }
    void send(QObject *, std::function<void(JobOutcome)> done) override
    {
        // The whole buffer must be written and the commit must succeed. Otherwise the reason is
        // read first, then the temporary file is dropped, and existing files stay untouched.
        if (m_file.write(m_pdf.data()) == m_pdf.size() && m_file.commit()) {
            done({});
        } else {
            const QString reason = why();
            m_file.cancelWriting();
            done({JobOutcome::Refused, reason});
        }
    }

private:
    // Checks the causes in order: a missing folder, a read-only folder, a full disk (a resource
    // error, or less free space than the PDF's size), and last the file's own error text.
    QString why() const
    {
        const QFileInfo folder(QFileInfo(m_file.fileName()).absolutePath());
        const QString where = QDir::toNativeSeparators(folder.filePath());
        if (!folder.isDir())
            return QStringLiteral("mappen %1 finnes ikke").arg(where);
        if (!folder.isWritable())
            return QStringLiteral("mappen %1 er skrivebeskyttet").arg(where);
        if (m_file.error() == QFileDevice::ResourceError
            || QStorageInfo(folder.filePath()).bytesAvailable() < m_pdf.size())
            return QStringLiteral("disken er full");
        return QStringLiteral("kan ikke skrive filen %1: %2")
            .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    }

    QSaveFile m_file;
    QBuffer m_pdf;
    QPdfWriter m_writer;
};

// Paints `copies` of the sheet as one job; false when the device would not take it.
bool paintJob(PrintJob &job, const Sheet &sheet, int copies)
{
    QPainter painter;
    if (!painter.begin(&job.device()))
        return false;
    // Read only now: a landscape job has its landscape size once begun.
    const QSize page(job.device().width(), job.device().height());
    // A device that makes its own copies is painted once. Otherwise, 3 copies become 3 pages, with
    // a new page before the second and third. A failed newPage stops the loop early.
    const int byHand = job.makesCopies() ? 1 : copies;
    for (int copy = 0; copy < byHand; ++copy) {
        if (copy > 0 && !job.newPage())
            break;
        // save and restore give each copy the same starting painter state, whatever the sheet's
        // paint function changes.
        painter.save();
        sheet.paint(painter, page);
        painter.restore();
    }
    return painter.end();
}

QString withoutSlashes(QString name)
{
    // Slashes would make the name a path, so they become dashes. A blank name is replaced by a
    // fixed name.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.trimmed().isEmpty() ? QStringLiteral("Ark") : name;
}

// A path as one unbroken line in a message box: no line break after a separator.
QString unbroken(const QString &path)
{
    QString native = QDir::toNativeSeparators(path);
    const QChar separator = QDir::separator();
    // The word joiner goes after each separator, which keeps the line from breaking there.
    native.replace(separator, QString(separator) + QChar(0x2060)); // WORD JOINER
    return native;
}

} // namespace

QString freePdfPath(const QString &folder, const QString &sheetName)
{
    const QDir dir(folder);
    const QString base = withoutSlashes(sheetName);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // Counts up from 2 until the name is free. For example, with "Tallet 7.pdf" and "Tallet 7
    // (2).pdf" present, the result is "Tallet 7 (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

QString defaultPdfFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Uses the home folder when the platform reports no documents folder.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Kvistum"));
}

Printer::Printer(PrinterBackend &backend, MessageSink &messages, QString pdfFolder)
    : m_backend(backend), m_messages(messages), m_pdfFolder(std::move(pdfFolder))
{
}

void Printer::lookUp(QObject *context, std::function<void()> known)
{
    // A lookup with no answer keeps the earlier list and name, yet `known` is still called, so
    // callers check name() themselves. A name that is already set is kept. With no default
    // printer, the PDF choice becomes the printer.
    m_backend.list(context, [this, known](std::optional<PrinterList> list) {
        if (list) {
            m_installed = *list;
            m_listAnswered = true;
            if (m_name.isEmpty())
                m_name = list->defaultName.isEmpty() ? pdfName : list->defaultName;
        }
        if (known)
            known();
    });
}

bool Printer::choose(QWidget *parent)
{
    const std::optional<QString> chosen = m_backend.choose(parent, choices(), m_name);
    // A cancelled chooser and an empty pick both keep the current printer.
    if (!chosen || chosen->isEmpty())
        return false;
    m_name = *chosen;
    return true;
}

void Printer::print(QObject *context, const Sheet &sheet, int copies, std::function<void(bool)> done)
{
    // For example, 0 copies prints 1, and 150 prints 99.
    copies = std::clamp(copies, 1, maxCopies);
    m_busy = true;
    // Every path ends in finish, which clears busy before telling the caller.
    auto finish = [this, done](bool printed) {
        m_busy = false;
        if (done)
            done(printed);
    };
    if (!m_name.isEmpty()) {
        printOn(context, sheet, copies, finish);
        return;
    }
    // The sheet is captured by value, so it outlives the caller's Sheet while the lookup is
    // pending. If the lookup still leaves no name, the print fails with a message.
    lookUp(context, [this, context, sheet, copies, finish] {
        if (m_name.isEmpty()) {
            m_messages.information(QStringLiteral("Kan ikke skrive ut: utskriftstjenesten svarer ikke"));
            finish(false);
        } else {
            printOn(context, sheet, copies, finish);
        }
    });
}

void Printer::printOn(QObject *context, const Sheet &sheet, int copies, std::function<void(bool)> done)
{
    // The printer is fixed when the job starts, so choosing another printer meanwhile does not
    // change the check for the PDF notice.
    const QString printer = m_name;
    auto paintAndSend = [this, context, sheet, copies, printer, done](std::unique_ptr<PrintJob> job,
                                                                      const JobOutcome &refused) {
        if (!job) {
            tell(refused);
            done(false);
            return;
        }
        if (!paintJob(*job, sheet, copies)) {
            fail(QStringLiteral("arket kunne ikke lages"));
            done(false);
            return;
        }
        job->send(context, [this, printer, done](JobOutcome outcome) {
            // The PDF folder is told only after the first PDF that is actually written, once for
            // each Printer.
            if (outcome.kind == JobOutcome::Printed && printer == pdfName && !m_pdfTold) {
                m_pdfTold = true;
                tellPdfFolder();
            }
            tell(outcome);
            // A sheet waiting in a stopped queue counts as gone out.
            done(outcome.kind == JobOutcome::Printed || outcome.kind == JobOutcome::Waiting);
        });
    };
    if (printer != pdfName) {
        m_backend.open(context, printer, sheet.name, sheet.orientation, copies, paintAndSend);
        return;
    }
    QString reason;
    std::unique_ptr<PrintJob> job = openPdf(sheet, &reason);
    // A PDF job opens at once. If it could not be opened, the reason travels as a Refused outcome,
    // and paintAndSend reports it.
    paintAndSend(std::move(job), {JobOutcome::Refused, reason});
}

std::unique_ptr<PrintJob> Printer::openPdf(const Sheet &sheet, QString *reason)
{
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(m_pdfFolder)) {
        *reason = QStringLiteral("kan ikke lage mappen ") + QDir::toNativeSeparators(m_pdfFolder);
        return nullptr;
    }
    auto job = std::make_unique<PdfFileJob>(freePdfPath(m_pdfFolder, sheet.name), sheet);
    if (!job->open(reason))
        return nullptr;
    return job;
}

void Printer::tellPdfFolder()
{
    // If the list never answered or printers are installed, the PDF choice is named as the cause.
    // With no printers, the message depends on whether the service runs.
    const QString why = !m_listAnswered || !m_installed.names.isEmpty() ? QStringLiteral("PDF-fil er valgt som skriver")
                        : !m_installed.serviceRuns ? QStringLiteral("Utskriftstjenesten kjører ikke")
                                                   : QStringLiteral("Ingen skriver er installert");
    m_messages.information(why + QStringLiteral(", så utskriftene lagres som PDF-filer i mappen\n")
                           + unbroken(m_pdfFolder));
}

void Printer::tell(const JobOutcome &outcome)
{
    switch (outcome.kind) {
    case JobOutcome::Printed:
        // Printing clears the printer from m_toldStopped, so a later stop is told again. Waiting
        // is told only once for each stopped spell.
        m_toldStopped.removeAll(m_name);
        break;
    case JobOutcome::Waiting:
        if (m_toldStopped.contains(m_name))
            break;
        m_toldStopped.append(m_name);
        m_messages.information(QStringLiteral("Skriveren %1 er stoppet. Arket venter i køen og skrives ut når "
                                              "skriveren startes igjen (%2 ark venter i køen nå).")
                                   .arg(m_name)
                                   .arg(outcome.waiting));
        break;
    case JobOutcome::Refused:
        fail(outcome.reason);
        break;
    case JobOutcome::NoAnswer:
        fail(QStringLiteral("utskriftstjenesten svarer ikke"));
        break;
    }
}

void Printer::fail(const QString &reason)
{
    QString text = QStringLiteral("Kan ikke skrive ut på ") + m_name;
    // The reason is added in brackets only when there is one.
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    m_messages.information(text);
}
