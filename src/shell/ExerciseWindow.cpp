/*
 * Implements the frame shared by all exercise windows. It creates the button column, the P1 panel
 * and the hidden settings panel, and lays them out in proportion to the screen size. Key presses
 * come first to keyDown through KeyPreview; keys meant for an open print frame pass through, and
 * the rest go to the virtual FormKeyDown, whose default is commonKeys. Opening runs FormShow
 * through showEvent, and closing runs FormClose through closeEvent, which also releases the native
 * window once it is hidden. Subclasses add their own buttons with addReadButtons and addPrintFrame
 * before the first show, because the layout code skips any button that is still null.
 */
#include "shell/ExerciseWindow.h"

#include "content/TextFile.h"
#include "platform/Messages.h"

#include "shell/Cursor.h"
#include "shell/Glyphs.h"
#include "shell/HelpWindows.h"
#include "shell/KeyPreview.h"
#include "shell/TFMain.h"
#include "shell/TUtskrift.h"
#include "shell/Tasks.h"
#include "shell/Widgets.h"
#include "platform/Rounding.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

ExerciseWindow::ExerciseWindow(TFMain &main, int tag)
    : QWidget(&main, Qt::Window), main(main), m_tag(tag)
{
    setWindowTitle(QStringLiteral("Kvistum 11 - ") + tasks::taskName(tag));
    setBackground(this, Qt::blue);

    P1 = new Panel(this, QColor(255, 255, 128));

    Lukk = bitButton(glyph(Glyph::Close), QStringLiteral("Lukk"), this);
    Endre = bitButton(glyph(Glyph::Change), QStringLiteral("Endre"), this);
    Hjelp = bitButton(glyph(Glyph::Help), QStringLiteral("Hjelp"), this);
    connect(Lukk, &QPushButton::clicked, this, [this] { LukkClick(); });
    connect(Endre, &QPushButton::clicked, this, [this] { EndreClick(); });
    connect(Hjelp, &QPushButton::clicked, this, [this] { HjelpClick(); });

    P_Endre = new Panel(this, palette().color(QPalette::Button));
    P_Endre->setFrameShadow(QFrame::Raised);
    auto *settings = new QVBoxLayout(P_Endre);
    settings->setContentsMargins(8, 8, 8, 8);
    LukkEndre = bitButton(QIcon(), QStringLiteral("Lukk"), P_Endre);
    // Kept from becoming the default button, so Enter in the settings panel does not close it.
    LukkEndre->setAutoDefault(false);
    settings->addWidget(LukkEndre);
    connect(LukkEndre, &QPushButton::clicked, this, [this] { LukkEndreClick(); });
    P_Endre->hide();

    // Every key press passes through keyDown before the focused child sees it.
    new KeyPreview(this, [this](QKeyEvent *e) { return keyDown(e); });
}

bool ExerciseWindow::keyDown(QKeyEvent *event)
{
    // Returning false lets the key go on to the focused control of the print frame.
    if (keyForOpenPanel(event))
        return false; // the print frame's controls take it
    const bool ctrlEscape = event->key() == Qt::Key_Escape && (event->modifiers() & Qt::ControlModifier);
    // A window that handles Ctrl+Esc itself receives the key untouched through FormKeyDown.
    if (!ctrlEscape || !ctrlEscapeIsEscape())
        return FormKeyDown(event);
    // One rule for every window: Ctrl+Esc does what Esc does there.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, event->modifiers() & ~Qt::ControlModifier,
                     event->text());
    FormKeyDown(&escape);
    // Counts as consumed whatever the window does with the synthesised Esc.
    return true;
}

int ExerciseWindow::theme() const { return tasks::themeOf(m_tag); }
int ExerciseWindow::taskIndex() const { return tasks::indexOf(m_tag); }

void ExerciseWindow::open()
{
    // A window that is already open is only brought forward, and its exercise is not rebuilt.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    showOverScreen(this, screen(), main.screenGiven());
    activateWindow();
}

void ExerciseWindow::restart()
{
    // When the close is refused, the window stays visible and open() only raises it, so no new
    // exercise starts.
    close();
    open();
}

void ExerciseWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system, such as un-minimising, keep the exercise as it is.
    // Only shows started by the program rebuild it.
    if (!event->spontaneous())
        FormShow();
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // FormClose runs before the event is known to be accepted, so it also runs for a close that
    // ends up refused.
    FormClose();
    QWidget::closeEvent(event);
    // The main menu takes the keyboard again, unless a sibling task has
    // just been opened in this window's place.
    if (event->isAccepted() && main.isVisible() && !main.exerciseOpenBesides(this))
        main.activateWindow();
    // A closed window keeps nothing of its screen-sized drawing surface
    // (4 bytes a pixel, 3 MB at 1024 × 768): with sixteen windows opened once
    // each, that was most of the program's memory. It is made again, in a
    // millisecond, at the next opening.
    if (event->isAccepted())
        QMetaObject::invokeMethod(this, [this] {
            // Checked when the queued call runs, because a restart may have shown the window again
            // in between.
            if (!isVisible())
                destroy();
        }, Qt::QueuedConnection);
}

void ExerciseWindow::FormShow()
{
    P_Endre->hide();
    scaleBitButtons(this, buttonScale());
    if (Utskrift1)
        Utskrift1->scale(buttonScale());
    layOutColumn();
    // The usual exercise panel; a window with other figures places it again.
    const int height = kv::round(0.82 * screen().height());
    placeP1(kv::round(0.85 * height), height);
    // Clears the busy cursor set by whatever opened this window, such as NesteSideClick.
    cursor::arrow();
}

void ExerciseWindow::FormClose()
{
    // A print job in progress is cancelled before its window closes.
    if (Utskrift1)
        Utskrift1->AvbrytClick(); // nothing prints from a closed window
    if (HelpWindow *help = helpWindow())
        help->close();
}

void ExerciseWindow::addReadButtons(bool forrige, bool les, bool neste, const QString &nesteCaption)
{
    // Only the buttons asked for are created, and the others stay null, which layOutButtonRow and
    // commonKeys both check.
    if (forrige) {
        Forrige = bitButton(glyph(Glyph::Previous), QStringLiteral("Forrige"), P1);
        connect(Forrige, &QPushButton::clicked, this, [this] { ForrigeClick(); });
    }
    if (les) {
        Les = bitButton(glyph(Glyph::Read), QStringLiteral("Les"), P1);
        connect(Les, &QPushButton::clicked, this, [this] { LesClick(); });
    }
    if (neste) {
        Neste = bitButton(glyph(Glyph::Next), nesteCaption, P1);
        connect(Neste, &QPushButton::clicked, this, [this] { NesteClick(); });
    }
}

void ExerciseWindow::addPrintButton()
{
    Skriv = bitButton(glyph(Glyph::Print), QStringLiteral("Skriv"), this);
    connect(Skriv, &QPushButton::clicked, this, [this] { SkrivClick(); });
}

void ExerciseWindow::addPrintFrame(SheetSource &sheets)
{
    // A window that already made its own Skriv button keeps it.
    if (!Skriv)
        addPrintButton();
    Utskrift1 = new TUtskrift(this, main.printer(), sheets);
    // The frame's signals go through virtual handlers, so a window can change what OK, Avbryt and
    // printer choice do.
    connect(Utskrift1, &TUtskrift::okClicked, this, [this] { Utskrift1OKClick(); });
    connect(Utskrift1, &TUtskrift::avbrytClicked, this, [this] { Utskrift1AvbrytClick(); });
    connect(Utskrift1, &TUtskrift::printerSelectClicked, this, [this] { Utskrift1PrinterSelectClick(); });
}

bool ExerciseWindow::printingAll() const { return Utskrift1 && Utskrift1->printingAll(); }

bool ExerciseWindow::refusedWhilePrinting()
{
    if (!printingAll())
        return false;
    beep();
    return true;
}

