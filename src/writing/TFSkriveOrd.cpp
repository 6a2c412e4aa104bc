/*
 * A words-with-picture exercise. The window reads the word list for its level, takes one line per
 * page, and shows that line's picture, a row of "?" places, a hint row holding the word and letter
 * tiles. The pupil fills the places in order by typing or by clicking tiles. m_word decides
 * whether each letter is right and which tile to hide; this window only draws what write()
 * reports. Each page is built on a timer tick after FormShow or Neste: T_UpdatePageTimer, then
 * UpdatePage, which calls takeLine and then buildWord. In random order each line taken is removed
 * from ComboList, and once the list is used up it is read again at the next Neste.
 */
#include "writing/TFSkriveOrd.h"

#include "content/Letters.h"
#include "content/ListFormats.h"
#include "content/UsableLines.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "shell/AnswerSign.h"
#include "writing/SkriveOrdLayout.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const QColor Blue = Qt::blue;
const QColor Navy(0, 0, 128);
const QColor Silver(192, 192, 192);

} // namespace

TFSkriveOrd::TFSkriveOrd(TFMain &main) : ExerciseWindow(main, 20)
{
    buildControls();
    buildSettings();
}

void TFSkriveOrd::buildControls()
{
    setBackground(this, QColor(0, 128, 64));
    P1->setColour(QColor(0, 128, 255));
    const QColor buttonFace = palette().color(QPalette::Button);

    HjelpeText = new Panel(P1, buttonFace);
    Shape1 = new QFrame(P1);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    QPalette shapePal = Shape1->palette();
    shapePal.setColor(QPalette::WindowText, Blue);
    Shape1->setPalette(shapePal);
    Image1 = new PictureBox(P1);
    Image1->hide();
    connect(Image1, &PictureBox::clicked, this, &TFSkriveOrd::Image1Click);
    P2 = new Panel(P1, Qt::white);
    P3 = new Panel(P1, buttonFace);

    // Every label is made once and hidden; buildWord shows only the ones the current word needs.
    // The tiles get this window's event filter so that clicks on them reach L1Click.
    for (int k = 0; k < MaxLetters; ++k) {
        Hint[k] = new QLabel(HjelpeText);
        Label[k] = new QLabel(P2);
        Tile[k] = new QLabel(P3);
        Tile[k]->installEventFilter(this);
        setLabelColours(Tile[k], Silver, Navy);
        for (QLabel *label : {Hint[k], Label[k], Tile[k]}) {
            label->setAlignment(Qt::AlignCenter);
            label->hide();
        }
    }

    AnswerSign::addPair(JA, NEI, P1);

    addReadButtons(false, true, true);

    // The page is always built from this timer's timeout; NesteClick and FormShow only enable it.
    T_UpdatePage = new Timer(25, this);
    connect(T_UpdatePage, &QTimer::timeout, this, &TFSkriveOrd::T_UpdatePageTimer);
}

