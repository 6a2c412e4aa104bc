/*
 * The letter window: the page list is read once when the window is made, into four parallel lists,
 * and each page shows its letter in a frame, its picture and its word on P1, with an optional row
 * of letter buttons beside it. Neste, Forrige and typed letters only set PageIndx through
 * requestPage, which hides the picture and starts T_UpdatePage; the timer's timeout calls
 * UpdatePage, and while it is running further Neste, Forrige and word clicks are ignored. The
 * settings write into main's shared fields, which UpdatePage and sheet read back. As a SheetSource
 * it gives one printed sheet per page, drawn by paintLetterPage.
 */
#include "reading/TFBokstav.h"

#include "content/Letters.h"
#include "content/ListFormats.h"
#include "platform/Rounding.h"
#include "reading/FrameShape.h"
#include "reading/LetterButtons.h"
#include "reading/LetterSheets.h"
#include "shell/CaptionPanel.h"
#include "shell/Cursor.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The letter row: two columns of this many buttons.
constexpr int RowButtons = 14;
// Margin inside ABC and gap between its buttons, in pixels; layOut divides what is left of P1's
// height into RowButtons square buttons.
constexpr int RowMargin = 4;
constexpr int RowGap = 2;

} // namespace

TFBokstav::TFBokstav(TFMain &main) : ExerciseWindow(main, 10)
{
    buildControls();
    buildSettingsPanel();
    T_UpdatePage = new Timer(20, this);
    connect(T_UpdatePage, &QTimer::timeout, this, &TFBokstav::T_UpdatePageTimer);
    // The lists are filled only here; FormShow does not read the file again.
    FormCreate();
}

void TFBokstav::FormCreate()
{
    const QString path = main.paths().list(QStringLiteral("LeseBokst.txt"));
    const auto lines = readList(path);
    // An unreadable file leaves every list empty, so hasPages is false and the controls beep.
    if (!lines)
        return;
    ComboList = *lines;
    // The four lists grow together, so index k in each belongs to the same page; pageCount counts
    // TxtList only.
    for (const QString &line : std::as_const(ComboList)) {
        const content::LetterLine page = content::parseLetterLine(line);
        TxtList.append(page.letter);
        TxtList2.append(page.word);
        FigList.append(page.picture); // found in the folder when shown: a list may be long
        LydList.append(page.soundCode);
    }
}

