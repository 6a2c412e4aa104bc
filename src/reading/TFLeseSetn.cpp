/*
 * Shows one sentence at a time under its picture, one word to a box, and reads it aloud word by
 * word. FormShow loads the level's file into ComboList and starts T_UpdatePage, whose single tick
 * calls UpdatePage to take a line and showSentence to build the boxes and the picture. Neste picks
 * the next index and starts that timer again. Timer1 walks the boxes, marking one and playing its
 * sound on each tick, and stopReading must run before the boxes change so that no mark is left
 * behind. The settings live in main, so case and order choices last beyond this window.
 */
#include "reading/TFLeseSetn.h"

#include "content/Letters.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>

TFLeseSetn::TFLeseSetn(TFMain &main) : ExerciseWindow(main, 13)
{
    buildControls();
    buildSettingsPanel();

    // Timer1 starts at 10 ms so the first word comes almost at once after Les, and Timer1Timer
    // lengthens it to two seconds for the rest. T_UpdatePage's 200 ms is the pause between Neste
    // and the new sentence.
    Timer1 = new Timer(10, this);
    T_UpdatePage = new Timer(200, this);
    connect(Timer1, &QTimer::timeout, this, &TFLeseSetn::Timer1Timer);
    connect(T_UpdatePage, &QTimer::timeout, this, &TFLeseSetn::T_UpdatePageTimer);
}

void TFLeseSetn::buildControls()
{
    setBackground(this, QColor(0, 128, 0));
    P1->setColour(QColor(232, 230, 255));

    Shape1 = new QFrame(P1);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    QPalette shapePal = Shape1->palette();
    shapePal.setColor(QPalette::WindowText, Qt::blue);
    Shape1->setPalette(shapePal);
    Image1 = new PictureBox(P1);
    Image1->hide();
    connect(Image1, &PictureBox::clicked, this, &TFLeseSetn::LesClick); // Image1Click

    P2 = new Panel(P1, Qt::white);
    // Every box is made up front, hidden and unmarked, and showSentence shows only as many as the
    // sentence has words. The event filter lets a click on a box play its word.
    for (int k = 0; k < int(Label.size()); ++k) {
        Label[k] = new QLabel(P2);
        Label[k]->setAlignment(Qt::AlignCenter);
        Label[k]->installEventFilter(this);
        setMarked(k, false);
        Label[k]->hide();
    }

    addReadButtons(false, true, true);
}

void TFLeseSetn::buildSettingsPanel()
{
    RG1 = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Rekkefolge = new RadioGroup(QStringLiteral("Rekkefølge:"), {QStringLiteral("tilfeldig"), QStringLiteral("fast")},
                                P_Endre);
    rgNivaa = new RadioGroup(QStringLiteral("Setninger:"), {QStringLiteral("enkle"), QStringLiteral("alle")}, P_Endre);
    connect(RG1, &RadioGroup::clicked, this, &TFLeseSetn::RG1Click);
    connect(Rekkefolge, &RadioGroup::clicked, this, &TFLeseSetn::RekkefolgeClick);
    // Only RG1 and Rekkefolge act on a click; rgNivaa is read in LukkEndreClick.
    for (RadioGroup *group : {RG1, Rekkefolge, rgNivaa})
        addSetting(group);
}

void TFLeseSetn::FormShow()
{
    ExerciseWindow::FormShow();
    // P1 stays hidden while it is laid out and emptied, so the last visit's sentence is not seen
    // at the new size.
    P1->hide();
    // Any stored level other than 0 counts as "alle".
    Nivaa = main.LeseSetn_Nivaa != 0 ? 1 : 0;
    layOut();
    setWindowTitle(QStringLiteral("Kvistum 11 - Lese setninger ") + QString::number(Nivaa + 1));
    stopReading();
    hideSentence();
    m_sentence.reset();
    ThisLydList.clear();
    N_words = 0;
    LoadList();
    // The first index is random or the first line, and the first sentence shows when T_UpdatePage
    // fires 200 ms later.
    PageIndx = randomOrder() ? main.random(int(ComboList.size())) : 0;
    for (QLabel *label : Label)
        label->setText(QStringLiteral(" "));
    T_UpdatePage->setEnabled(true);
    P1->show();
    cursor::arrow();
    Les->setFocus();
}

