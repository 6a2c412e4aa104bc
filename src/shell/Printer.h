#pragma once

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MessageSink;
class QObject;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// What became of a sheet sent to a printer.
struct JobOutcome {
    enum Kind {
        Printed,  // on its way to the paper
        Waiting,  // taken, but the printer is stopped: it waits in the queue
        Refused,  // not taken
        NoAnswer, // the printing system did not answer in time
    };
    Kind kind = Printed;
    QString reason;  // Refused: the cause, as the user is told it
    int waiting = 0; // Waiting: the sheets in the stopped queue, this one included
};

// One print job on its way: a paged device set up for one sheet, with the
// orientation and the copies already set. The job loop begins a QPainter on
// `device()`, reads the page size after that, ends the painter and sends it.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QPagedPaintDevice &device() = 0;
    // True when the device makes the copies itself; otherwise the job loop
    // paints every copy as a page of its own.
    virtual bool makesCopies() const = 0;
    virtual bool newPage();
    // Sends the painted job; `done` hears on the GUI thread what became of it.
    virtual void send(QObject *context, std::function<void(JobOutcome)> done) = 0;
};

struct PrinterList {
    QStringList names;
    QString defaultName; // empty when none is installed
    bool serviceRuns = true;
};

// The machine's printers, the seam tests replace: the printer list, the
// chooser the pupil picks a printer in, and a job on a named printer.
// What asks the printing system answers on the GUI thread, at once or
// later, through `context` (never once it is gone): no window waits for it.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // The installed printers; nothing when the printing system did not answer in time.
    virtual void list(QObject *context, std::function<void(std::optional<PrinterList>)> answer) = 0;
    // Lets the pupil pick one of `choices`; nothing when she cancels.
    virtual std::optional<QString> choose(QWidget *parent, const QStringList &choices, const QString &current) = 0;
    // A job titled `title` on `printer`, or none and the outcome that keeps it from starting.
    virtual void open(QObject *context, const QString &printer, const QString &title,
                      QPageLayout::Orientation orientation, int copies,
                      std::function<void(std::unique_ptr<PrintJob>, JobOutcome)> opened) = 0;
};

// What a window prints as one job: a sheet with a name, an orientation and
// a painter that draws it on any page of W × H device units.
struct Sheet {
    QString name; // names the job and the PDF file: "Tallet 7" becomes "Tallet 7.pdf"
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPainter &, QSize page)> paint;
};

// The one printer of the run, owned by the main window: every printing
// window prints through it, and a printer chosen in one window holds in all
// of them until the program ends. With no printer installed, or "PDF-fil"
// chosen, it writes each sheet as a PDF file (one file per sheet, never over
// an older one, never a broken one) into a folder, and tells where with the
// first such file of the run.
class Printer {
public:
    // The name the frame shows for PDF output, and the chooser offers.
    static const QString pdfName;
    static constexpr int maxCopies = 99;

    Printer(PrinterBackend &backend, MessageSink &messages, QString pdfFolder);

    // The printer of the run: the system's default until another is chosen;
    // empty until the printing system has answered lookUp.
    QString name() const { return m_name; }
    QString pdfFolder() const { return m_pdfFolder; }
    // Asks the printing system for its printers, and for the printer of
    // the run where it is not yet known; then calls `known`.
    void lookUp(QObject *context, std::function<void()> known);
    // The printers last looked up, then "PDF-fil".
    QStringList choices() const { return m_installed.names + QStringList{pdfName}; }
    // Opens the chooser; true when the pupil picked a printer.
    bool choose(QWidget *parent);
    void select(const QString &name) { m_name = name; }

    // Prints `copies` (1 … 99) of the sheet as one job, without waiting for
    // the printing system; `done` hears whether the sheet went out (true
    // also where it waits in a stopped queue, which is told once). A sheet
    // that does not go out is told once, naming the printer and the cause.
    void print(QObject *context, const Sheet &sheet, int copies, std::function<void(bool)> done = {});
    // True from print until its `done`.
    bool busy() const { return m_busy; }

private:
    void printOn(QObject *context, const Sheet &sheet, int copies, std::function<void(bool)> done);
    std::unique_ptr<PrintJob> openPdf(const Sheet &sheet, QString *reason);
    void tell(const JobOutcome &outcome);
    // Why the sheets become PDF files, and the folder they go to.
    void tellPdfFolder();
    void fail(const QString &reason);

    PrinterBackend &m_backend;
    MessageSink &m_messages;
    const QString m_pdfFolder;
    QString m_name; // empty until looked up
    PrinterList m_installed;
    bool m_listAnswered = false;
    bool m_busy = false;
    bool m_pdfTold = false;
    QStringList m_toldStopped; // stopped printers already told of
};

// Where the PDF files go when nobody says: "Kvistum" in the documents folder.
QString defaultPdfFolder();

// The file a sheet is written to in `folder`: the sheet's name with ".pdf",
// or with " (2)", " (3)" … before it when that file is there already.
QString freePdfPath(const QString &folder, const QString &sheetName);
