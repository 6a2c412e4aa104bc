/*
 * Builds one panel per caption, tagged with its index, and re-emits each panel's click as
 * clicked(index). layOut sizes the panels as squares, and setChosen marks the one whose tag
 * matches the index.
 */
#include "numbers/OperatorButtons.h"

#include "shell/CaptionPanel.h"
#include "platform/Rounding.h"

namespace {
const QColor kLime(0, 255, 0);
}

OperatorButtons::OperatorButtons(const QStringList &captions, QWidget *parent) : Panel(parent)
{
    setFrameShape(QFrame::NoFrame);
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new CaptionPanel(this, palette().color(QPalette::Button));
        button->Tag = i;
        button->setCaption(captions[i]);
        button->setTextColour(Qt::black);
        connect(button, &Panel::clicked, this, [this, i] { emit clicked(i); });
        OP.append(button);
    }
}

void OperatorButtons::layOut(int width, double s)
{
    // Two to a row, so that four still leave room for a large sign.
    const int n = static_cast<int>(OP.size());
    const int size = width / 2;
    // Rows are rounded up, so five buttons make three rows and the last row holds one square.
    resize(2 * size, (n + 1) / 2 * size);
    for (int i = 0; i < n; ++i) {
        OP[i]->setGeometry(i % 2 * size, i / 2 * size, size, size);
        OP[i]->setFont(arialFont(kv::round(16 * s), true));
    }
}

void OperatorButtons::setChosen(int index)
{
    m_chosen = index;
    for (CaptionPanel *button : OP) {
        // An index that matches no tag, such as the starting −1, leaves every button raised in the
        // button colour.
        const bool chosen = button->Tag == index;
        button->setRaised(!chosen);
        button->setColour(chosen ? kLime : palette().color(QPalette::Button));
    }
}
