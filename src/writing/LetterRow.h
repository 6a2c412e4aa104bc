#pragma once

#include "shell/Widgets.h"
#include "writing/LetterPlaces.h"

#include <QColor>
#include <QList>

class QLabel;

namespace writing {

// How one place is drawn.
struct PlaceLook {
    QString text;
    QColor textColour;
    QColor background;
    bool operator==(const PlaceLook &) const = default;
};

// The look of `place`, from the row's flags alone:
// - answer shown: the answer's letter, black;
// - unwritten: "?", gray; written or judged right: the letter, blue;
//   judged wrong: the letter (or "?"), red;
// - a gap: no text;
// - background: lime while the place is `lit` (a word being read), else
//   blue for the current place (its text white, a wrong letter staying red),
//   else white.
PlaceLook placeLook(const LetterPlaces &places, int place, bool answerShown, bool lit);

// The white panel that shows a LetterPlaces row: one bold label per place,
// side by side without gaps and the row centred, at most `capacity` places
// (an answer longer than that shows its first `capacity` places; a window
// refuses such an answer before it gets here). Places that would run off the
// row are narrowed to share its width. The row draws what the model
// holds whenever refresh() is called; it never keeps state of its own beyond
// the two display flags (answer shown, lit places).
class LetterRow : public Panel {
    Q_OBJECT
public:
    LetterRow(const LetterPlaces &places, int capacity, QWidget *parent);

    int capacity() const { return int(m_labels.size()); }
    // Every place this size and font, centred vertically in the row. Call
    // after the row itself has its size.
    void setPlaceSize(QSize size, const QFont &font);

    // Shows the answer's letters instead of what was written.
    void setAnswerShown(bool shown);
    bool answerShown() const { return m_answerShown; }
    // Lights places first … last (a word being read); an empty range (last <
    // first) lights none.
    void setLit(int first, int last);
    void clearLit() { setLit(0, -1); }
    // Hides every place until the next refresh (a new answer on its way).
    void hidePlaces();
    // Lays out and draws the model's places.
    void refresh();

    QLabel *place(int k) const { return m_labels.at(k); }

signals:
    // The pupil clicked a shown place.
    void clicked(int place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LetterPlaces &m_places;
    QList<QLabel *> m_labels;
    int m_placeWidth = 0;
    bool m_answerShown = false;
    int m_litFirst = 0, m_litLast = -1;
};

} // namespace writing
