#pragma once

#include <QWidget>

// The "yes" or "no" sign shown after an answer: a green disc with a white
// tick, or a red disc with a white cross, drawn to fill the widget.
class AnswerSign : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Yes, No };
    AnswerSign(Kind kind, QWidget *parent = nullptr);
    // A window's pair of signs in `parent`, hidden until an answer is judged.
    static void addPair(AnswerSign *&yes, AnswerSign *&no, QWidget *parent);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Kind m_kind;
};
