#include "reading/TFLeseOrd.h"

#include "content/ListFormats.h"
#include "content/UsableLines.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "reading/FrameShape.h"
#include "shell/Cursor.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QKeyEvent>

TFLeseOrd::TFLeseOrd(TFMain &main) : ExerciseWindow(main, 12)
{
    buildControls();
    buildSettingsPanel();

    Timer1 = new Timer(10, this);
    SoundDelay = new Timer(50, this);
    T_UpdatePage = new Timer(100, this);
    connect(Timer1, &QTimer::timeout, this, &TFLeseOrd::Timer1Timer);
    connect(SoundDelay, &QTimer::timeout, this, &TFLeseOrd::SoundDelayTimer);
    connect(T_UpdatePage, &QTimer::timeout, this, &TFLeseOrd::T_UpdatePageTimer);
}

void TFLeseOrd::buildControls()
{
    Shape1 = new FrameShape(P1);
    Image1 = new PictureBox(P1);
    connect(Image1, &PictureBox::clicked, this, &TFLeseOrd::LesClick); // Image1Click

    P2 = new Panel(P1, Qt::white);
    for (int i = 0; i < int(Label.size()); ++i) {
        Label[i] = new QLabel(P2);
        Label[i]->setAlignment(Qt::AlignCenter);
        setMarked(i, false);
        Label[i]->hide();
    }

    PageNr = new QLabel(P1);
    PageNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelColours(PageNr, Qt::blue);

    addReadButtons(false, true, true);
}

void TFLeseOrd::buildSettingsPanel()
{
    RG1 = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Uttale = new RadioGroup(QStringLiteral("Uttale:"),
                            {QStringLiteral("bokstavering"), QStringLiteral("lydering")}, P_Endre);
    Rekkefolge = new RadioGroup(QStringLiteral("Rekkefølge:"),
                                {QStringLiteral("tilfeldig"), QStringLiteral("alfabetisk")}, P_Endre);
    rgNivaa = new RadioGroup(QStringLiteral("Utvalg av ord:"), {QStringLiteral("enkle"), QStringLiteral("alle")},
                             P_Endre);
    connect(RG1, &RadioGroup::clicked, this, &TFLeseOrd::RG1Click);
    connect(Uttale, &RadioGroup::clicked, this, &TFLeseOrd::UttaleClick);
    connect(Rekkefolge, &RadioGroup::clicked, this, &TFLeseOrd::RekkefolgeClick);

    for (RadioGroup *group : {RG1, Uttale, Rekkefolge, rgNivaa})
        addSetting(group);
}

void TFLeseOrd::FormShow()
{
    ExerciseWindow::FormShow();
    Nivaa = main.LeseOrd_Nivaa;
    setWindowTitle(QStringLiteral("Kvistum 11 - Lese ord ") + QString::number(Nivaa + 1));
    LoadList();
    PageIndx = main.LeseOrd_Rekkefolge == 0 ? main.random(int(ComboList.size())) : 0;
    layOut();
    hideWord();
    clearWord();
    // With no word in the file the window stays empty, and Les and Neste beep.
    if (!ComboList.isEmpty())
        UpdatePage();
    cursor::arrow();
    Neste->setFocus();
}

void TFLeseOrd::FormClose()
{
    // A sequence left running would sound letters of a closed window.
    stopSoundingOut();
    T_UpdatePage->setEnabled(false);
    main.LeseOrd_Nivaa = Nivaa;
    ComboList = {}; // read again at the next opening (see readList)
    ExerciseWindow::FormClose();
}