void TFBokstav::buildControls()
{
    setBackground(this, QColor(128, 128, 255));

    Shape1 = new FrameShape(P1);
    Label1 = new QLabel(P1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->installEventFilter(this);
    Image1 = new PictureBox(P1);
    connect(Image1, &PictureBox::clicked, this, &TFBokstav::Image1Click);
    Label2 = new QLabel(P1);
    setLabelColours(Label2, Qt::blue);
    Label2->installEventFilter(this);

    addReadButtons(true, true, true);

    ABC = new Panel(this);
    // Each button's Tag is its index in LetterPageAlphabet, so pressing button k asks for page k.
    reading::makeLetterButtons(ABCButton, content::LetterPageAlphabet, ABC, this, &TFBokstav::ABC01MouseDown,
                               &TFBokstav::ABC01MouseUp, palette().color(QPalette::Button));
    for (CaptionPanel *button : ABCButton)
        button->setTextColour(Qt::black);

    addPrintFrame(*this);
    connect(Utskrift1, &TUtskrift::titleClicked, this, &TFBokstav::Utskrift1Label2Click);
}

void TFBokstav::buildSettingsPanel()
{
    XCase = new RadioGroup(QStringLiteral("Bokstaver :"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Uttale = new RadioGroup(QStringLiteral("Uttale :"), {QStringLiteral("bokstavering"), QStringLiteral("lydering")},
                            P_Endre);
    VisBokstavrekke = new RadioGroup(QStringLiteral("Vis bokstavrekke :"), {QStringLiteral("ja"), QStringLiteral("nei")},
                                     P_Endre);
    Farger = new RadioGroup(QStringLiteral("Farger :"),
                            {QStringLiteral("konsonanter og vokaler røde"), QStringLiteral("konsonanter blå, vokaler røde")},
                            P_Endre);
    connect(XCase, &RadioGroup::clicked, this, &TFBokstav::XCaseClick);
    connect(Uttale, &RadioGroup::clicked, this, &TFBokstav::UttaleClick);
    connect(VisBokstavrekke, &RadioGroup::clicked, this, &TFBokstav::VisBokstavrekkeClick);
    connect(Farger, &RadioGroup::clicked, this, &TFBokstav::FargerClick);
    for (RadioGroup *group : {XCase, Uttale, VisBokstavrekke, Farger})
        addSetting(group);
}

void TFBokstav::FormShow()
{
    ExerciseWindow::FormShow();
    T_UpdatePage->setEnabled(false);
    PageIndx = 0; // the window always opens at the first letter
    // layOut must come before UpdatePage, which centres Label2 on P1's width.
    layOut();
    ABC->setVisible(main.Bokstav_Rekke == 1);
    UpdatePage();
    Les->setFocus();
    cursor::arrow();
}

void TFBokstav::FormClose()
{
    T_UpdatePage->setEnabled(false);
    ExerciseWindow::FormClose();
}

void TFBokstav::hideEvent(QHideEvent *event)
{
    // The picture is shown again only by fitPicture, when a page is shown.
    Image1->hide();
    ExerciseWindow::hideEvent(event);
}

void TFBokstav::layOut()
{
    using kv::round;
    const int screenHeight = screen().height();
    const double s = this->s();

    const int h1 = round(0.82 * screenHeight);
    const int w1 = round(0.82 * h1);
    // With a screen 1000 high, P1 is 820 high and 672 wide.
    placeP1(w1, h1);

    const int side = round(210 * s);
    // The square is 210·s wide and stands at 5 % of the height the screen leaves free above and
    // below it.
    Shape1->setGeometry((w1 - side) / 2, round(0.05 * (screenHeight - side)), side, side);
    const int letterSide = round(0.98 * side);
    Label1->setGeometry((w1 - letterSide) / 2, Shape1->y() + (side - letterSide) / 2, letterSide, letterSide);
    Label1->setFont(arialFont(round(110 * s), true));

    Image1->resize(round(130 * s), round(120 * s)); // until the first page fits it

    Label2->setFont(arialFont(round(28 * s), true));

    layOutButtonRow();

    // The letter row runs down beside P1, as high as it.
    const int button = (h1 - 2 * RowMargin - (RowButtons - 1) * RowGap) / RowButtons;
    // With h1 = 820 each button is (820 − 8 − 26) / 14 = 56 pixels (integer division), and ABC is
    // 8 + 112 + 2 = 122 wide.
    ABC->setGeometry(P1->x() + w1 + 5, P1->y(), 2 * RowMargin + 2 * button + RowGap, h1);
    for (int k = 0; k < Letters; ++k) {
        CaptionPanel *b = ABCButton[size_t(k)];
        b->setFont(arialFont(round(14 * s), true));
        // Button k fills column k / 14 and row k % 14: button 15 is the second in the right-hand
        // column.
        b->setGeometry(RowMargin + (k / RowButtons) * (button + RowGap),
                       RowMargin + (k % RowButtons) * (button + RowGap), button, button);
    }
}

void TFBokstav::UpdatePage()
{
    const int count = pageCount();
    // With no pages count − 1 is −1, so PageIndx becomes 0 and the lists below are never indexed.
    if (PageIndx > count - 1)
        PageIndx = 0;
    if (PageIndx < 0)
        PageIndx = count - 1;
    // Without pages (no file, or an empty one) the page stays empty and every
    // control beeps.
    const bool page = hasPages();
    const bool upper = main.StoreBokstaver == 1;
    Label1->setText(page ? content::inCase(TxtList.at(PageIndx), upper) : QString());
    Label2->setText(page ? content::inCase(TxtList2.at(PageIndx), upper) : QString());
    colourLetter();
    Label2->adjustSize();
    // The word is centred across P1 and stands at 85 % of the height left free under it.
    Label2->move((P1->width() - Label2->width()) / 2, kv::round(0.85 * (P1->height() - Label2->height())));
    Image1->hide();
    // fitPicture indexes FigList, so it runs only when there are pages.
    if (page)
        fitPicture();
    cursor::arrow();
}

void TFBokstav::fitPicture()
{
    // A picture that cannot be read leaves the place empty; the content check
    // names it.
    if (!Image1->load(main.paths().picture(FigList.at(PageIndx))))
        return;
    using kv::round;
    const QSizeF picture = Image1->pictureSize();
    int width, height;
    // A portrait picture is 120·s high, any other 120·s wide, the other side following its shape:
    // 300 × 200 with s = 1 becomes 120 × 80, and a square one takes the else branch.
    if (picture.width() < picture.height()) {
        height = round(120 * s());
        width = round(height * picture.width() / picture.height());
    } else {
        width = round(120 * s());
        height = round(width * picture.height() / picture.width());
    }
    Image1->setGeometry((P1->width() - width) / 2, round(0.65 * (P1->height() - height)), width, height);
    Image1->show();
}

void TFBokstav::colourLetter()
{
    setLabelColours(Label1, content::letterColour(Label1->text(), main.KonsonantBlaa));
}

void TFBokstav::requestPage(int page)
{
    Image1->hide();
    // Round the alphabet at once, not when the page shows: whatever is clicked
    // or printed in between finds a page there.
    PageIndx = hasPages() ? (page + pageCount()) % pageCount() : 0;
    T_UpdatePage->setEnabled(true);
}

void TFBokstav::NesteClick()
{
    // These cases return without a beep; only the lack of pages beeps.
    if (T_UpdatePage->enabled() || refusedWhilePrinting()) // a page is on its way, or all print
        return;
    if (!hasPages()) {
        beep();
        return;
    }
    requestPage(PageIndx + 1);
    Les->setFocus();
}

void TFBokstav::ForrigeClick()
{
    if (T_UpdatePage->enabled() || refusedWhilePrinting())
        return;
    if (!hasPages()) {
        beep();
        return;
    }
    requestPage(PageIndx - 1);
    Les->setFocus();
}

void TFBokstav::T_UpdatePageTimer()
{
    T_UpdatePage->setEnabled(false);
    UpdatePage();
}

void TFBokstav::LesClick()
{
    if (Label1->text().isEmpty()) {
        beep();
        return;
    }
    // The letter shown, not the list entry, picks the sound, together with the pronunciation
    // setting.
    main.Play(main.paths().letterSound(Label1->text(), main.Bokstavering));
    Neste->setFocus();
}

void TFBokstav::Label2Click()
{
    if (T_UpdatePage->enabled()) // the word shown is on its way out
        return;
    if (!hasPages()) {
        beep();
        return;
    }
    main.Play(main.paths().wordSound(LydList.at(PageIndx)));
}

void TFBokstav::ABC01MouseDown(int tag)
{
    if (refusedWhilePrinting())
        return;
    // A short file has no page for the letters at its end.
    if (tag >= pageCount()) {
        beep();
        return;
    }
    Image1->hide();
    // The sunken button marks the press as accepted; the page itself shows on release, at once and
    // not through the timer.
    ABCButton[size_t(tag)]->setRaised(false);
    PageIndx = tag;
}

void TFBokstav::ABC01MouseUp(int tag)
{
    CaptionPanel *button = ABCButton[size_t(tag)];
    if (button->frameShadow() != QFrame::Sunken)
        return; // the press was refused
    UpdatePage();
    button->setRaised(true);
}

void TFBokstav::FormKeyPress(QChar key)
{
    if (refusedWhilePrinting())
        return;
    // alphabetIndex is below zero for a character outside the alphabet, and that beeps like a
    // letter beyond the list.
    const int page = content::alphabetIndex(content::LetterPageAlphabet, key);
    if (page < 0 || page >= pageCount()) {
        beep();
        return;
    }
    requestPage(page);
}

bool TFBokstav::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // With Ctrl held, only the common keys apply and no character counts as a letter.
    if (event->modifiers() & Qt::ControlModifier)
        return commonKeys(event);
    if (key == Qt::Key_PageUp || (keypad && key == Qt::Key_9)) {
        ForrigeClick();
        return true;
    }
    if (commonKeys(event))
        return true;
    if (panelOpen())
        return false;
    // Every character is a letter to go to. It is consumed, so that a blank
    // only beeps and never presses the focused button as well.
    return typeText(event, [this](QChar c) { FormKeyPress(c); });
}

bool TFBokstav::panelOpen() const { return P_Endre->isVisible(); }

bool TFBokstav::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label2)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *label = static_cast<QLabel *>(watched);
        // A click counts only as a left-button release inside the label, so dragging off the label
        // cancels it; the event is consumed.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == Label1)
                Label1Click();
            else
                Label2Click();
            return true;
        }
    }
    return ExerciseWindow::eventFilter(watched, event);
}

