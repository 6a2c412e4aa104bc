#pragma once

#include "shell/Widgets.h"

#include <QList>

class CaptionPanel;

// The operator choice of the arithmetic windows: raised panels two to a row
// in the button column, the chosen one lime and lowered.
class OperatorButtons : public Panel {
    Q_OBJECT
public:
    OperatorButtons(const QStringList &captions, QWidget *parent);

    // Places the buttons in a box `width` wide for the layout scale s.
    void layOut(int width, double s);
    // Shows `index` as the chosen operator (no signal).
    void setChosen(int index);
    int chosen() const { return m_chosen; }

    QList<CaptionPanel *> OP; // OP[0] is OP1

signals:
    void clicked(int index);

private:
    int m_chosen = -1;
};
