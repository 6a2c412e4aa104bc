#include "writing/TFSkriveSetn.h"

#include "content/Letters.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "writing/LetterRow.h"

#include <QFontMetrics>
#include <QKeyEvent>

TFSkriveSetn::TFSkriveSetn(TFMain &main) : ExerciseWindow(main, 22)
{
    buildControls();
    buildSettings();
}

void TFSkriveSetn::buildControls()
{
    setBackground(this, QColor(0, 128, 0));
    P1->setColour(QColor(177, 171, 254));

    Shape1 = new QFrame(P1);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    QPalette shapePal = Shape1->palette();
    shapePal.setColor(QPalette::WindowText, Qt::blue);
    Shape1->setPalette(shapePal);
    Image1 = new PictureBox(P1);
    Image1->hide();
    connect(Image1, &PictureBox::clicked, this, &TFSkriveSetn::LesClick); // Image1Click

    P2 = new writing::LetterRow(m_places, MaxPlaces, P1);
    connect(P2, &writing::LetterRow::clicked, this, &TFSkriveSetn::Label1Click);

    AnswerSign::addPair(JA, NEI, P1);

    addReadButtons(false, true, true, QStringLiteral("Start"));

    T_UpdatePage = new Timer(100, this);
    T_Lese = new Timer(100, this);
    Timer1 = new Timer(500, this);
    connect(T_UpdatePage, &QTimer::timeout, this, &TFSkriveSetn::T_UpdatePageTimer);
    connect(T_Lese, &QTimer::timeout, this, &TFSkriveSetn::T_LeseTimer);
    connect(Timer1, &QTimer::timeout, this, &TFSkriveSetn::Timer1Timer);
}

void TFSkriveSetn::buildSettings()
{
    RG1 = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    Rekkefolge = new RadioGroup(QStringLiteral("Rekkefølge:"), {QStringLiteral("tilfeldig"), QStringLiteral("fast")},
                                P_Endre);
    rbNivaa = new RadioGroup(QStringLiteral("Setninger:"), {QStringLiteral("enkle"), QStringLiteral("alle")}, P_Endre);
    connect(RG1, &RadioGroup::clicked, this, &TFSkriveSetn::RG1Click);
    connect(Rekkefolge, &RadioGroup::clicked, this, &TFSkriveSetn::RekkefolgeClick);
    for (RadioGroup *group : {RG1, Rekkefolge, rbNivaa})
        addSetting(group);
}

void TFSkriveSetn::FormShow()
{
    ExerciseWindow::FormShow();
    P1->hide();
    Nivaa = main.SkriveSetn_Nivaa != 0 ? 1 : 0;
    setWindowTitle(QStringLiteral("Kvistum 11 - Skrive setninger %1").arg(Nivaa + 1));
    layOut();

    Image1->hide();
    JA->hide();
    NEI->hide();
    m_sentence.reset();
    buildSentence(); // no sentence: every place hidden
    check_mode = false;

    PageIndx = 0;
    m_started = false;
    Les->setEnabled(false);
    Neste->setText(QStringLiteral("Start"));
    LoadList();
    if (!fileOrder())
        PageIndx = main.random(int(ComboList.size()));
    P1->show();
    cursor::arrow();
    Neste->setFocus();
}

void TFSkriveSetn::FormClose()
{
    // The reading, the hiding and a sentence on its way stop with the window.
    stopReading();
    Timer1->setEnabled(false);
    if (T_UpdatePage->enabled()) {
        T_UpdatePage->setEnabled(false);
        cursor::arrow();
    }
    main.SkriveSetn_Nivaa = Nivaa;
    ComboList = {}; // read again at the next opening (see readList)
    ExerciseWindow::FormClose();
}

void TFSkriveSetn::layOut()
{
    using kv::round;
    const QSize screen = this->screen();
    const double s = this->s();

    const int h1 = round(0.82 * screen.height());
    const int w1 = Nivaa == 0 ? round(0.82 * screen.height()) : round(0.75 * screen.width());
    placeP1(w1, h1);

    const int side = round(210 * s);
    Shape1->setGeometry((w1 - side) / 2, round(0.12 * (screen.height() - side)), side, side);

    const int w2 = round(0.98 * w1);
    P2->setGeometry((w1 - w2) / 2, round(0.62 * h1), w2, round(0.08 * h1));
    const QFont placeFont = arialFont(round((Nivaa == 0 ? 12 : 10) * s), true);
    const QFontMetrics metrics(placeFont);
    const int w = metrics.horizontalAdvance(QStringLiteral("Æ"));
    P2->setPlaceSize(QSize(Nivaa == 0 ? round(1.05 * w) : w, round(1.2 * metrics.height())), placeFont);

    const int signSize = round(0.12 * h1);
    for (AnswerSign *sign : {JA, NEI})
        sign->setGeometry((w1 - signSize) / 2, bottom(P2) + round(0.05 * h1), signSize, signSize);

    // Les and Neste sit as a pair just either side of the middle.
    layOutButtonRow();
    Les->move(w1 / 2 - Les->width() - round(0.005 * w1), h1 - Les->height() - round(0.02 * h1));
    Neste->move(Les->x() + Les->width() + round(0.01 * w1), Les->y());
}

