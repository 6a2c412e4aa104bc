/*
 * Print options frame inside a printing window. Display resets it and centres it. The window's OK
 * handler usually calls printChosen, which either prints one sheet or starts printAll. printAll
 * then lets T_PrintAll print sheet m_next on each 3000 ms tick. Jobs go through Printer::print
 * with a completion callback that carries the m_round taken when the job was sent. Display and
 * AvbrytClick raise m_round, so answers from earlier prints leave the frame alone.
 */
#include "shell/TUtskrift.h"

#include "platform/Rounding.h"
#include "shell/Glyphs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Design width in pixels. scale() multiplies it by its factor.
constexpr int DesignNameWidth = 220; // the printer's name
} // namespace

TUtskrift::TUtskrift(QWidget *window, Printer &printer, SheetSource &sheets)
    : QWidget(window), m_printer(printer), m_sheets(sheets)
{
    Panel1 = new Panel(this, palette().color(QPalette::Button));
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);

    Label2 = new QLabel(QStringLiteral("Kontroll av utskrift"), Panel1);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(arialFont(12, true));
    setLabelColours(Label2, Qt::white, Qt::blue);
    // Clicks on the title are caught in eventFilter and passed on as titleClicked.
    Label2->installEventFilter(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Skriver"), Panel1);
    Label1 = new QLabel(QStringLiteral("Navn:"), GroupBox1);
    PrinterName = new QLabel(GroupBox1);
    setLabelColours(PrinterName, Qt::blue, Qt::white);
    PrinterName->setFixedWidth(DesignNameWidth);
    PrinterSelect = new QPushButton(QStringLiteral("Endre"), GroupBox1);
    PrinterSelect->setAutoDefault(false);
    auto *printerRow = new QHBoxLayout(GroupBox1);
    printerRow->addWidget(Label1);
    printerRow->addWidget(PrinterName);
    printerRow->addWidget(PrinterSelect);

    RG1 = new RadioGroup(QStringLiteral("Velg side for utskrift"),
                         {QStringLiteral("Denne siden"), QStringLiteral("Alle sidene")}, Panel1);
    RG1->setItemIndex(0);

    Label4 = new QLabel(QStringLiteral("Antallkopier :"), Panel1);
    AntallKopier = new QSpinBox(Panel1);
    AntallKopier->setRange(1, Printer::maxCopies);
    AntallKopier->setValue(1);
    Label4->setBuddy(AntallKopier);

    OK = bitButton(glyph(Glyph::Ok), QStringLiteral("OK"), Panel1);
    OK->setDefault(true);
    Avbryt = bitButton(glyph(Glyph::Cancel), QStringLiteral("Avbryt"), Panel1);

    // The title spans the outer grid with no side margins. The rest sits in a nested grid so its
    // own margins can be scaled apart from the title's.
    m_grid = new QGridLayout(Panel1);
    m_grid->addWidget(Label2, 0, 0, 1, 4);
    m_body = new QGridLayout;
    m_body->addWidget(GroupBox1, 0, 0, 1, 4);
    m_body->addWidget(RG1, 1, 0, 2, 2);
    m_body->addWidget(Label4, 1, 2);
    m_body->addWidget(AntallKopier, 1, 3);
    Fortsett = new QLabel(Panel1);
    Fortsett->setWordWrap(true);
    Fortsett->hide();
    // Beside the radio group, under the copies field. It stays hidden until a sheet fails in "Alle
    // sidene".
    m_body->addWidget(Fortsett, 2, 2, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Avbryt);
    m_body->addLayout(buttons, 3, 0, 1, 4);
    m_grid->addLayout(m_body, 1, 0, 1, 4);
    // Saved before any scaling, so each scale() call works from the design font and repeated calls
    // do not compound.
    m_designFont = font();
    scale(1);

    // Not single-shot: it keeps ticking until it is turned off after the last sheet, a failure or
    // Avbryt.
    T_PrintAll = new Timer(3000, this);
    connect(T_PrintAll, &QTimer::timeout, this, &TUtskrift::T_PrintAllTimer);
    connect(OK, &QPushButton::clicked, this, &TUtskrift::okClicked);
    connect(Avbryt, &QPushButton::clicked, this, &TUtskrift::avbrytClicked);
    connect(PrinterSelect, &QPushButton::clicked, this, &TUtskrift::printerSelectClicked);

    hide();
}

void TUtskrift::scale(double factor)
{
    using kv::round;
    QFont font = m_designFont;
    // A font set in pixels reports a point size of −1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(round(font.pixelSize() * factor));
    setFont(font);
    Label2->setFont(arialFont(round(12 * factor), true));
    // At factor 1.40625 (1080 lines / 768), 220 × 1.40625 = 309.375 rounds to 309.
    PrinterName->setFixedWidth(round(DesignNameWidth * factor));
    m_grid->setContentsMargins(0, 0, 0, round(8 * factor));
    m_body->setContentsMargins(round(8 * factor), round(4 * factor), round(8 * factor), 0);
}

