#pragma once

#include "numbers/Sums.h"

#include <QGroupBox>

#include <optional>

class QComboBox;

// "Tallene:" in the arithmetic windows' settings panels: the largest number,
// picked from the list or typed. Only digits can be typed; whether the
// number is allowed is the one check of the sums.
class LargestBox : public QGroupBox {
    Q_OBJECT
public:
    LargestBox(const QStringList &items, sums::Range range, QWidget *parent);

    QComboBox *cbNumberMax;

    void setNumber(int number);
    // The number the box holds, if it is allowed.
    std::optional<int> number() const;
    // Takes the number typed or picked into `largest` when it is allowed;
    // otherwise shows `largest` again and returns false (the window beeps).
    bool take(int &largest);

signals:
    // An item was picked or Enter pressed in the box.
    void chosen();

private:
    const sums::Range m_range;
};