void ExerciseWindow::SkrivClick()
{
    if (!Utskrift1)
        return;
    if (printingAll()) {
        beep();
        return;
    }
    // Item 0 is the "Denne siden" choice, so the frame always opens on the current page.
    Utskrift1->RG1->setItemIndex(0);
    Utskrift1->Display(2);
    Utskrift1->OK->setFocus();
}

void ExerciseWindow::Utskrift1OKClick()
{
    // The frame's own OK step must run before printChosen acts on the choice.
    Utskrift1->OKClick();
    Utskrift1->printChosen();
}

void ExerciseWindow::Utskrift1AvbrytClick() { Utskrift1->AvbrytClick(); }

void ExerciseWindow::Utskrift1PrinterSelectClick() { Utskrift1->PrinterSelectClick(); }

bool ExerciseWindow::keyForOpenPanel(const QKeyEvent *event) const
{
    const bool open = Utskrift1 && Utskrift1->isVisible() && !printingAll();
    // Ctrl keys never belong to the frame, so window shortcuts keep working while it is open.
    if (!open || (event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Backspace: case Qt::Key_Delete:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Space:
        return true;
    default:
        // Any key that types a printable character belongs to the frame's fields.
        return !event->text().isEmpty() && event->text().front().isPrint();
    }
}

void ExerciseWindow::addSetting(QWidget *control)
{
    // The layout is the QVBoxLayout made in the constructor. Inserting before LukkEndre keeps that
    // button last.
    auto *layout = static_cast<QBoxLayout *>(P_Endre->layout());
    layout->insertWidget(layout->indexOf(LukkEndre), control);
}

void ExerciseWindow::layOutColumn()
{
    QPushButton *column[] = {Lukk, Endre, Skriv, Hjelp};
    QSize size(0, 0);
    // Every column button gets the widest width and the tallest height of them all, so the column
    // lines up.
    for (QPushButton *b : column)
        if (b)
            size = size.expandedTo(buttonSize(b));
    int top = 4;
    for (QPushButton *b : column) {
        if (!b)
            continue;
        b->setGeometry(4, top, size.width(), size.height());
        // Buttons 40 high sit at tops 4, 48 and 92. A missing button leaves no gap.
        top += size.height() + 4;
    }
    P_Endre->adjustSize();
    // The settings panel covers the column from its top, where Lukk is.
    P_Endre->move(Lukk->pos());
}

void ExerciseWindow::layOutButtonRow()
{
    using kv::round;
    const int h = P1->height(), w = P1->width();
    QPushButton *row[] = {Forrige, Les, Neste};
    for (QPushButton *b : row)
        if (b)
            b->resize(buttonSize(b));
    // Neste is centred when there is no Les.
    QPushButton *centre = Les ? Les : Neste;
    if (!centre)
        return;
    // For P1 500 high and a button 40 high, the row's top is 500 − 40 − 10 = 450.
    const int top = h - centre->height() - round(0.02 * h);
    centre->move((w - centre->width()) / 2, top);
    if (Forrige)
        Forrige->move(centre->x() - round(0.01 * w) - Forrige->width(), top);
    // Neste goes to the right only when it is not already the centre button.
    if (Neste && Neste != centre)
        Neste->move(centre->x() + centre->width() + round(0.01 * w), top);
}

void ExerciseWindow::placeP1(int width, int height)
{
    // On an 800 × 600 screen with P1 at 418 × 492, the panel's top-left is (191, 29).
    P1->setGeometry((screen().width() - width) / 2, (screen().height() - height - 50) / 2, width, height);
}

double ExerciseWindow::s() const { return screen().height() / 600.0; }
double ExerciseWindow::buttonScale() const { return ::buttonScale(screen()); }
QSize ExerciseWindow::buttonSize(const QPushButton *button) const { return bitButtonSize(button, buttonScale()); }
QSize ExerciseWindow::screen() const { return main.screen(); }
HelpWindow *ExerciseWindow::helpWindow() const { return main.helpWindow(theme()); }
void ExerciseWindow::beep() { main.beep(); }
void ExerciseWindow::showKeyNotUsed() { main.showKeyNotUsed(this); }

void ExerciseWindow::LukkClick() { close(); }

void ExerciseWindow::EndreClick()
{
    P_Endre->adjustSize();
    P_Endre->move(Lukk->pos());
    P_Endre->show();
    P_Endre->raise();
}

void ExerciseWindow::LukkEndreClick()
{
    P_Endre->hide();
    if (Neste)
        Neste->setFocus();
}

void ExerciseWindow::HjelpClick()
{
    if (HelpWindow *help = helpWindow()) {
        // The page number is one-based, so task index 0 opens page 1.
        help->Side = taskIndex() + 1; // takes effect when the window is not open yet
        help->open(this);
    }
}

void ExerciseWindow::NesteSideClick()
{
    // The busy cursor stays until the next window's FormShow calls cursor::arrow.
    cursor::busy();
    close();
    main.T_NesteSide->setEnabled(true);
}

void ExerciseWindow::goToTask(int index)
{
    if (index == taskIndex()) {
        beep();
        return;
    }
    // The next task is shown before this window closes, so closeEvent finds a sibling open and
    // does not give the keyboard back to the main menu.
    main.showExercise(tasks::tag(theme(), index));
    close();
}

bool ExerciseWindow::FormKeyDown(QKeyEvent *event) { return commonKeys(event); }

std::optional<QStringList> ExerciseWindow::readList(const QString &path)
{
    auto lines = content::readTextLines(path);
    // When the file cannot be read, the pupil is told and the empty optional goes back to the
    // caller.
    if (!lines)
        main.messages().information(QStringLiteral("Kan ikke åpne filen: ") + path);
    return lines;
}

bool ExerciseWindow::typeText(QKeyEvent *event, const std::function<void(QChar)> &press, bool printableOnly)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // These keys return false so they go on to press the focused button or move the focus.
        return false;
    default:
        break;
    }
    bool typedAny = false;
    for (QChar c : event->text())
        if (!printableOnly || c.isPrint()) {
            press(c);
            typedAny = true;
        }
    return typedAny;
}