void TFLeseOrd::layOut()
{
    using kv::round;
    const int screenHeight = screen().height();
    const double s = this->s();

    const int h1 = round(0.82 * screenHeight);
    const int w1 = round(0.85 * h1);
    placeP1(w1, h1);

    const int h2 = round(0.1 * h1);
    const int w2 = round(0.98 * w1);
    P2->setGeometry((w1 - w2) / 2, round(0.7 * h1), w2, h2);

    const int side = round(screenHeight * 225 / 600.0);
    Shape1->setGeometry((w1 - side) / 2, round(0.15 * (screenHeight - side)), side, side);

    // The picture's size until the first word fits it.
    const int imageWidth = round(130 * s), imageHeight = round(120 * s);
    Image1->setGeometry(Shape1->x() + (side - imageWidth) / 2, Shape1->y() + (side - imageHeight) / 2,
                        imageWidth, imageHeight);

    const int boxHeight = round(0.88 * h2);
    const QFont letterFont = arialFont(round(24 * s), true);
    for (QLabel *label : Label) {
        label->setFont(letterFont);
        label->setGeometry(label->x(), (h2 - boxHeight) / 2, round(0.9 * boxHeight), boxHeight);
    }

    // Les and Neste sit as a pair just either side of the middle, not with
    // Les centred as the common row has it.
    layOutButtonRow();
    const int top = h1 - Les->height() - round(0.02 * h1);
    Les->move(w1 / 2 - Les->width() - round(0.005 * w1), top);
    Neste->move(Les->x() + Les->width() + round(0.01 * w1), top);

    // The number is right-aligned: its right edge stays where a one-digit
    // number placed at Left ends, and longer numbers grow to the left.
    PageNr->setFont(arialFont(round(8 * s)));
    PageNr->setText(QStringLiteral("0"));
    PageNr->adjustSize();
    PageNr->move(round(0.96 * w1), round(0.96 * h1));
    m_pageNrRight = PageNr->x() + PageNr->width();
}

void TFLeseOrd::LoadList(bool tellSkipped)
{
    const QString path
        = main.paths().list(Nivaa != 0 ? QStringLiteral("LeseOrd2.txt") : QStringLiteral("LeseOrd1.txt"));
    const auto lines = readList(path);
    if (!lines)
        return;
    const content::UsableLines usable = content::usableLines(*lines, [](const QString &line) {
        const QStringView word = content::wordOfLine(line);
        if (word.isEmpty())
            return content::LineFit::Empty;
        // Either letter case must fit the boxes; a word too long as written is
        // not changed in case to find out.
        const bool tooLong = word.size() > content::MaxReadWordLength
                || word.toString().toLower().size() > content::MaxReadWordLength;
        return tooLong ? content::LineFit::TooLong : content::LineFit::Usable;
    });
    ComboList = usable.lines;
    N_Oppg = 0;
    if (const QString skipped = usable.message(path); tellSkipped && !skipped.isEmpty())
        main.messages().information(skipped);
}

void TFLeseOrd::SplitLine()
{
    const QString line = ComboList.at(PageIndx);
    if (main.LeseOrd_Rekkefolge == 0)
        ComboList.removeAt(PageIndx); // no word comes twice within a pass
    const content::WordLine fields = content::parseWordLine(line);
    OppgText = main.StoreBokstaver == 1 ? fields.word : fields.word.toLower();
    FigFil = main.paths().picture(fields.picture);
    LydFil = main.paths().wordSound(fields.soundCode);
    ++N_Oppg;
}

void TFLeseOrd::UpdatePage()
{
    Q_ASSERT(!ComboList.isEmpty());
    if (PageIndx > ComboList.size() - 1) {
        PageIndx = 0;
        beep();
    }
    if (PageIndx < 0)
        PageIndx = int(ComboList.size()) - 1;
    SplitLine();

    RettOrd = OppgText;
    const int n = int(RettOrd.size());
    Q_ASSERT(n <= content::MaxReadWordLength); // the list keeps only words that fit
    N_words = n;
    int left = (P2->width() - n * Label[0]->width()) / 2; // the row centred; the boxes are all one size
    for (int i = 0; i < n; ++i) {
        Label[i]->setText(RettOrd.at(i));
        Label[i]->move(left, Label[i]->y());
        Label[i]->show();
        left += Label[i]->width();
    }

    fitPicture();
    showPageNr();
}

void TFLeseOrd::fitPicture()
{
    // A missing picture leaves the square empty; the content check names it.
    if (!Image1->load(FigFil))
        return;
    Image1->setGeometry(fitCentred(Image1->pictureSize(), Shape1->geometry(), kv::round(180 * s())));
    Image1->show();
}

void TFLeseOrd::showPageNr()
{
    PageNr->setText(QString::number(N_Oppg));
    PageNr->adjustSize();
    PageNr->move(m_pageNrRight - PageNr->width(), PageNr->y());
}

void TFLeseOrd::hideWord()
{
    Image1->hide();
    for (QLabel *label : Label)
        label->hide();
}

void TFLeseOrd::clearWord()
{
    OppgText.clear();
    RettOrd.clear();
    FigFil.clear();
    LydFil.clear();
    N_words = 0;
    PageNr->clear();
}

