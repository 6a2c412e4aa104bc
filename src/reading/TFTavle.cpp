/*
 * Shows a board of 29 letter buttons in five rows of six. Pressing a button marks it and letting
 * go sounds its letter, while typing a letter does both at once. m_marked holds the marks, and
 * setMarked keeps each button's colour and relief in step with it. Case, sound and colour settings
 * are kept in main and applied each time the window shows. The board also prints as one landscape
 * sheet built from the buttons' captions and colours.
 */
#include "reading/TFTavle.h"

#include "content/Letters.h"
#include "content/ListFormats.h"
#include "platform/Rounding.h"
#include "reading/LetterButtons.h"
#include "reading/LetterSheets.h"
#include "shell/CaptionPanel.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Widgets.h"

#include <QKeyEvent>

namespace {

const QColor Lime(0, 255, 0);

} // namespace

TFTavle::TFTavle(TFMain &main) : ExerciseWindow(main, 11)
{
    P1->setColour(QColor(0, 128, 255));
    reading::makeLetterButtons(ABC, content::LetterBoardAlphabet, P1, this, &TFTavle::ABC01MouseDown,
                               &TFTavle::ABC01MouseUp);
    // The buttons take focus so that FormShow can put it on the first one.
    for (CaptionPanel *button : ABC)
        button->setFocusPolicy(Qt::StrongFocus);
    addPrintFrame(*this);
    Utskrift1->RG1->setEnabled(false); // the board is one page

    RG1 = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Uttale = new RadioGroup(QStringLiteral("Uttale:"), {QStringLiteral("bokstavering"), QStringLiteral("lydering")},
                            P_Endre);
    Farger = new RadioGroup(QStringLiteral("Farger:"),
                            {QStringLiteral("konsonanter og vokaler røde"), QStringLiteral("konsonanter blå, vokaler røde")},
                            P_Endre);
    connect(RG1, &RadioGroup::clicked, this, &TFTavle::RG1Click);
    connect(Uttale, &RadioGroup::clicked, this, &TFTavle::UttaleClick);
    connect(Farger, &RadioGroup::clicked, this, &TFTavle::FargerClick);
    for (RadioGroup *group : {RG1, Uttale, Farger})
        addSetting(group);
}

void TFTavle::FormShow()
{
    ExerciseWindow::FormShow();
    layOut();
    for (int k = 0; k < Letters; ++k)
        setMarked(k, false); // no mark survives from the last visit
    // Captions and colours follow main's settings, which may have changed since the last visit.
    setCaptions(main.StoreBokstaver == 1);
    colourCaptions();
    ABC[0]->setFocus();
    cursor::arrow();
}

void TFTavle::layOut()
{
    using kv::round;
    const QSize screen = this->screen();
    const int h1 = round(0.85 * screen.height());
    const int w1 = round(0.75 * screen.width());
    // P1 is centred across the screen, and vertically within the height left above a 50 px strip
    // at the bottom.
    P1->setGeometry((screen.width() - w1) / 2, (screen.height() - 50 - h1) / 2, w1, h1);

    // Six columns and five rows have a gap g between and around them. For example, w1 = 1440 gives
    // g = 14 and buttons round(1342 / 6) = 224 wide, and T0 centres the block in whatever height
    // rounding leaves over.
    const int g = round(0.01 * w1);
    const int bH = round((h1 - 6 * g) / 5.0);
    const int bW = round((w1 - 7 * g) / 6.0);
    const int T0 = round((h1 - (5 * bH + 4 * g)) / 2.0);
    const QFont font = arialFont(2 * round(17 * s()), true); // always even
    for (int k = 0; k < Letters; ++k) {
        // The buttons go row by row: k = 28 goes to row 4, column 4, so the last row has five
        // buttons.
        const int row = k / 6, column = k % 6;
        ABC[size_t(k)]->setGeometry(g + column * (bW + g), T0 + row * (bH + g), bW, bH);
        ABC[size_t(k)]->setFont(font);
    }
}