void TUtskrift::Display(int)
{
    // The frame's size is brought up to date before it is centred in its parent.
    adjustSize();
    const QSize area = parentWidget()->size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
    // Callbacks from prints sent before this Display now compare unequal and are ignored.
    ++m_round;
    forgetProgress();
    PrinterName->setText(m_printer.name());
    // The name is shown at once, then set again from the printer when lookUp calls back.
    m_printer.lookUp(this, [this] { PrinterName->setText(m_printer.name()); });
    AntallKopier->setValue(1);
    OK->setEnabled(true);
    show();
    raise();
}

void TUtskrift::OKClick() { OK->setEnabled(false); }

void TUtskrift::AvbrytClick()
{
    // Stops any "Alle sidene" run and turns away late callbacks, so a job that finishes later
    // cannot hide or re-enable anything.
    ++m_round;
    T_PrintAll->setEnabled(false);
    forgetProgress();
    hide();
}

void TUtskrift::PrinterSelectClick()
{
    m_printer.lookUp(this, [this] {
        // The label changes only when choose reports a choice.
        if (m_printer.choose(window()))
            PrinterName->setText(m_printer.name());
        OK->setFocus(); // so that Enter prints on the printer just chosen
    });
}

void TUtskrift::printChosen()
{
    // "Alle sidene" needs more than one sheet. With one sheet, RG1 may mean something else, so
    // index 1 prints the current sheet.
    if (RG1->itemIndex() == 1 && m_sheets.sheetCount() > 1)
        printAll();
    else
        printSheet(m_sheets.currentSheet());
}

void TUtskrift::printSheet(int sheet)
{
    // The callback checks this captured round. If Display or Avbryt came in between, the answer is
    // dropped.
    const int round = m_round;
    printSheet(sheet, AntallKopier->value(), [this, round](bool printed) {
        if (round != m_round)
            return;
        if (printed)
            hide();
        else
            OK->setEnabled(true);
    });
}

bool TUtskrift::print(int sheet, int copies)
{
    // Returns false without sending a job, leaving the caller to try again.
    if (m_printer.busy())
        return false;
    // No callback, so the frame's state and OK button are left as they are.
    printSheet(sheet, copies, {});
    return true;
}

void TUtskrift::printAll()
{
    OK->setEnabled(false);
    // m_next is kept here, so after a failure OK resumes from that sheet. Display and Avbryt reset
    // it to 0 through forgetProgress.
    Fortsett->hide();
    move(5, 5);
    m_sheets.showSheet(m_next);
    // The first sheet prints at the first tick, 3000 ms after the start.
    T_PrintAll->setEnabled(true);
}

void TUtskrift::T_PrintAllTimer()
{
    if (m_printer.busy())
        return; // the sheet before is still on its way: this one goes at the next tick
    const int round = m_round;
    printSheet(m_next, AntallKopier->value(), [this, round](bool printed) {
        if (round != m_round)
            return;
        if (!printed) {
            // The frame stays, with OK to go on from this sheet; nothing after it prints.
            T_PrintAll->setEnabled(false);
            OK->setEnabled(true);
            Fortsett->setText(QStringLiteral("OK fortsetter fra ") + m_sheets.sheetName(m_next));
            Fortsett->show();
            return;
        }
        // With 3 sheets, the ticks print 0, 1 and 2. After sheet 2, m_next becomes 3, which
        // reaches the count, so the run stops, the frame hides, and sheet 0 is shown again.
        m_next += 1;
        if (m_next >= m_sheets.sheetCount()) {
            T_PrintAll->setEnabled(false);
            hide();
            m_next = 0;
        }
        m_sheets.showSheet(m_next);
    });
}

void TUtskrift::forgetProgress()
{
    m_next = 0;
    Fortsett->hide();
}

void TUtskrift::printSheet(int sheet, int copies, std::function<void(bool)> done)
{
    Sheet job;
    job.name = m_sheets.sheetName(sheet);
    job.orientation = m_sheets.sheetOrientation();
    // The sheet number is captured by value. The printer calls this painter with the page size it
    // got, drawing through the window's paintSheet.
    job.paint = [this, sheet](QPainter &painter, QSize page) { m_sheets.paintSheet(painter, page, sheet); };
    m_printer.print(this, job, copies, std::move(done));
}

void TUtskrift::keyPressEvent(QKeyEvent *event)
{
    // Enter does nothing while OK is disabled, which covers a print on its way and a running "Alle
    // sidene". A second job cannot start that way.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OK->isEnabled()) {
        OK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TUtskrift::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease)
        emit titleClicked();
    // The event still goes on to the label. The filter only watches it.
    return QWidget::eventFilter(watched, event);
}
