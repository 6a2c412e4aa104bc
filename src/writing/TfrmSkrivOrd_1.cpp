/*
 * A word-writing window built on WordListWindow: Neste takes the next word from the chosen list,
 * hides the letter places, and opens the row after T_Delay fires. The pupil first types the whole
 * word into the places, which is then judged at once. After that, each letter is written into a
 * place and judged on its own, and the wrong places are corrected in turn until the yes sign
 * shows. A grey label holding the right word stays hidden until too many wrong letters have been
 * made. The chosen list and the letter case are set in the settings panel and stored in main.
 */
#include "writing/TfrmSkrivOrd_1.h"

#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "writing/LetterRow.h"

TfrmSkrivOrd_1::TfrmSkrivOrd_1(TFMain &main) : WordListWindow(main, 21, QColor(255, 251, 240), 30)
{
    lbRettOrd = new QLabel(P1);
    QFont font = arialFont(12, true);
    // A fixed 60-pixel size replaces the point size from arialFont, so this label does not scale
    // with the screen.
    font.setPixelSize(60);
    lbRettOrd->setFont(font);
    setLabelColours(lbRettOrd, QColor(128, 128, 128));
    lbRettOrd->hide();

    AnswerSign::addPair(JA, NEI, P1);

    QStringList lists;
    for (const writing::WordListChoice &choice : writing::skrivOrdLists())
        lists << choice.text;
    VelgOrdListe = new RadioGroup(QStringLiteral("Velg ordliste"), lists, P_Endre);
    TxtCase = new RadioGroup(QStringLiteral("Bokstaver:"), {QStringLiteral("store"), QStringLiteral("små")}, P_Endre);
    addSetting(VelgOrdListe);
    addSetting(TxtCase);
    connect(VelgOrdListe, &RadioGroup::clicked, this, &TfrmSkrivOrd_1::VelgOrdListeClick);
    connect(TxtCase, &RadioGroup::clicked, this, &TfrmSkrivOrd_1::TxtCaseClick);

    connect(T_Delay, &QTimer::timeout, this, &TfrmSkrivOrd_1::T_DelayTimer);
}

void TfrmSkrivOrd_1::FormShow()
{
    ExerciseWindow::FormShow();
    layOut();
    m_places.start({});
    P2->refresh();
    lbRettOrd->hide();
    JA->hide();
    NEI->hide();
    Neste->setText(QStringLiteral("Start"));
    Neste->setEnabled(true);
    Les->setEnabled(false);
    FirstTime = true;

    const int chosen = main.SkrOrd1_OrdListeIndx1;
    // A negative result means no list was opened, so the caption then names no list.
    if (openList(writing::skrivOrdLists(), chosen, QStringLiteral("Fil for valgt ordliste ikke funnet !")) < 0) {
        setWindowTitle(QStringLiteral("Kvistum 11 - Skriv ord"));
        return;
    }
    // A chosen list missing today is still the teacher's choice: the first
    // list stands in for this opening (the message said so), while the
    // choice, the caption and the saved setting keep the chosen one.
    VelgOrdListe->setItemIndex(chosen);
    setWindowTitle(QStringLiteral("Kvistum 11 - Skriv ord: ") + writing::skrivOrdLists().at(chosen).text);
    Neste->setFocus();
}

void TfrmSkrivOrd_1::layOut()
{
    using kv::round;
    const writing::WordListLayout l = layOutWordRow();
    const QSize picture = writing::skrivOrdPictureSize(screen());
    Image1->setGeometry(writing::wordListPicture(l.P1.size(), picture));
    Image1->setPixmap(pencilPicture(picture)); // drawn at the size it is shown
    for (AnswerSign *sign : {JA, NEI})
        sign->setGeometry((l.P1.width() - l.signSize) / 2, l.signTop, l.signSize, l.signSize);
    lbRettOrd->adjustSize();
}