int TFTavle::marked() const
{
    // Returns the first marked button in board order.
    for (int k = 0; k < Letters; ++k)
        if (m_marked[size_t(k)])
            return k;
    return -1;
}

void TFTavle::setMarked(int k, bool marked)
{
    m_marked[size_t(k)] = marked;
    CaptionPanel *button = ABC[size_t(k)];
    // An unmarked button goes back to the window's button colour and stands raised, while a marked
    // one is lime and sunk.
    button->setColour(marked ? Lime : palette().color(QPalette::Button));
    button->setRaised(!marked);
}

void TFTavle::setCaptions(bool upper)
{
    for (CaptionPanel *button : ABC)
        button->setCaption(content::inCase(button->caption(), upper));
}

void TFTavle::colourCaptions()
{
    for (CaptionPanel *button : ABC)
        button->setTextColour(content::letterColour(button->caption(), main.KonsonantBlaa));
}

void TFTavle::playLetter(int k)
{
    // The sound depends on the caption and on the Bokstavering setting, read at each play, so
    // UttaleClick needs to do nothing more.
    main.Play(main.paths().letterSound(ABC[size_t(k)]->caption(), main.Bokstavering));
}

void TFTavle::ABC01MouseDown(int k)
{
    // Any earlier mark is cleared first, and the sound waits for ABC01MouseUp.
    for (int i = 0; i < Letters; ++i)
        if (m_marked[size_t(i)])
            setMarked(i, false);
    setMarked(k, true);
}

void TFTavle::ABC01MouseUp(int k) { playLetter(k); }

void TFTavle::FormKeyPress(QChar key)
{
    // A character that is no caption only takes the mark away.
    const QString typed = content::inCase(QString(key), false);
    for (int k = 0; k < Letters; ++k) {
        if (m_marked[size_t(k)])
            setMarked(k, false);
        if (content::inCase(ABC[size_t(k)]->caption(), false).left(4) == typed) {
            setMarked(k, true);
            playLetter(k);
        }
    }
}

bool TFTavle::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    // With Ctrl held, only the shared keys count, so Ctrl+letter marks nothing.
    if (event->modifiers() & Qt::ControlModifier)
        return commonKeys(event);
    // F2 sounds the marked letter again; with none marked, the key is still taken.
    if (key == Qt::Key_F2) {
        if (const int k = marked(); k >= 0)
            playLetter(k);
        return true;
    }
    if (commonKeys(event))
        return true;
    // While the settings panel is open, the key is left to the panel.
    if (panelOpen())
        return false;
    return typeText(event, [this](QChar c) { FormKeyPress(c); });
}

bool TFTavle::panelOpen() const { return P_Endre->isVisible(); }

void TFTavle::EndreClick()
{
    RG1->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Uttale->setItemIndex(main.Bokstavering == 1 ? 0 : 1);
    Farger->setItemIndex(main.KonsonantBlaa != 0 ? 1 : 0);
    ExerciseWindow::EndreClick();
}

void TFTavle::RG1Click(int index)
{
    main.StoreBokstaver = index == 0 ? 1 : 0;
    // The captions change at once, and main keeps the choice for later visits.
    setCaptions(index == 0);
}

// The choice acts from the next letter played.
void TFTavle::UttaleClick(int index) { main.Bokstavering = index == 0 ? 1 : 0; }

void TFTavle::FargerClick(int index)
{
    // KonsonantBlaa takes the index as it is, so 1 means consonants blue, and the captions are
    // recoloured at once.
    main.KonsonantBlaa = index;
    colourCaptions();
}

// The sheet index is ignored, since the board is one page.
void TFTavle::paintSheet(QPainter &painter, QSize page, int) { reading::paintLetterBoard(painter, page, sheet()); }

QList<reading::BoardCell> TFTavle::sheet() const
{
    QList<reading::BoardCell> cells;
    for (const CaptionPanel *button : ABC)
        cells.append({button->caption(), button->textColour()});
    return cells;
}