void TFLeseSetn::FormClose()
{
    // A reading or a sentence on its way would go on in a closed window.
    stopReading();
    T_UpdatePage->setEnabled(false);
    // The level is stored so that the next FormShow, including the one after switchLevel's
    // restart, opens at this level.
    main.LeseSetn_Nivaa = Nivaa;
    ComboList = {}; // read again at the next opening (see readList)
    ExerciseWindow::FormClose();
}

void TFLeseSetn::layOut()
{
    using kv::round;
    const int screenHeight = screen().height();
    const double s = this->s();

    // With a screen 1000 px high, h1 is 820 and w1 is 672 at "enkle" or 738 at "alle"; the square
    // is then 369 px a side, with its top at round(0.1 × 631) = 63.
    const int h1 = round(0.82 * screenHeight);
    const int w1 = round((Nivaa == 0 ? 0.82 : 0.9) * h1);
    placeP1(w1, h1);

    const int side = round(0.45 * h1);
    Shape1->setGeometry((w1 - side) / 2, round(0.1 * (screenHeight - side)), side, side);

    const int w2 = round(0.98 * w1);
    P2->setGeometry((w1 - w2) / 2, bottom(Shape1) + round(0.1 * h1), w2, round(57 * s));

    // Every box gets this font, and showSentence sizes the boxes with adjustSize, so layOut must
    // run before a sentence is shown.
    const QFont wordFont = arialFont(round((Nivaa == 0 ? 14 : 12) * s), true);
    for (QLabel *label : Label)
        label->setFont(wordFont);

    // Les and Neste sit as a pair just either side of the middle.
    layOutButtonRow();
    const int top = h1 - Les->height() - round(0.02 * h1);
    Les->move(w1 / 2 - Les->width() - round(0.005 * w1), top);
    Neste->move(Les->x() + Les->width() + round(0.01 * w1), top);
}

bool TFLeseSetn::randomOrder() const { return main.LeseSetn_Rekkefolge == 0; }

void TFLeseSetn::LoadList()
{
    const QString path
        = main.paths().list(Nivaa != 0 ? QStringLiteral("Setninger2.txt") : QStringLiteral("LeseSetn.txt"));
    // Without the file, the other level's sentences must not stay under
    // this level's caption.
    const auto lines = readList(path);
    // A missing file gives an empty list, and a file with lines but no sentence is told of and
    // then emptied as well.
    ComboList = lines.value_or(QStringList());
    if (lines && !content::holdsSentence(ComboList)) {
        main.messages().information(content::noSentenceMessage(path, content::SentenceWindow::Read));
        ComboList.clear();
    }
    // NesteClick reads this to tell a used-up pass, which reads the file again, from a file that
    // has nothing to give.
    m_listHasLines = !ComboList.isEmpty();
}

void TFLeseSetn::T_UpdatePageTimer()
{
    // The timer fires only once: it is stopped before the page is built, and NesteClick treats it
    // being on as a sentence still on its way.
    T_UpdatePage->setEnabled(false);
    UpdatePage();
}

void TFLeseSetn::UpdatePage()
{
    QStringList tooLong;
    // accept sets m_sentence from the line and says whether it fits the boxes. Lines that are too
    // long are gathered so that they make one message after the search, not one message per line.
    const auto accept = [&](const QString &line) {
        m_sentence = content::readSentence(line, content::SentenceWindow::Read);
        const content::SentenceFit fit = content::fit(*m_sentence, content::SentenceWindow::Read);
        if (fit == content::SentenceFit::TooLong)
            tooLong << shownText();
        return fit == content::SentenceFit::Fits;
    };
    // next gives the index to try after a line the window can't show: either a random one, or the
    // following line, wrapping to 0 at the end.
    const auto next = [this](int index, int count) {
        return randomOrder() ? main.random(count) : (index + 1 < count ? index + 1 : 0);
    };
    // When no line is accepted there is no sentence, and showSentence then leaves the window
    // empty.
    if (!content::takeLine(ComboList, PageIndx, randomOrder(), accept, next))
        m_sentence.reset();
    if (!tooLong.isEmpty())
        main.messages().information(content::tooLongMessage(tooLong));
    showSentence();
}

