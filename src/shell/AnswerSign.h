#pragma once

#include <QWidget>

// The "yes" or "no" sign shown after an answer: a green disc with a white
// tick, or a red disc with a white cross, drawn to fill the widget.
class AnswerSign : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Yes, No };
    AnswerSign(Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Kind m_kind;
};
