#pragma once

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MessageSink;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// One print job on its way: a paged device set up for one sheet, with the
// orientation and the copies already set. The job loop begins a QPainter on
// `device()`, reads the page size after that, and ends the painter to send
// the job.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QPagedPaintDevice &device() = 0;
    // True when the device makes the copies itself; otherwise the job loop
    // paints every copy as a page of its own.
    virtual bool makesCopies() const = 0;
    virtual bool newPage();
    // Called after the painter has ended; false when the job did not go out.
    virtual bool finish() { return true; }
};

// The machine's printers, the seam tests replace: the printer list, the
// chooser the pupil picks a printer in, and a job on a named printer.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QStringList printers() const = 0;
    virtual QString defaultPrinter() const = 0; // empty when none is installed
    // Lets the pupil pick one of `choices`; nothing when she cancels.
    virtual std::optional<QString> choose(QWidget *parent, const QStringList &choices, const QString &current) = 0;
    // A job on `printer`, or null with `reason` set (where one is known)
    // when the printer cannot take it.
    virtual std::unique_ptr<PrintJob> open(const QString &printer, QPageLayout::Orientation orientation,
                                           int copies, QString *reason) = 0;
};

// What a window prints as one job: a sheet with a name, an orientation and
// a painter that draws it on any page of W × H device units.
struct Sheet {
    QString name; // names the PDF file: "Tallet 7" becomes "Tallet 7.pdf"
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPainter &, QSize page)> paint;
};

// The one printer of the run, owned by the main window: every printing
// window prints through it, and a printer chosen in one window holds in all
// of them until the program ends. With no printer installed it writes each
// sheet as a PDF file (one file per sheet, never over an older one) into a
// folder, and tells where with the first such file of the run.
class Printer {
public:
    // The name the frame shows for PDF output, and the chooser offers.
    static const QString pdfName;
    static constexpr int maxCopies = 99;

    Printer(PrinterBackend &backend, MessageSink &messages, QString pdfFolder);

    // The printer of the run: the system's default until another is chosen.
    // Asked of the printing system when first needed, not at start.
    QString name() const;
    QString pdfFolder() const { return m_pdfFolder; }
    // The installed printers, then "PDF-fil".
    QStringList choices() const;
    // Opens the chooser; true when the pupil picked a printer.
    bool choose(QWidget *parent);
    void select(const QString &name) { m_name = name; }

    // Prints `copies` (1 … 99) of the sheet as one job. A job that cannot
    // start or cannot go out is reported once, "Kan ikke skrive ut på " and
    // the printer's name, and gives false.
    bool print(const Sheet &sheet, int copies);

private:
    std::unique_ptr<PrintJob> openPdf(const Sheet &sheet, int copies, QString *reason);
    void fail(const QString &reason);

    PrinterBackend &m_backend;
    MessageSink &m_messages;
    const QString m_pdfFolder;
    mutable QString m_name; // empty until first asked for
    bool m_pdfTold = false;
};

// The machine's printers through CUPS (Qt PrintSupport), in high resolution.
class SystemPrinters : public PrinterBackend {
public:
    QStringList printers() const override;
    QString defaultPrinter() const override;
    std::optional<QString> choose(QWidget *parent, const QStringList &choices, const QString &current) override;
    std::unique_ptr<PrintJob> open(const QString &printer, QPageLayout::Orientation orientation, int copies,
                                   QString *reason) override;
};

// Where the PDF files go when nobody says: "Kvistum" in the documents folder.
QString defaultPdfFolder();

// The file a sheet is written to in `folder`: the sheet's name with ".pdf",
// or with " (2)", " (3)" … before it when that file is there already.
QString freePdfPath(const QString &folder, const QString &sheetName);