void TFLeseSetn::showSentence()
{
    // Everything from the last sentence is cleared first, so an empty m_sentence leaves the boxes
    // empty and N_words at 0, which LesClick refuses.
    hideSentence();
    N_words = 0;
    ThisLydList.clear();
    OppgText.clear();
    FigFil.clear();
    if (!m_sentence)
        return;
    OppgText = m_sentence->text;
    FigFil = main.paths().picture(m_sentence->picture);
    for (const QString &code : m_sentence->soundCodes)
        ThisLydList << main.paths().wordSound(code);

    // The words are split from the shown text, so the boxes follow the chosen case. This relies on
    // the sentence having no more words than there are boxes.
    const QStringList words = content::sentenceWords(shownText());
    N_words = int(words.size());
    int total = 0;
    for (int k = 0; k < N_words; ++k) {
        Label[k]->setText(u' ' + words[k] + u' ');
        Label[k]->adjustSize();
        // Each box sits at 0.6 of the spare height, a little below the middle of P2, and total
        // sums the widths for centring.
        Label[k]->move(0, kv::round(0.6 * (P2->height() - Label[k]->height())));
        total += Label[k]->width();
    }
    // For example, with P2 600 px wide and boxes totalling 400 px, the first box starts at 100.
    int left = (P2->width() - total) / 2;
    for (int k = 0; k < N_words; ++k) {
        Label[k]->move(left, Label[k]->y());
        Label[k]->show();
        left += Label[k]->width();
    }
    fitPicture();
}

QString TFLeseSetn::shownText() const
{
    if (!m_sentence)
        return {};
    // StoreBokstaver 1 means capitals; otherwise the text keeps the file's own case.
    return main.StoreBokstaver == 1 ? content::inCase(m_sentence->text, true) : m_sentence->text;
}

void TFLeseSetn::fitPicture()
{
    // A missing picture leaves the square empty; the content check names it.
    if (!Image1->load(FigFil))
        return;
    // The picture is fitted, centred, into Shape1's frame at 85 % of its height.
    Image1->setGeometry(fitCentred(Image1->pictureSize(), Shape1->geometry(), kv::round(0.85 * Shape1->height())));
    Image1->show();
}

void TFLeseSetn::hideSentence()
{
    Image1->hide();
    for (QLabel *label : Label)
        label->hide();
}

void TFLeseSetn::NesteClick()
{
    if (T_UpdatePage->enabled()) { // a sentence is on its way
        beep();
        return;
    }
    // The marks of this sentence must not run on over the next one's words.
    stopReading();
    hideSentence();
    // An empty ComboList ends a pass: the file is read again, with a beep.
    if (ComboList.isEmpty()) {
        if (!m_listHasLines) { // no file, or one without a sentence: nothing to go on to
            beep();
            return;
        }
        LoadList();
        beep();
    }
    // For example, in file order with 5 lines, PageIndx 4 goes to 0; with a single line, the same
    // one comes again.
    const int count = int(ComboList.size());
    if (count < 2)
        PageIndx = 0;
    else if (!randomOrder())
        PageIndx = PageIndx + 1 < count ? PageIndx + 1 : 0;
    else
        PageIndx = main.random(count);
    T_UpdatePage->setEnabled(true);
    Neste->setFocus();
}

void TFLeseSetn::LesClick()
{
    if (N_words == 0) { // nothing on screen to read
        beep();
        return;
    }
    Timer1->setEnabled(true); // a reading already running goes on
    Neste->setFocus();
}