void TFBokstav::EndreClick()
{
    // The groups are set from main's stored values each time the panel opens, so they show the
    // current settings.
    XCase->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Uttale->setItemIndex(main.Bokstavering == 1 ? 0 : 1);
    VisBokstavrekke->setItemIndex(main.Bokstav_Rekke == 1 ? 0 : 1);
    Farger->setItemIndex(main.KonsonantBlaa != 0 ? 1 : 0);
    ExerciseWindow::EndreClick();
}

void TFBokstav::LukkEndreClick() { ExerciseWindow::LukkEndreClick(); }

void TFBokstav::XCaseClick(int index)
{
    const bool upper = index == 0;
    main.StoreBokstaver = upper ? 1 : 0;
    // The case changes on the texts shown, without reading the page again; Label2 is centred anew
    // at its old height.
    Label1->setText(content::inCase(Label1->text(), upper));
    Label2->setText(content::inCase(Label2->text(), upper));
    Label2->adjustSize();
    Label2->move((P1->width() - Label2->width()) / 2, Label2->y());
}

void TFBokstav::UttaleClick(int index) { main.Bokstavering = index == 0 ? 1 : 0; }

void TFBokstav::VisBokstavrekkeClick(int index)
{
    main.Bokstav_Rekke = index == 0 ? 1 : 0;
    ABC->setVisible(main.Bokstav_Rekke == 1);
}