void TFSkriveOrd::buildSettings()
{
    RG1 = new RadioGroup(QStringLiteral("Bokstavene:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Uttale = new RadioGroup(QStringLiteral("Uttale:"),
                            {QStringLiteral("bokstavering"), QStringLiteral("lydering")}, P_Endre);
    Rekkefolge = new RadioGroup(QStringLiteral("Rekkefølge:"),
                                {QStringLiteral("tilfeldig"), QStringLiteral("alfabetisk")}, P_Endre);
    RG_HjelpeText = new RadioGroup(QStringLiteral("Vis hjelpetekst:"), {QStringLiteral("nei"), QStringLiteral("ja")},
                                   P_Endre);
    rgUtvalg = new RadioGroup(QStringLiteral("Utvalg av ord:"), {QStringLiteral("enkle"), QStringLiteral("alle")},
                              P_Endre);
    for (RadioGroup *group : {RG1, Uttale, Rekkefolge, RG_HjelpeText, rgUtvalg})
        addSetting(group);

    connect(RG1, &RadioGroup::clicked, this, &TFSkriveOrd::RG1Click);
    connect(Uttale, &RadioGroup::clicked, this, &TFSkriveOrd::UttaleClick);
    connect(Rekkefolge, &RadioGroup::clicked, this, &TFSkriveOrd::RekkefolgeClick);
    connect(RG_HjelpeText, &RadioGroup::clicked, this, &TFSkriveOrd::RG_HjelpeTextClick);
    connect(rgUtvalg, &RadioGroup::clicked, this, &TFSkriveOrd::RG_HjelpeTextClick);
}

void TFSkriveOrd::FormShow()
{
    ExerciseWindow::FormShow();
    // Any nonzero stored level becomes 1, so Nivaa is 0 or 1 and LoadList picks SkriveOrd1.txt or
    // SkriveOrd2.txt.
    Nivaa = main.SkriveOrd_Nivaa != 0 ? 1 : 0;
    layOut();
    HjelpeText->setVisible(main.SkriveOrd_HjelpeText != 0);
    LoadList();
    // In file order the first page is the list's first line; otherwise it is a random line.
    PageIndx = fileOrder() ? 0 : main.random(ComboList.size());
    setWindowTitle(QStringLiteral("Kvistum 11 - Skrive ord med bilde (%1)").arg(Nivaa + 1));
    T_UpdatePage->setEnabled(true);
    Neste->setFocus();
}

void TFSkriveOrd::FormClose()
{
    // A pending build would take a line in a closed window; the hourglass of
    // Neste would stay over the main menu.
    if (T_UpdatePage->enabled()) {
        T_UpdatePage->setEnabled(false);
        cursor::arrow();
    }
    main.SkriveOrd_Nivaa = Nivaa;
    ComboList = {}; // read again at the next opening (see readList)
    ExerciseWindow::FormClose();
}

void TFSkriveOrd::layOut()
{
    using kv::round;
    const writing::SkriveOrdLayout l = writing::skriveOrdLayout(screen());
    P1->setGeometry(l.P1);
    HjelpeText->setGeometry(l.HjelpeText);
    Shape1->setGeometry(l.Shape1);
    P2->setGeometry(l.P2);
    P3->setGeometry(l.P3);
    for (int k = 0; k < MaxLetters; ++k) {
        Hint[k]->setGeometry(0, l.hintLabelTop, l.hintLabel.width(), l.hintLabel.height());
        Hint[k]->setFont(arialFont(l.hintFont, true));
        Label[k]->setGeometry(0, l.placeLabelTop, l.placeLabel.width(), l.placeLabel.height());
        Label[k]->setFont(arialFont(l.placeFont, true));
        Tile[k]->setGeometry(0, l.tileLabelTop, l.tileLabel.width(), l.tileLabel.height());
        Tile[k]->setFont(arialFont(l.tileFont, true));
    }
    const int w = l.P1.width(), h = l.P1.height();
    for (AnswerSign *sign : {JA, NEI})
        sign->setGeometry((w - l.signSize) / 2, l.signTop, l.signSize, l.signSize);

    // The common row sizes the buttons; this window places them off centre.
    layOutButtonRow();
    // Les ends 0.005·w left of the centre and Neste starts 0.01·w after it, so the pair sits
    // evenly about the middle with a gap of 1% of w.
    Les->move(w / 2 - Les->width() - round(0.005 * w), h - Les->height() - round(0.02 * h));
    Neste->move(Les->x() + Les->width() + round(0.01 * w), Les->y());
}

void TFSkriveOrd::LoadList(bool tellSkipped)
{
    const QString path = main.paths().list(Nivaa != 0 ? QStringLiteral("SkriveOrd2.txt")
                                                      : QStringLiteral("SkriveOrd1.txt"));
    const auto lines = readList(path);
    // When the list can't be read, ComboList and m_listHasLines keep their earlier values.
    if (!lines)
        return;
    // An empty line holds nothing to write and is passed over quietly.
    const content::UsableLines usable = content::usableLines(*lines, [](const QString &line) {
        const QStringView word = content::wordOfLine(line);
        if (word.isEmpty())
            return content::LineFit::Empty;
        if (word.size() < content::MinPictureWordLength)
            return content::LineFit::TooShort;
        // Either letter case must fit the places ("ß" is "SS" in capitals);
        // a word too long as written is not changed in case to find out.
        if (word.size() > content::MaxPictureWordLength)
            return content::LineFit::TooLong;
        const QString text = word.toString();
        if (std::max(text.toUpper().size(), text.toLower().size()) > content::MaxPictureWordLength)
            return content::LineFit::TooLong;
        return content::LineFit::Usable;
    });
    ComboList = usable.lines;
    // This records whether the file gave any usable lines, so that NesteClick can tell a list used
    // up in random order from one with nothing in it.
    m_listHasLines = !ComboList.isEmpty();
    // The skipped-lines message appears only when tellSkipped is set; the reload from NesteClick
    // passes false so the message is not repeated.
    if (const QString skipped = usable.message(path); tellSkipped && !skipped.isEmpty())
        main.messages().information(skipped);
}

void TFSkriveOrd::T_UpdatePageTimer()
{
    // The timer is stopped first so that each enable builds exactly one page.
    T_UpdatePage->setEnabled(false);
    UpdatePage();
}

void TFSkriveOrd::UpdatePage()
{
    takeLine();
    buildWord();
}

void TFSkriveOrd::takeLine()
{
    OppgText.clear();
    FigFil.clear();
    LydFil.clear();
    if (ComboList.isEmpty())
        return;
    if (PageIndx > ComboList.size() - 1) {
        PageIndx = 0;
        beep();
    }
    if (PageIndx < 0)
        PageIndx = int(ComboList.size()) - 1;
    const content::WordLine line = content::parseWordLine(ComboList.at(PageIndx));
    // In random order the line is removed, so each line comes once until the list runs out; in
    // file order the line stays and PageIndx steps through the list.
    if (!fileOrder())
        ComboList.removeAt(PageIndx);
    OppgText = line.word;
    FigFil = main.paths().picture(line.picture);
    LydFil = main.paths().wordSound(line.soundCode);
}

void TFSkriveOrd::buildWord()
{
    JA->hide();
    NEI->hide();
    for (int k = 0; k < MaxLetters; ++k) {
        Label[k]->hide();
        setLabelColours(Label[k], Blue, Qt::white);
        Tile[k]->hide();
        Hint[k]->hide();
        setLabelColours(Hint[k], Blue);
    }

    // The word is put into the window's letter case before m_word gets it, together with the
    // window's random source.
    m_word.start(content::inCase(OppgText, main.StoreBokstaver == 1), [this](int n) { return main.random(n); });
    // The tile width is worked out from the layout for the current screen, so a long word's tiles
    // narrow to fit inside P3.
    const int tileWidth = writing::tileWidth(writing::skriveOrdLayout(screen()), m_word.tileCount());
    for (int k = 0; k < m_word.tileCount(); ++k) {
        Tile[k]->resize(tileWidth, Tile[k]->height());
        Tile[k]->setText(m_word.tile(k));
        Tile[k]->show();
    }
    // Each place starts as "?", and its hint shows the letter of RettOrd at the same position.
    for (int k = 0; k < m_word.N_words(); ++k) {
        Label[k]->setText(QStringLiteral("?"));
        Label[k]->show();
        Hint[k]->setText(m_word.RettOrd().at(k));
        Hint[k]->show();
    }
    // The tiles were resized first, because centreRow spaces every row by the width of its first
    // label.
    centreRow(Tile, P3, writing::TileGap);
    centreRow(Label, P2, 0);
    centreRow(Hint, HjelpeText, 0);

    showPicture();
    // A word with no places has nothing to mark.
    if (m_word.N_words() > 0)
        markPlace(0);
    // This ends the busy cursor that NesteClick set.
    cursor::arrow();
}

void TFSkriveOrd::centreRow(const std::array<QLabel *, MaxLetters> &labels, const Panel *panel, int gap)
{
    const int n = m_word.N_words();
    // Example: a panel 400 wide holding 5 labels of 30 with gaps of 2 has a total of 158, so the
    // first label starts at 121.
    int left = writing::rowStart(panel->width(), labels[0]->width(), n, gap);
    for (int k = 0; k < n; ++k) {
        labels[k]->move(left, labels[k]->y());
        left += labels[k]->width() + gap;
    }
}

void TFSkriveOrd::showPicture()
{
    // A missing or unreadable picture leaves the frame empty: the word can
    // still be heard and written.
    Image1->hide();
    if (OppgText.isEmpty() || !Image1->load(FigFil))
        return;
    const QRect fitted = writing::fitPicture(Image1->pictureSize(), Shape1->geometry());
    // A picture that fits to an empty rectangle stays hidden.
    if (fitted.isEmpty())
        return;
    Image1->setGeometry(fitted);
    Image1->show();
}

void TFSkriveOrd::markPlace(int place)
{
    // The current place is drawn white on blue and its hint red; writeLetter sets both back to
    // normal once the place is filled.
    setLabelColours(Label[place], Qt::white, Blue);
    setLabelColours(Hint[place], Qt::red);
}

void TFSkriveOrd::FormKeyPress(QChar key)
{
    // The key is put into the window's letter case before the check, so a lowercase key can match
    // an uppercase word.
    writeLetter(content::inCase(key, main.StoreBokstaver == 1), -1);
}

// Passing the tile's index lets m_word report which tile to hide.
void TFSkriveOrd::L1Click(int k) { writeLetter(m_word.tile(k), k); }

void TFSkriveOrd::writeLetter(QChar candidate, int clickedTile)
{
    const writing::WordTiles::Written written = m_word.write(candidate, clickedTile);
    // A wrong letter only beeps; the screen stays as it is.
    if (!written.right) {
        beep();
        return;
    }
    Label[written.place]->setText(candidate);
    setLabelColours(Label[written.place], Blue, Qt::white);
    setLabelColours(Hint[written.place], Blue);
    if (written.complete) {
        JA->show();
        // When the word is complete, the "yes" sign shows and Neste takes the focus, so Enter or
        // Space goes on to the next word.
        Neste->setFocus();
    } else {
        markPlace(written.place + 1);
    }
    if (written.hiddenTile >= 0)
        Tile[written.hiddenTile]->hide();
    // A blank has no letter sound: it is written in silence.
    if (candidate != u' ')
        main.Play(main.paths().letterSound(candidate, main.Bokstavering));
}

void TFSkriveOrd::NesteClick()
{
    // Presses are ignored while a page build is still waiting on the timer.
    if (T_UpdatePage->enabled())
        return;
    if (ComboList.isEmpty() && !m_listHasLines) {
        beep(); // no list to give words
        return;
    }
    // A list used up in random order is read again without the skipped-lines message, and the beep
    // marks the start of a new round.
    if (ComboList.isEmpty()) {
        LoadList(false);
        beep();
    }
    m_word.restart();
    // Example in file order with 3 lines: PageIndx 2 goes back to 0. In random order the index is
    // drawn among the remaining lines.
    nextPageIndx();
    Image1->hide();
    cursor::busy();
    T_UpdatePage->setEnabled(true);
    Neste->setFocus();
}

void TFSkriveOrd::nextPageIndx()
{
    const int count = int(ComboList.size());
    if (count < 2)
        PageIndx = 0;
    else if (fileOrder())
        PageIndx = PageIndx + 1 > count - 1 ? 0 : PageIndx + 1;
    else
        PageIndx = main.random(count);
}

bool TFSkriveOrd::fileOrder() const { return main.SkriveOrd_Rekkefolge != 0; }

void TFSkriveOrd::LesClick()
{
    // LydFil is empty when takeLine found no line to take.
    if (LydFil.isEmpty()) {
        beep(); // no word on the page
        return;
    }
    main.Play(LydFil);
    Neste->setFocus();
}

void TFSkriveOrd::EndreClick()
{
    // Every group is set from the stored flags each time the panel opens, so the panel always
    // shows the current settings.
    RG1->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Uttale->setItemIndex(main.Bokstavering == 1 ? 0 : 1);
    Rekkefolge->setItemIndex(main.SkriveOrd_Rekkefolge != 0 ? 1 : 0);
    RG_HjelpeText->setItemIndex(main.SkriveOrd_HjelpeText != 0 ? 1 : 0);
    rgUtvalg->setItemIndex(Nivaa);
    ExerciseWindow::EndreClick();
}

void TFSkriveOrd::LukkEndreClick()
{
    // The list is read again only when the level has really changed.
    if (rgUtvalg->itemIndex() != Nivaa) {
        Nivaa = rgUtvalg->itemIndex();
        main.SkriveOrd_Nivaa = Nivaa;
        LoadList();
    }
    ExerciseWindow::LukkEndreClick();
}

void TFSkriveOrd::RG1Click()
{
    main.StoreBokstaver = RG1->itemIndex() == 0 ? 1 : 0;
    // buildWord starts m_word again, so the places written so far on this word start over in the
    // new case.
    buildWord();
}

void TFSkriveOrd::UttaleClick() { main.Bokstavering = Uttale->itemIndex() == 0 ? 1 : 0; }

void TFSkriveOrd::RekkefolgeClick() { main.SkriveOrd_Rekkefolge = Rekkefolge->itemIndex(); }

void TFSkriveOrd::RG_HjelpeTextClick()
{
    main.SkriveOrd_HjelpeText = RG_HjelpeText->itemIndex();
    HjelpeText->setVisible(main.SkriveOrd_HjelpeText == 1);
}

bool TFSkriveOrd::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Consumed, with or without Ctrl, so that it never presses the focused
        // button; the blank is still a character to write.
        FormKeyPress(u' ');
        return true;
    }
    // With Ctrl held, a key goes only to commonKeys and never writes a letter.
    if (event->modifiers() & Qt::ControlModifier)
        return commonKeys(event);
    if (commonKeys(event))
        return true;
    // Every character goes to the letter check; anything but the expected
    // letter beeps.
    return typeText(event, [this](QChar c) { FormKeyPress(c); });
}

bool TFSkriveOrd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A tile counts only when the left button is released inside it.
        for (int k = 0; k < MaxLetters; ++k)
            if (watched == Tile[k] && mouse->button() == Qt::LeftButton
                && Tile[k]->rect().contains(mouse->position().toPoint())) {
                L1Click(k);
                return true;
            }
    }
    return ExerciseWindow::eventFilter(watched, event);
}