bool ExerciseWindow::typeAnswer(QKeyEvent *event, const std::function<void(QChar)> &press)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace) {
        // Backspace reaches `press` as '\b' whatever text the key carries.
        press(QChar('\b'));
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && qobject_cast<QPushButton *>(focusWidget()))
        return false;
    const QString text = event->text();
    if (text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // Only the first character of the key's text is passed on.
    press(text.front());
    return true;
}

bool ExerciseWindow::commonKeys(QKeyEvent *event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Every Ctrl combination is consumed below, including the ones with no action.
    if (event->modifiers() & Qt::ControlModifier) {
        if (key == Qt::Key_Escape)
            close(); // Esc closes with Ctrl held too
        else if (key >= Qt::Key_F1 && key <= Qt::Key_F4 && !(theme() == 0 && key == Qt::Key_F4)) {
            // Ctrl+F1 to Ctrl+F4 go to tasks 0 to 3. In theme 0, Ctrl+F4 is handled by the next
            // branch instead.
            goToTask(key - Qt::Key_F1);
        } else if (theme() == 0 && (key == Qt::Key_F4 || key == Qt::Key_F5)) {
            // Both lead to the read-sentences window, each at its own level.
            main.LeseSetn_Nivaa = key == Qt::Key_F4 ? 0 : 1;
            // The level is stored on the main window before goToTask shows the task, so the new
            // window can read it.
            goToTask(3);
        } else if (key == Qt::Key_PageDown && theme() == 0 && taskIndex() < 3) {
            // Ctrl+PgDn moves to the next page only from the first three tasks of theme 0.
            NesteSideClick();
        }
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F1:
        HjelpClick();
        return true;
    case Qt::Key_F2:
        if (Les)
            LesClick();
        else
            showKeyNotUsed();
        return true;
    case Qt::Key_PageDown:
        if (Neste)
            NesteClick();
        else
            showKeyNotUsed();
        return true;
    case Qt::Key_3:
        if (!keypad)
            return false;
        if (Neste)
            NesteClick();
        else
            showKeyNotUsed();
        return true;
    default:
        return false;
    }
}
