/*
 * A word-list test window built on WordListWindow. FormShow opens the chosen list, empties the
 * places and resets the score. Each Neste press after the first counts the word left in m_places
 * as right or wrong and shows the score. It then has UpdatePage build the next word and starts
 * T_Delay; when T_Delay fires, openRow is called. Typed letters and moving back work on the shared
 * m_places cursor. The settings controls write straight into TFMain fields, which NesteClick reads
 * for the next word.
 */
#include "writing/TFOrdtest.h"

#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "writing/LetterRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The word-showing times of "Vis ord", in the order of the "sek." items.
constexpr int Delays[] = {2000, 4000, 8000};
// Without "Vis ord" the word is only heard; typing opens after this.
constexpr int HearingDelay = 3000;

} // namespace

const score::Style TFOrdtest::ScoreStyle = {
    QStringLiteral("Score: 0"), QStringLiteral("Ant. oppgaver: 0"),
    QStringLiteral("Score: "),  QStringLiteral(" (ant.)"),
    QStringLiteral("Score: "),  QStringLiteral(" %"),
    QStringLiteral("Ant. oppgaver: "), score::Style::Division::Truncate, 4,
};

TFOrdtest::TFOrdtest(TFMain &main) : WordListWindow(main, 23, QColor(255, 255, 128), HearingDelay)
{
    Image1->setPixmap(pencilPicture(QSize(84, 140))); // the picture's own size, whatever the screen
    buildScore();
    buildSettings();
    connect(T_Delay, &QTimer::timeout, this, &TFOrdtest::T_DelayTimer);
}

void TFOrdtest::buildScore()
{
    Score = new Panel(this, palette().color(QPalette::Button));
    auto *outer = new QVBoxLayout(Score);
    outer->setContentsMargins(4, 4, 4, 4);
    ScoreBox = new QGroupBox(Score);
    outer->addWidget(ScoreBox);
    auto *inner = new QVBoxLayout(ScoreBox);
    Score_Pct = new QLabel(ScoreBox);
    Score_AntOppg = new QLabel(ScoreBox);
    setLabelColours(Score_Pct, Qt::blue);
    setLabelColours(Score_AntOppg, QColor(128, 128, 128));
    Score_P1 = new Panel(ScoreBox, Qt::white);
    Score_P1->setRaised(false);
    Score_Bar = new QWidget(Score_P1);
    setBackground(Score_Bar, Qt::blue);
    inner->addWidget(Score_Pct);
    inner->addWidget(Score_P1);
    inner->addWidget(Score_AntOppg);
}

void TFOrdtest::buildSettings()
{
    auto *lists = new QWidget(P_Endre);
    auto *row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Ordliste:"), lists));
    VelgOrdListe = new QComboBox(lists);
    for (const writing::WordListChoice &choice : writing::ordtestLists())
        VelgOrdListe->addItem(choice.text);
    row->addWidget(VelgOrdListe);
    TxtCase = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    VisOrd = new QCheckBox(QStringLiteral("Vis ord :"), P_Endre);
    HvorLenge = new RadioGroup(QString(), {QStringLiteral("2 sek."), QStringLiteral("4 sek."), QStringLiteral("8 sek.")},
                               P_Endre);
    for (QWidget *control : {lists, static_cast<QWidget *>(TxtCase), static_cast<QWidget *>(VisOrd),
                             static_cast<QWidget *>(HvorLenge)})
        addSetting(control);

    connect(VelgOrdListe, &QComboBox::activated, this, &TFOrdtest::VelgOrdListeChange);
    connect(TxtCase, &RadioGroup::clicked, this, &TFOrdtest::TxtCaseClick);
    connect(VisOrd, &QCheckBox::clicked, this, &TFOrdtest::VisOrdClick);
    connect(HvorLenge, &RadioGroup::clicked, this, &TFOrdtest::HvorLengeClick);
}

void TFOrdtest::FormShow()
{
    ExerciseWindow::FormShow();
    layOut();
    // An empty answer gives count() 0, so typed() and moveBack() do nothing until a word arrives.
    m_places.start({});
    P2->refresh();
    N_score.reset();
    Neste->setText(QStringLiteral("Start"));
    Neste->setEnabled(true);
    Les->setEnabled(false);
    showScore(score::start(ScoreStyle));

    const int inUse = openList(writing::ordtestLists(), main.Ordtest_OrdListeIndx,
                               QStringLiteral("Finner ikke fil for valgt ordliste !"));
    // A negative result means no list was opened: the title names no list and Neste does not take
    // the focus.
    if (inUse < 0) {
        setWindowTitle(QStringLiteral("Kvistum 11 - Ordtest"));
        return;
    }
    // The caption and the choice name the list really in use, so closing the
    // panel later does not take the fallback for a new choice.
    main.Ordtest_OrdListeIndx = inUse;
    VelgOrdListe->setCurrentIndex(inUse);
    FileLabel = writing::ordtestLists().at(inUse).text;
    setWindowTitle(QStringLiteral("Kvistum 11 - Ordtest: ") + FileLabel);
    Neste->setFocus();
}

