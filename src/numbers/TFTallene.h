#pragma once

#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

class CaptionPanel;
class QLabel;

// The numbers 0 to 15: the number in large digits and as many yellow dots
// in rows of five. The pupil steps through the numbers, types a digit to
// go to it, hears the number, and prints its sheet or all sixteen. No
// settings, no score.
class TFTallene : public ExerciseWindow, public SheetSource {
    Q_OBJECT
public:
    explicit TFTallene(TFMain &main);

    static constexpr int Largest = 15;

    CaptionPanel *P3;  // the number; a click speaks it
    Panel *P2;         // holds the dots
    QLabel *Bullets;   // the dot picture, drawn anew for every number
    QPushButton *Backwd;
    QPushButton *Forewd;

    int Tallet = 1; // the number shown, 0 … 15

    void ForewdClick();
    void BackwdClick();
    void LesClick() override;
    void P3Click();
    void FormKeyPress(QChar key);
    bool FormKeyDown(QKeyEvent *event) override;
    void NesteClick() override { ForewdClick(); }
    void ForrigeClick() override { BackwdClick(); }

    // The sheets: one per number, "Tallet 7" and so on.
    int sheetCount() const override { return Largest + 1; }
    int currentSheet() const override { return Tallet; }
    QString sheetName(int sheet) const override;
    void paintSheet(QPainter &painter, QSize page, int sheet) override;
    void showSheet(int sheet) override { showNumber(sheet); }

protected:
    void FormShow() override;

private:
    void layOut();
    void showNumber(int n);
    void UpdateBullets(int N);
};