void TFLeseOrd::NesteClick()
{
    if (T_UpdatePage->enabled() || !hasWord()) { // a word is on its way, or there is none
        beep();
        return;
    }
    // The marks of this word must not run on over the next one's letters.
    stopSoundingOut();
    hideWord();
    if (ComboList.isEmpty()) {
        LoadList(false);
        beep();
        if (ComboList.isEmpty()) { // the file has gone meanwhile
            clearWord();
            return;
        }
    }
    const int count = int(ComboList.size());
    if (count < 2)
        PageIndx = 0;
    else if (main.LeseOrd_Rekkefolge != 0)
        PageIndx = PageIndx + 1 < count ? PageIndx + 1 : 0;
    else
        PageIndx = main.random(count);
    T_UpdatePage->setEnabled(true);
}

void TFLeseOrd::T_UpdatePageTimer()
{
    T_UpdatePage->setEnabled(false);
    UpdatePage();
}

void TFLeseOrd::LesClick()
{
    // Nothing to read while the next word is on its way or without a word.
    if (T_UpdatePage->enabled() || !hasWord()) {
        beep();
        return;
    }
    Timer1->setEnabled(true); // a sounding out already running goes on
    Neste->setFocus();
}

void TFLeseOrd::Timer1Timer()
{
    int &t = Timer1->Tag;
    if (t < N_words) {
        if (t == 0)
            Timer1->setInterval(2000);
        else
            setMarked(t - 1, false);
        setMarked(t, true);
        ++t;
        SoundDelay->setEnabled(true);
    } else if (t == N_words) {
        if (t > 0)
            setMarked(t - 1, false);
        ++t;
        Timer1->setInterval(100);
    } else {
        Timer1->setEnabled(false);
        t = 0;
        Timer1->setInterval(10);
        main.Play(LydFil);
    }
}

void TFLeseOrd::SoundDelayTimer()
{
    SoundDelay->setEnabled(false);
    const QString letter = Label[Timer1->Tag - 1]->text(); // the letter just marked
    if (letter.trimmed().isEmpty())
        return; // a blank between two words has no sound of its own
    main.Play(main.paths().letterSound(letter, main.Bokstavering));
}

void TFLeseOrd::stopSoundingOut()
{
    Timer1->setEnabled(false);
    SoundDelay->setEnabled(false);
    Timer1->Tag = 0;
    Timer1->setInterval(10);
    for (int i = 0; i < int(Label.size()); ++i)
        setMarked(i, false);
}

void TFLeseOrd::setMarked(int label, bool marked)
{
    if (marked)
        setLabelColours(Label[label], Qt::white, Qt::blue);
    else
        setLabelColours(Label[label], Qt::blue, Qt::white);
}

void TFLeseOrd::LukkClick()
{
    if (Timer1->enabled()) { // let the sounding out finish first
        beep();
        return;
    }
    ExerciseWindow::LukkClick();
}

bool TFLeseOrd::FormKeyDown(QKeyEvent *event)
{
    // Ctrl+End closes too.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_End) {
        close();
        return true;
    }
    return commonKeys(event);
}

void TFLeseOrd::EndreClick()
{
    RG1->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Uttale->setItemIndex(main.Bokstavering == 1 ? 0 : 1);
    Rekkefolge->setItemIndex(main.LeseOrd_Rekkefolge != 0 ? 1 : 0);
    rgNivaa->setItemIndex(Nivaa != 0 ? 1 : 0);
    ExerciseWindow::EndreClick();
}

void TFLeseOrd::LukkEndreClick()
{
    if (rgNivaa->itemIndex() == Nivaa) {
        ExerciseWindow::LukkEndreClick();
        return;
    }
    // A new level: start again on its word file. Closing stores the level.
    P_Endre->hide();
    Nivaa = rgNivaa->itemIndex();
    cursor::busy();
    restart();
}

void TFLeseOrd::RG1Click(int index)
{
    const bool upper = index == 0;
    main.StoreBokstaver = upper ? 1 : 0;
    for (int i = 0; i < N_words; ++i)
        Label[i]->setText(upper ? Label[i]->text().toUpper() : Label[i]->text().toLower());
    RettOrd = upper ? RettOrd.toUpper() : RettOrd.toLower();
}

void TFLeseOrd::UttaleClick(int index) { main.Bokstavering = index == 0 ? 1 : 0; }

void TFLeseOrd::RekkefolgeClick(int index) { main.LeseOrd_Rekkefolge = index; }