void TfrmSkrivOrd_1::NesteClick()
{
    // Ignored without the beep that a missing list gets.
    if (pending())
        return;
    if (!hasWords()) {
        beep(); // no list to give words
        return;
    }
    Neste->setEnabled(false);
    cursor::busy();
    lbRettOrd->hide();
    BadTries = 0;
    // The first press also turns the button's "Start" into "Neste" and enables Les.
    if (Neste->text() == QStringLiteral("Start")) {
        Neste->setText(QStringLiteral("Neste"));
        Les->setEnabled(true);
    }
    JA->hide();
    NEI->hide();
    P2->hidePlaces();
    UpdatePage();
    // Set after UpdatePage so that it holds the new word, padded with a blank on each side.
    lbRettOrd->setText(u' ' + m_places.answer() + u' ');
    centreRightWord();
    // The new word starts in the first pass, where letters are typed straight through.
    FirstTime = true;
    T_Delay->setEnabled(true);
}

void TfrmSkrivOrd_1::centreRightWord()
{
    lbRettOrd->adjustSize();
    // adjustSize comes first so that the centring uses the new text's width; the label sits two of
    // its own heights above the row.
    lbRettOrd->move((P1->width() - lbRettOrd->width()) / 2, P2->y() - 2 * lbRettOrd->height());
}

void TfrmSkrivOrd_1::T_DelayTimer()
{
    T_Delay->setEnabled(false);
    openRow();
}

void TfrmSkrivOrd_1::typed(QChar c)
{
    if (m_places.current() < 0)
        return; // no place current: typing waits for one
    // A cursor that has gone past the last place wraps back to the first place.
    if (m_places.current() >= m_places.count())
        m_places.setCurrent(m_places.first());
    // First pass: letters fill the places in order, and the word is judged only once the last
    // place is filled.
    if (FirstTime) {
        m_places.type(c);
        if (m_places.current() >= m_places.count())
            judgeWord();
        return;
    }
    // A negative place means nothing was written, so nothing is judged.
    const int place = m_places.write(c);
    if (place < 0)
        return;
    m_places.judge(place);
    // BadTries is reset by Neste; with the prefix increment, the third wrong letter (3 > 2) shows
    // the right word.
    if (m_places.state(place) == writing::PlaceState::Wrong && ++BadTries > 2)
        lbRettOrd->show();
    judgeWord();
}

void TfrmSkrivOrd_1::judgeWord()
{
    // Cleared so that every later letter takes the per-letter path.
    FirstTime = false;
    const int firstWrong = m_places.judge();
    JA->setVisible(firstWrong < 0);
    NEI->setVisible(firstWrong >= 0);
    if (firstWrong >= 0)
        m_places.setCurrent(firstWrong);
}

void TfrmSkrivOrd_1::moveBack()
{
    if (m_places.count() == 0)
        return;
    const int current = m_places.current();
    if (current >= 0 && current < m_places.count())
        m_places.setCurrent(m_places.previous(current)); // from the first place: none current
    else
        m_places.setCurrent(m_places.previous(m_places.count())); // the last place
}

void TfrmSkrivOrd_1::EndreClick()
{
    // A nonzero StoreBokstaver selects item 0, "store".
    TxtCase->setItemIndex(main.StoreBokstaver != 0 ? 0 : 1);
    VelgOrdListe->setItemIndex(main.SkrOrd1_OrdListeIndx1);
    ExerciseWindow::EndreClick();
}

void TfrmSkrivOrd_1::VelgOrdListeClick() { P1->setEnabled(true); }

void TfrmSkrivOrd_1::LukkEndreClick() { closeListSettings(VelgOrdListe->itemIndex(), main.SkrOrd1_OrdListeIndx1); }

void TfrmSkrivOrd_1::TxtCaseClick()
{
    main.StoreBokstaver = TxtCase->itemIndex() == 0 ? 1 : 0;
    applyCase();
    // Set again so that the shown right word follows the new case.
    lbRettOrd->setText(u' ' + m_places.answer() + u' ');
    centreRightWord();
}
