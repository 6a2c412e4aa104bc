#pragma once

#include "shell/Printer.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

class QGridLayout;
class QSpinBox;

// What a printing window tells its print frame. The frame and the printer
// do the rest: the copies, one job per sheet, the orientation before the
// job and the page size after it, and a failure reported once.
//
//   class TFTallene : public ExerciseWindow, public SheetSource { … };
//   TFTallene::TFTallene(TFMain &main) : … { addPrintFrame(*this); }
//
// Sheets are numbered 0 … sheetCount() − 1. "Denne siden" prints
// currentSheet(); "Alle sidene" prints every sheet, one job every 3000 ms,
// from a counter of the frame's own, so paging in the window does not
// change what prints. A window with one sheet (sheetCount() 1) re-purposes
// RG1 as it likes and reads it in paintSheet.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual int sheetCount() const { return 1; }
    virtual int currentSheet() const { return 0; }
    // Names the PDF file of the sheet: "Tallet 7" gives "Tallet 7.pdf".
    virtual QString sheetName(int sheet) const = 0;
    virtual QPageLayout::Orientation sheetOrientation() const { return QPageLayout::Portrait; }
    // Draws the sheet on a page of page.width() × page.height() device
    // units; every position is a fraction of that size. The painter comes
    // with its defaults; set pen, brush and font here.
    virtual void paintSheet(QPainter &painter, QSize page, int sheet) = 0;
    // "Alle sidene" shows the sheet it prints next: the first one when it
    // starts, and after the last one the first again.
    virtual void showSheet(int /*sheet*/) {}
};

// The print options frame, embedded once in each printing window as
// Utskrift1 and hidden until Skriv. It shows the printer of the run, the
// copies (1 … 99) and RG1 ("Denne siden" / "Alle sidene" unless the window
// re-purposes it), and prints through the main window's one printer.
class TUtskrift : public QWidget {
    Q_OBJECT
public:
    TUtskrift(QWidget *window, Printer &printer, SheetSource &sheets);

    Panel *Panel1;
    QLabel *Label2;        // "Kontroll av utskrift"; a click on it emits titleClicked
    QGroupBox *GroupBox1;  // "Skriver"
    QLabel *Label1;        // "Navn:"
    QLabel *PrinterName;
    QPushButton *PrinterSelect;
    RadioGroup *RG1;
    QLabel *Label4;        // "Antallkopier :"
    QSpinBox *AntallKopier;
    QPushButton *OK;
    QPushButton *Avbryt;
    Timer *T_PrintAll;     // 3000 ms: one sheet a tick while "Alle sidene" prints

    // Sizes the frame's texts, fields and margins to `factor` times their
    // design, the scale of the window's bit buttons (OK and Avbryt are
    // scaled with those), so the whole frame grows with them on a large screen.
    void scale(double factor);
    // Shows the frame ready for a new print, centred in the window: the
    // printer's name, 1 copy, OK enabled. `gg` is not used.
    void Display(int gg);
    // The frame's part of OK: disables OK (until the print is done).
    void OKClick();
    // Hides the frame and stops "Alle sidene".
    void AvbrytClick();
    // Opens the printer chooser; the choice holds for every window.
    void PrinterSelectClick();

    // What OK does in most windows: "Denne siden" prints the sheet on
    // screen and hides the frame; "Alle sidene" starts printing every sheet.
    void printChosen();
    // Prints one sheet with the copies shown. Done: the frame hides; failed:
    // it stays open with OK enabled again. The window does not wait for it.
    void printSheet(int sheet);
    // Prints `copies` of one sheet and leaves the frame as it is (the quick
    // print of a click on the title line). False while another sheet is on
    // its way.
    bool print(int sheet, int copies);
    // Moves the frame to (5, 5), shows the first sheet not yet printed in
    // the window and starts T_PrintAll.
    void printAll();
    bool printingAll() const { return T_PrintAll->isActive(); }
    // The sheet the next tick prints; after a failure, the one OK goes on from.
    int nextSheet() const { return m_next; }
    void T_PrintAllTimer();

    QLabel *Fortsett; // after a failure in "Alle sidene": the sheet OK goes on from

signals:
    // OK, Avbryt and PrinterSelect pressed; the window connects its own
    // Utskrift1OKClick … to these (ExerciseWindow does by default).
    void okClicked();
    void avbrytClicked();
    void printerSelectClicked();
    void titleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Enter presses OK wherever the focus is in the frame.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void printSheet(int sheet, int copies, std::function<void(bool)> done);
    // Ends "Alle sidene" for good: the next one starts from the first sheet.
    void forgetProgress();

    Printer &m_printer;
    SheetSource &m_sheets;
    QFont m_designFont;           // of the parts without a font of their own
    QGridLayout *m_grid, *m_body;
    int m_next = 0;
    // Counts Display and Avbryt: an answer meant for an earlier print leaves the frame alone.
    int m_round = 0;
};