void TFOrdtest::layOut()
{
    using kv::round;
    const writing::WordListLayout l = layOutWordRow();
    Image1->setGeometry(writing::wordListPicture(l.P1.size(), Image1->pixmap().deviceIndependentSize().toSize()));

    const double s = this->s();
    // Beside P1, never under it: on a 5:4 screen the panel is wide for the room left.
    Score->resize(std::min(round(190 * s), P1->x() - Lukk->x()), round(110 * s));
    Score->layout()->activate();
    Score->move(Lukk->x(), screen().height() - Score->height() - 50);
    const QFont font = arialFont(round(10 * s), true);
    Score_Pct->setFont(font);
    Score_AntOppg->setFont(font);
    Score_P1->setMinimumHeight(round(18 * s));
    // The second activation lays the box out again for its new fonts and minimum height, so
    // Score_P1's size is current when showScore draws the bar.
    Score->layout()->activate();
}

// 2000, 4000 or 8000 ms with "Vis ord" on; otherwise HearingDelay, 3000 ms.
int TFOrdtest::delay() const { return main.Ordtest_VisOrd == 1 ? main.Ordtest_Delay : HearingDelay; }

void TFOrdtest::showScore(const score::Shown &shown)
{
    Score_Pct->setText(shown.score);
    Score_AntOppg->setText(shown.tasks);
    // The bar sits 2 pixels inside the panel's edge; its height is held at 0 when the panel is
    // less than 4 pixels tall.
    Score_Bar->setGeometry(2, 2, shown.barWidth, std::max(Score_P1->height() - 4, 0));
}

void TFOrdtest::NesteClick()
{
    if (pending())
        return;
    if (!hasWords()) {
        beep(); // no list to give words
        return;
    }
    Neste->setEnabled(false);
    cursor::busy();
    // The button's text serves as the state. The first press only switches to "Neste", enables Les
    // and resets the count; every later press counts the word being handed in.
    if (Neste->text() == QStringLiteral("Start")) {
        Neste->setText(QStringLiteral("Neste"));
        Les->setEnabled(true);
        N_score.reset();
    } else {
        N_score.count(m_places.allRight());
    }
    // The score is drawn with the bar scaled to Score_P1's current width, before the next word is
    // built.
    showScore(N_score.shown(ScoreStyle, Score_P1->width()));

    P2->hidePlaces();
    P2->setAnswerShown(main.Ordtest_VisOrd == 1);
    UpdatePage();
    // The settings panel's choices take effect here, never on a word already
    // on its way (a running timer given a new interval would start again).
    T_Delay->setInterval(delay());
    T_Delay->setEnabled(true);
}

void TFOrdtest::T_DelayTimer()
{
    // Disabling the timer makes each word's delay fire once.
    T_Delay->setEnabled(false);
    openRow();
}

void TFOrdtest::typed(QChar c)
{
    if (m_places.count() == 0)
        return;
    // A cursor at −1 or past the last place is moved to the first place, so typing goes round.
    // Example with answer "ku": typing 'k' then 'u' leaves the cursor at 2, and the next letter
    // overwrites place 0.
    if (m_places.current() < 0 || m_places.current() >= m_places.count())
        m_places.setCurrent(m_places.first());
    m_places.type(c);
}

void TFOrdtest::moveBack()
{
    if (m_places.count() == 0)
        return;
    const int back = m_places.previous(m_places.current());
    // Below the first place it wraps to the last.
    m_places.setCurrent(back >= 0 ? back : m_places.previous(m_places.count()));
}

void TFOrdtest::EndreClick()
{
    TxtCase->setItemIndex(main.StoreBokstaver != 0 ? 0 : 1);
    VisOrd->setChecked(main.Ordtest_VisOrd == 1);
    HvorLenge->setEnabled(main.Ordtest_VisOrd == 1);
    // Any delay other than 2000 or 4000 selects the "8 sek." item.
    HvorLenge->setItemIndex(main.Ordtest_Delay == 2000 ? 0 : main.Ordtest_Delay == 4000 ? 1 : 2);
    VelgOrdListe->setCurrentIndex(main.Ordtest_OrdListeIndx);
    ExerciseWindow::EndreClick();
}

void TFOrdtest::VelgOrdListeChange() { P1->setEnabled(true); }

void TFOrdtest::LukkEndreClick() { closeListSettings(VelgOrdListe->currentIndex(), main.Ordtest_OrdListeIndx); }

void TFOrdtest::TxtCaseClick()
{
    // Item 0, "store", stores 1; item 1 stores 0.
    main.StoreBokstaver = TxtCase->itemIndex() == 0 ? 1 : 0;
    applyCase();
}

void TFOrdtest::VisOrdClick()
{
    main.Ordtest_VisOrd = VisOrd->isChecked() ? 1 : 0;
    // The time choices only matter while "Vis ord" is on, so they are enabled with it.
    HvorLenge->setEnabled(VisOrd->isChecked());
}

void TFOrdtest::HvorLengeClick()
{
    // Items 0, 1 and 2 map to 2000, 4000 and 8000 ms through Delays.
    main.Ordtest_Delay = Delays[HvorLenge->itemIndex()];
}