void TFLeseSetn::Timer1Timer()
{
    // t is the index of the box to mark next. With 3 words, tick 1 (after 10 ms) marks box 0 and
    // sets two seconds, ticks 2 and 3 move the mark to boxes 1 and 2, and tick 4 clears box 2 and
    // returns to rest, so the last word stays marked for two seconds.
    int &t = Timer1->Tag;
    if (t >= N_words) {
        Timer1->setEnabled(false);
        if (t > 0)
            setMarked(t - 1, false);
        t = 0;
        // The interval goes back to 10 ms so the next Les starts at once.
        Timer1->setInterval(10);
        return;
    }
    if (t == 0)
        Timer1->setInterval(2000);
    else
        setMarked(t - 1, false);
    setMarked(t, true);
    // A word without a sound code is marked in silence.
    if (t < ThisLydList.size())
        main.Play(ThisLydList.at(t));
    ++t;
}

void TFLeseSetn::Label1Click(int k)
{
    // A box whose word has no sound code stays silent.
    if (k < ThisLydList.size())
        main.Play(ThisLydList.at(k));
}

void TFLeseSetn::stopReading()
{
    // Stopping Timer1 and resetting its counter and interval makes the next reading start from the
    // first word; all boxes, shown or not, are unmarked.
    Timer1->setEnabled(false);
    Timer1->Tag = 0;
    Timer1->setInterval(10);
    for (int k = 0; k < int(Label.size()); ++k)
        setMarked(k, false);
}

void TFLeseSetn::setMarked(int box, bool marked)
{
    // A marked box is white on blue, an unmarked one blue on white.
    if (marked)
        setLabelColours(Label[box], Qt::white, Qt::blue);
    else
        setLabelColours(Label[box], Qt::blue, Qt::white);
}

bool TFLeseSetn::FormKeyDown(QKeyEvent *event)
{
    // This window's own level keys: Ctrl+F4 "enkle", Ctrl+F5 "alle".
    const int key = event->key();
    if ((event->modifiers() & Qt::ControlModifier) && (key == Qt::Key_F4 || key == Qt::Key_F5)) {
        // Asking for the level already shown only beeps. The key is taken either way, so
        // commonKeys never sees it.
        const int level = key == Qt::Key_F4 ? 0 : 1;
        if (level == Nivaa)
            beep();
        else
            switchLevel(level);
        return true;
    }
    return commonKeys(event);
}

void TFLeseSetn::switchLevel(int level)
{
    // Closing stores the level; showing reads it and starts afresh at it.
    P_Endre->hide();
    Nivaa = level;
    cursor::busy();
    restart();
}

void TFLeseSetn::EndreClick()
{
    // StoreBokstaver 1 is "store", index 0, and any LeseSetn_Rekkefolge other than 0 is "fast".
    RG1->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Rekkefolge->setItemIndex(main.LeseSetn_Rekkefolge != 0 ? 1 : 0);
    rgNivaa->setItemIndex(Nivaa);
    ExerciseWindow::EndreClick();
}

void TFLeseSetn::LukkEndreClick()
{
    // Case and order took effect on their own clicks, so only a changed level needs a restart.
    if (rgNivaa->itemIndex() == Nivaa)
        ExerciseWindow::LukkEndreClick();
    else
        switchLevel(rgNivaa->itemIndex());
}

void TFLeseSetn::RG1Click(int index)
{
    main.StoreBokstaver = index == 0 ? 1 : 0;
    // The same sentence again in the new case; the list is not touched.
    stopReading();
    showSentence();
}

// randomOrder reads this setting each time, so it acts from the next Neste on.
void TFLeseSetn::RekkefolgeClick(int index) { main.LeseSetn_Rekkefolge = index; }

bool TFLeseSetn::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release inside the box counts, so pressing on a box and letting go off it
    // plays nothing; the loop maps the box to its 0-based index.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (int k = 0; k < int(Label.size()); ++k)
            if (watched == Label[k] && mouse->button() == Qt::LeftButton
                && Label[k]->rect().contains(mouse->position().toPoint())) {
                Label1Click(k);
                return true;
            }
    }
    return ExerciseWindow::eventFilter(watched, event);
}