void TFBokstav::FargerClick(int index)
{
    // The group's index is stored as it is: 0 for all red, 1 for blue consonants.
    main.KonsonantBlaa = index;
    colourLetter();
}

reading::LetterPage TFBokstav::sheet(int page) const
{
    reading::LetterPage sheet;
    // A page outside the list gives a default sheet, with an empty letter and word and no picture.
    if (page < 0 || page >= pageCount())
        return sheet;
    const bool upper = main.StoreBokstaver == 1;
    sheet.letter = content::inCase(TxtList.at(page), upper);
    sheet.letterColour = content::letterColour(sheet.letter, main.KonsonantBlaa);
    sheet.upperCase = upper;
    sheet.word = content::inCase(TxtList2.at(page), upper);
    // Each sheet loads its picture afresh from the folder rather than taking Image1's.
    sheet.picture = pictures::Picture::load(main.paths().picture(FigList.at(page)));
    if (!sheet.picture.isNull())
        sheet.pictureAspect = sheet.picture.size().width() / sheet.picture.size().height();
    return sheet;
}

QString TFBokstav::sheetName(int sheet) const
{
    // value gives an empty string for a sheet outside the list, so the name is then "Bokstav "
    // alone.
    return QStringLiteral("Bokstav ") + content::inCase(TxtList.value(sheet), main.StoreBokstaver == 1);
}

void TFBokstav::paintSheet(QPainter &painter, QSize page, int sheet)
{
    reading::paintLetterPage(painter, page, this->sheet(sheet));
}

void TFBokstav::showSheet(int sheet)
{
    // UpdatePage wraps an index outside the list back into it.
    PageIndx = sheet;
    UpdatePage();
}

void TFBokstav::SkrivClick()
{
    if (!hasPages()) {
        beep(); // nothing to print
        return;
    }
    ExerciseWindow::SkrivClick();
}

void TFBokstav::Utskrift1Label2Click()
{
    // One copy of the page on screen; a refused print beeps, and without pages nothing happens.
    if (hasPages() && !Utskrift1->print(PageIndx, 1))
        beep();
}
