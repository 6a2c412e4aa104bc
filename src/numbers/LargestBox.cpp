/*
 * Builds the editable "maks:" box: a combo box whose text is limited to digits, read through
 * sums::largest, and emitting chosen on a pick or on Enter.
 */
#include "numbers/LargestBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

LargestBox::LargestBox(const QStringList &items, sums::Range range, QWidget *parent)
    : QGroupBox(QStringLiteral("Tallene:"), parent), m_range(range)
{
    auto *row = new QHBoxLayout(this);
    row->addWidget(new QLabel(QStringLiteral("maks:"), this));
    cbNumberMax = new QComboBox(this);
    cbNumberMax->setEditable(true);
    // NoInsert keeps a typed number from being added to the list of items.
    cbNumberMax->setInsertPolicy(QComboBox::NoInsert);
    cbNumberMax->addItems(items);
    // The validator allows as many digits as range.max has: for 100, up to three, so "999" can
    // still be typed and is left to sums::largest.
    const int digits = static_cast<int>(QString::number(range.max).size());
    cbNumberMax->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), cbNumberMax));
    row->addWidget(cbNumberMax);
    connect(cbNumberMax, &QComboBox::activated, this, &LargestBox::chosen);
    // A pick and Enter both emit chosen, so the window reads the box the same way either way.
    connect(cbNumberMax->lineEdit(), &QLineEdit::returnPressed, this, &LargestBox::chosen);
}

void LargestBox::setNumber(int number) { cbNumberMax->setEditText(QString::number(number)); }

std::optional<int> LargestBox::number() const { return sums::largest(cbNumberMax->currentText(), m_range); }

bool LargestBox::take(int &largest)
{
    if (const auto typed = number()) {
        largest = *typed;
        return true;
    }
    // On a number that is not allowed, the box shows the old `largest` again, which stays
    // unchanged.
    setNumber(largest);
    return false;
}