bool TFSkriveSetn::fileOrder() const { return main.SkriveSetn_Rekkefolge != 0; }

void TFSkriveSetn::LoadList()
{
    const QString path
        = main.paths().list(Nivaa != 0 ? QStringLiteral("Setninger2.txt") : QStringLiteral("SkriveSetn.txt"));
    // Without the file, the other level's sentences must not stay under
    // this level's caption.
    const auto lines = readList(path);
    ComboList = lines.value_or(QStringList());
    if (lines && !content::holdsSentence(ComboList)) {
        main.messages().information(content::noSentenceMessage(path, content::SentenceWindow::Write));
        ComboList.clear();
    }
}

void TFSkriveSetn::NesteClick()
{
    if (Timer1->enabled() || T_UpdatePage->enabled()) { // the sentence is still being shown
        beep();
        return;
    }
    if (ComboList.isEmpty()) { // no file, or one without a sentence
        beep();
        return;
    }
    cursor::busy();
    stopReading();
    if (!m_started) {
        // The first sentence is the one chosen when the window opened.
        m_started = true;
        Les->setEnabled(true);
        Neste->setText(QStringLiteral("Neste"));
    } else if (fileOrder()) {
        PageIndx = PageIndx + 1 < ComboList.size() ? PageIndx + 1 : 0;
    } else {
        PageIndx = main.random(int(ComboList.size()));
    }
    Image1->hide();
    JA->hide();
    NEI->hide();
    m_sentence.reset();
    buildSentence(); // nothing to type onto while the next one is on its way
    T_UpdatePage->setEnabled(true);
    Neste->setFocus();
}

void TFSkriveSetn::T_UpdatePageTimer()
{
    T_UpdatePage->setEnabled(false);
    UpdatePage();
    if (hasSentence())
        Timer1->setEnabled(true);
    else
        cursor::arrow();
}

void TFSkriveSetn::UpdatePage()
{
    check_mode = false;
    JA->hide();
    NEI->hide();
    const bool capitals = main.StoreBokstaver == 1;
    QStringList tooLong;
    const auto accept = [&](const QString &line) {
        m_sentence = content::readSentence(line, content::SentenceWindow::Write);
        const content::SentenceFit fit = content::fit(*m_sentence, content::SentenceWindow::Write);
        if (fit == content::SentenceFit::TooLong)
            tooLong << (capitals ? content::inCase(m_sentence->text, true) : m_sentence->text);
        return fit == content::SentenceFit::Fits;
    };
    // Each line is tried once: a file of lines that do not fit leaves the
    // window empty instead of going round.
    const auto next = [](int index, int count) { return index + 1 < count ? index + 1 : 0; };
    if (!content::takeLine(ComboList, PageIndx, false, accept, next))
        m_sentence.reset();
    if (!tooLong.isEmpty())
        main.messages().information(content::tooLongMessage(tooLong));
    if (buildSentence())
        startReading();
}

bool TFSkriveSetn::buildSentence()
{
    stopReading();
    ThisLydList.clear();
    OppgText = m_sentence ? m_sentence->text : QString();
    FigFil = m_sentence ? main.paths().picture(m_sentence->picture) : QString();
    if (m_sentence)
        for (const QString &code : m_sentence->soundCodes)
            ThisLydList << main.paths().wordSound(code);
    RettSvar = main.StoreBokstaver == 1 ? content::inCase(OppgText, true) : OppgText;
    m_places.start(RettSvar);
    P2->setAnswerShown(true);
    showPicture();
    return hasSentence();
}

void TFSkriveSetn::showPicture()
{
    // A missing or unreadable picture leaves the frame empty: the sentence
    // can still be heard and written.
    Image1->hide();
    if (!hasSentence() || !Image1->load(FigFil))
        return;
    Image1->setGeometry(fitCentred(Image1->pictureSize(), Shape1->geometry(), kv::round(160 * s())));
    Image1->show();
}

