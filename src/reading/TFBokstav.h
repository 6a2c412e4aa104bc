#pragma once

#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

#include <QStringList>

#include <array>

class CaptionPanel;
class FrameShape;
class PictureBox;
class QLabel;
class RadioGroup;
class Timer;
namespace reading { struct LetterPage; }

// The alphabet page by page: a letter, a picture of a thing whose name
// begins with it, and that name. The pages come from "LeseBokst.txt", one
// line a page (letter;word;picture;sound code), read once when the window
// is made; page k is the k-th letter of A–Z without Q, then Æ, Ø, Å.
class TFBokstav : public ExerciseWindow, public SheetSource {
    Q_OBJECT
public:
    explicit TFBokstav(TFMain &main);

    static constexpr int Letters = 28;

    // On P1.
    FrameShape *Shape1;   // the square around the letter
    QLabel *Label1;       // the letter; a click sounds it
    PictureBox *Image1;   // a click sounds the word
    QLabel *Label2;       // the word; a click sounds it
    // Beside P1: the letter row, two columns of 14; ABC[k] is ABC01 + k and
    // opens page k.
    Panel *ABC;
    std::array<CaptionPanel *, Letters> ABCButton{};

    // In P_Endre.
    RadioGroup *XCase;           // "store", "små"
    RadioGroup *Uttale;          // "bokstavering", "lydering"
    RadioGroup *VisBokstavrekke; // "ja", "nei"
    RadioGroup *Farger;          // all red, or consonants blue and vowels red

    Timer *T_UpdatePage; // a page asked for is shown 20 ms later

    int PageIndx = 0;
    int pageCount() const { return int(TxtList.size()); }

    void NesteClick() override;
    void ForrigeClick() override;
    void LesClick() override;
    void Label1Click() { LesClick(); }
    void Label2Click();
    void Image1Click() { Label2Click(); }
    void ABC01MouseDown(int tag);
    void ABC01MouseUp(int tag);
    void FormKeyPress(QChar key);
    bool FormKeyDown(QKeyEvent *event) override;
    void T_UpdatePageTimer();
    void EndreClick() override;
    void LukkEndreClick() override;
    void XCaseClick(int index);
    void UttaleClick(int index);
    void VisBokstavrekkeClick(int index);
    void FargerClick(int index);

    // The sheet of page `page` as it prints: the letter and word in the
    // window's case and colours, the picture as fitted on screen.
    reading::LetterPage sheet(int page) const;
    // The sheets: one per page, "Bokstav A" and so on.
    int sheetCount() const override { return pageCount(); }
    int currentSheet() const override { return PageIndx; }
    QString sheetName(int sheet) const override;
    void paintSheet(QPainter &painter, QSize page, int sheet) override;
    void showSheet(int sheet) override;

    void SkrivClick() override;
    // A click on the print frame's title line prints the page on screen at
    // once, one copy whatever the frame shows; it beeps while a sheet is
    // still on its way.
    void Utskrift1Label2Click();

protected:
    void FormShow() override;
    void FormClose() override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildControls();
    void buildSettingsPanel();
    void layOut();
    void UpdatePage();
    void fitPicture();
    void colourLetter();
    // Asks for a page: the picture goes and the page follows 20 ms later.
    void requestPage(int page);
    // Typed characters belong to the settings panel while it is open.
    bool panelOpen() const;
    bool hasPages() const { return !TxtList.isEmpty(); }

    QStringList ComboList;
    QStringList TxtList;
    QStringList TxtList2;
    QStringList FigList; // picture names as the list gives them
    QStringList LydList;
};
