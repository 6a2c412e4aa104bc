#pragma once

#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

#include <QList>

#include <array>

class CaptionPanel;
class RadioGroup;
namespace reading { struct BoardCell; }

// A board of letter buttons, A–Z and Æ, Ø, Å: a click or the typed letter
// marks a button green and sounds its letter. There is nothing to answer.
class TFTavle : public ExerciseWindow, public SheetSource {
    Q_OBJECT
public:
    explicit TFTavle(TFMain &main);

    static constexpr int Letters = 29;

    // On P1, in board order: ABC[k] is ABC01 + k.
    std::array<CaptionPanel *, Letters> ABC{};

    // In P_Endre.
    RadioGroup *RG1;    // "store", "små"
    RadioGroup *Uttale; // "bokstavering", "lydering"
    RadioGroup *Farger; // all red, or consonants blue and vowels red

    bool isMarked(int k) const { return m_marked[size_t(k)]; }
    // The button marked, -1 with none.
    int marked() const;

    void ABC01MouseDown(int k);
    void ABC01MouseUp(int k);
    void FormKeyPress(QChar key);
    bool FormKeyDown(QKeyEvent *event) override;
    void EndreClick() override;
    void RG1Click(int index);
    void UttaleClick(int index);
    void FargerClick(int index);

    // The board as it prints: captions in their case and colours, no marks.
    QList<reading::BoardCell> sheet() const;
    // One sheet, landscape.
    QString sheetName(int) const override { return QStringLiteral("Bokstavtavle"); }
    QPageLayout::Orientation sheetOrientation() const override { return QPageLayout::Landscape; }
    void paintSheet(QPainter &painter, QSize page, int sheet) override;

protected:
    void FormShow() override;

private:
    void layOut();
    void setMarked(int k, bool marked);
    void setCaptions(bool upper);
    void colourCaptions();
    void playLetter(int k);
    // Typed characters belong to the settings panel while it is open.
    bool panelOpen() const;

    std::array<bool, Letters> m_marked{};
};