void TFSkriveSetn::T_LeseTimer()
{
    int &k = T_Lese->Tag;
    // Every word is lit in turn; a word without a sound code in silence.
    const QList<content::Span> words = content::wordSpans(RettSvar);
    if (k >= words.size()) {
        stopReading();
        return;
    }
    if (k == 0)
        T_Lese->setInterval(1500);
    P2->setLit(words[k].first, words[k].last);
    if (k < ThisLydList.size())
        main.Play(ThisLydList.at(k));
    ++k;
}

void TFSkriveSetn::startReading()
{
    T_Lese->setInterval(100); // a new sentence is read a moment after it shows
    T_Lese->setEnabled(true);
}

void TFSkriveSetn::stopReading()
{
    T_Lese->setEnabled(false);
    T_Lese->Tag = 0;
    T_Lese->setInterval(10); // a later reading starts 10 ms after Les
    P2->clearLit();
}

void TFSkriveSetn::Timer1Timer()
{
    if (T_Lese->enabled())
        return; // the sentence is still being read
    Timer1->setEnabled(false);
    m_places.setCurrent(m_places.first());
    P2->setAnswerShown(false);
    cursor::arrow();
}

void TFSkriveSetn::LesClick()
{
    if (!Les->isEnabled() || !hasSentence()) {
        beep();
        return;
    }
    T_Lese->setEnabled(true);
    Neste->setFocus();
}

void TFSkriveSetn::FormKeyPress(QChar key)
{
    if (Timer1->enabled() || T_UpdatePage->enabled() || !hasSentence() || key == u'\r' || key == u'\n') {
        beep();
        return;
    }
    const int n = m_places.count();
    int place = m_places.current();
    if (key == u'\b') {
        if (check_mode) {
            beep();
            return;
        }
        const int before = m_places.previous(place < 0 ? n : place);
        m_places.setCurrent(before < 0 ? n : before);
        P2->refresh();
        return;
    }
    // The cursor steps over the blanks, so a blank is never the letter to
    // write: one typed out of habit between two words is let pass.
    if (key.isSpace())
        return;
    if (place < 0)
        place = n;
    const bool capital = main.StoreBokstaver == 1 || place == m_places.first();
    m_places.setCurrent(place);
    m_places.type(capital ? key.toUpper() : key.toLower());
    if (m_places.current() >= n)
        check_mode = true;
    if (check_mode)
        judge();
    P2->refresh();
}

void TFSkriveSetn::judge()
{
    const int firstWrong = m_places.judge();
    JA->setVisible(firstWrong < 0);
    NEI->setVisible(firstWrong >= 0);
    m_places.setCurrent(firstWrong);
}

void TFSkriveSetn::Label1Click(int place)
{
    if (!hasSentence())
        return;
    m_places.setCurrent(place);
    P2->refresh();
}

bool TFSkriveSetn::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Space) {
        // Consumed so that it never presses the focused button; the blank
        // is still written (not with Ctrl).
        if (!ctrl)
            FormKeyPress(u' ');
        return true;
    }
    if (ctrl)
        return key == Qt::Key_Escape || commonKeys(event); // Ctrl+Esc does nothing here
    if (key == Qt::Key_Backspace) {
        FormKeyPress(u'\b');
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return false; // the focused button's
    if (commonKeys(event))
        return true;
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    for (QChar c : text)
        FormKeyPress(c);
    return true;
}

void TFSkriveSetn::EndreClick()
{
    RG1->setItemIndex(main.StoreBokstaver == 1 ? 0 : 1);
    Rekkefolge->setItemIndex(fileOrder() ? 1 : 0);
    rbNivaa->setItemIndex(Nivaa);
    ExerciseWindow::EndreClick();
}

void TFSkriveSetn::LukkEndreClick()
{
    if (rbNivaa->itemIndex() == Nivaa) {
        ExerciseWindow::LukkEndreClick();
        return;
    }
    // Closing stores the level; showing reads it and loads its file.
    P_Endre->hide();
    Nivaa = rbNivaa->itemIndex();
    restart();
}

void TFSkriveSetn::RG1Click(int index)
{
    main.StoreBokstaver = index == 0 ? 1 : 0;
    if (!hasSentence())
        return; // the next sentence is built in the new case
    // The same sentence again in the new case: shown, read aloud, and hidden
    // once read, as a new sentence is.
    Timer1->setEnabled(false);
    check_mode = false;
    JA->hide();
    NEI->hide();
    buildSentence();
    startReading();
    Timer1->setEnabled(true);
}

void TFSkriveSetn::RekkefolgeClick(int index) { main.SkriveSetn_Rekkefolge = index; }
