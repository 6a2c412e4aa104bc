#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QKeyEvent;
class Panel;
class HelpWindow;
class TFMain;
class TUtskrift;
class SheetSource;

// The frame every exercise window shares: the button column (Lukk, Endre,
// Skriv, Hjelp), the exercise panel P1 with its bottom row (Forrige, Les,
// Neste), the settings panel P_Endre, the keys common to all tasks and the
// screen-proportional layout. A window adds its own controls to P1 and
// P_Endre and overrides the handlers its task gives meaning to.
class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow(TFMain &main, int tag);

    int tag() const { return m_tag; }
    int theme() const;
    int taskIndex() const;

    // Shows the window over the whole screen; FormShow builds the exercise.
    void open();
    // Closes the window and shows it again, so that FormShow starts the
    // exercise from the beginning (a new level or list).
    void restart();

    // The frame's controls. Skriv, Les, Neste and Forrige exist only in the
    // windows that have them.
    QPushButton *Lukk;
    QPushButton *Endre;
    QPushButton *Skriv = nullptr;
    QPushButton *Hjelp;
    Panel *P1;
    Panel *P_Endre;
    QPushButton *LukkEndre;
    QPushButton *Les = nullptr;
    QPushButton *Neste = nullptr;
    QPushButton *Forrige = nullptr;
    TUtskrift *Utskrift1 = nullptr; // the print frame, in printing windows

    virtual void LukkClick();
    virtual void EndreClick();
    virtual void LukkEndreClick();
    virtual void HjelpClick();
    // Opens the print frame on "Denne siden" with the focus on its OK;
    // beeps while "Alle sidene" is printing.
    virtual void SkrivClick();
    // The frame's OK: its own step, then "Denne siden" or "Alle sidene".
    virtual void Utskrift1OKClick();
    virtual void Utskrift1AvbrytClick();
    virtual void Utskrift1PrinterSelectClick();
    virtual void LesClick() {}
    virtual void NesteClick() {}
    virtual void ForrigeClick() {}
    // Closes this window and lets the main menu open the next task.
    void NesteSideClick();
    // The window's key map; returns true when the key is consumed.
    virtual bool FormKeyDown(QKeyEvent *event);

protected:
    // Lays the frame out (P1 centred, 0.82 of the screen high) and sets the
    // arrow cursor; a window that overrides it calls it first, then lays out
    // and starts its own exercise.
    virtual void FormShow();
    // Writes the window's own settings back to the main window; the frame
    // part closes the theme's help window.
    virtual void FormClose();

    // Adds the bottom row buttons the window has, in P1.
    void addReadButtons(bool forrige, bool les, bool neste,
                        const QString &nesteCaption = QStringLiteral("Neste"));
    void addPrintButton();
    // Makes the window a printing one: the Skriv button and the print frame
    // Utskrift1 over `sheets` (usually the window itself).
    void addPrintFrame(SheetSource &sheets);
    // True while "Alle sidene" prints: the window then refuses paging.
    bool printingAll() const;
    // While "Alle sidene" prints, what would change the page is refused
    // with a beep: true when it was.
    bool refusedWhilePrinting();
    // Adds a control to the settings panel, below those added before and
    // above its LukkEndre.
    void addSetting(QWidget *control);
    // Places the bottom row by the common rule: Les centred, Forrige and
    // Neste a hundredth of P1's width to its sides.
    void layOutButtonRow();
    // Centres P1 of the given size on the screen, 50 pixels above the middle.
    void placeP1(int width, int height);

    // The layout scale: screen height / 600.
    double s() const;
    // The scale of the bit buttons: 1 up to 768 screen lines, then screen
    // height / 768. The frame sets their fonts and glyphs in FormShow.
    double buttonScale() const;
    // A bit button's size at that scale (its natural size, at least 90
    // design pixels wide).
    QSize buttonSize(const QPushButton *button) const;
    QSize screen() const;
    HelpWindow *helpWindow() const;
    // The lines of a list file; when it cannot be read, the pupil is told
    // "Kan ikke åpne filen: " with its path, and there are none. A window reads
    // its list at every opening and lets go of it when it closes: the next
    // window then reads its own list into that memory rather than new pages,
    // which for a list of many thousand lines is most of an opening.
    std::optional<QStringList> readList(const QString &path);
    void beep();
    void showKeyNotUsed();

    // The common keys: Esc (with or without Ctrl), F1, F2, PgDn, Num 3,
    // Ctrl+F1..F5, Ctrl+PgDn, and every other Ctrl key consumed.
    bool commonKeys(QKeyEvent *event);
    // The typing end of a window's key map, after its own keys and the
    // common ones. Enter presses the focused button and Tab moves the focus:
    // false, the key goes on. Every other character of the key's text goes
    // to `press` (with `printableOnly`, only those that print); true when
    // any did.
    bool typeText(QKeyEvent *event, const std::function<void(QChar)> &press, bool printableOnly = false);
    // The same for a typed answer of digits, one character a key: Backspace
    // goes to `press` as '\b', and Enter only presses a focused button;
    // anywhere else it is a character like any other (no digit).
    bool typeAnswer(QKeyEvent *event, const std::function<void(QChar)> &press);
    // True for a key that belongs to the controls of the open print frame
    // (characters, arrows, Enter), never to the window.
    bool keyForOpenPanel(const QKeyEvent *event) const;
    // Whether Ctrl+Esc is taken as Esc before FormKeyDown sees it, as in
    // every window whose key table gives Ctrl+Esc no meaning of its own. A
    // window that does returns false and handles the key in FormKeyDown.
    virtual bool ctrlEscapeIsEscape() const { return true; }
    void goToTask(int index);

    TFMain &main;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOutColumn();
    bool keyDown(QKeyEvent *event);

    const int m_tag;
};
