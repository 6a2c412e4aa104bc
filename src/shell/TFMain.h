#pragma once

#include <QLabel>
#include <QRandomGenerator>
#include <QWidget>

#include <array>
#include <map>

#include "content/ContentPaths.h"
#include "platform/Environment.h"
#include "shell/Printer.h"
#include "shell/SystemPrinters.h"
#include "shell/Settings.h"
#include "shell/SoundPlayer.h"
#include "shell/Timer.h"

class SettingsFile;
class QGroupBox;
class QPushButton;
class MessageSink;
class Panel;
class ExerciseWindow;
class HelpWindow;
class TInfo;
class TMelding01;

// A task label of the main menu: black, or blue for the remembered task;
// aqua behind it while the pointer is over it.
class TaskLabel : public QLabel {
    Q_OBJECT
public:
    explicit TaskLabel(QWidget *parent);
    void setMarked(bool marked);     // blue font
    bool marked() const { return m_marked; }
    void setTransparent(bool transparent); // no aqua background
    bool transparent() const { return !autoFillBackground(); }
    int Tag = 0;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_marked = false;
};

// The main menu: four themes, four tasks in each. It owns the settings (it
// *is* the settings record, so windows write `main.StoreBokstaver`), the one
// sound player, the next-task chain and the help windows; the exercise
// windows are its children and reach the program through it.
class TFMain : public QWidget, public Settings {
    Q_OBJECT
public:
    // FormCreate: records the program folder, seeds the random generator
    // once, and reads "SetUp.def" over the defaults.
    TFMain(Environment &env, TMelding01 &melding, QString appDir);
    ~TFMain() override;

    const QString AppDir;
    const content::ContentPaths &paths() const { return m_paths; }

    // Plays one WAV file; "wait" blocks until it has ended.
    void Play(const QString &fil_navn, const QString &option = QString());
    // Waits, as "wait" does, for the end of a sound started without it.
    void WaitForSound();
    // Lays the menu out and draws it once off screen, while the opening sound
    // plays: showing it afterwards then finds its fonts and pictures ready.
    void prepareToShow();
    void beep();
    MessageSink &messages() const { return m_env.messages; }
    // The screen every window lays itself out for.
    QSize screen() const { return m_env.screen; }
    bool screenGiven() const { return m_env.screenGiven; }
    QDateTime now() const { return m_env.now(); }
    // A uniform integer 0 … n − 1 from the program's one generator.
    int random(int n);

    // The exercise windows, registered once at start-up, found by task tag.
    void addExercise(ExerciseWindow *window);
    ExerciseWindow *exercise(int tag) const;
    void showExercise(int tag);
    // Whether an exercise window other than `window` is open.
    bool exerciseOpenBesides(const ExerciseWindow *window) const;
    // The four help windows and the information window; made once, with the
    // exercise windows.
    void createHelpWindows();
    HelpWindow *helpWindow(int theme) const { return m_help.at(static_cast<size_t>(theme)); }
    TInfo *info() const { return m_info; }
    // The one printer of the run: chosen in any window, used by all.
    Printer &printer() { return m_printer; }
    // Tells the pupil that a key has no use in the window `over` (the main
    // menu when none is named), in a message kept above that window.
    void showKeyNotUsed(QWidget *over = nullptr);
    TMelding01 &melding() const { return m_melding; }

    // Controls. Arrays hold the numbered controls in order: PT[0] is PT1.
    QWidget *P1;
    QGroupBox *VelgTrening;
    int VelgTreningTag = 0; // the current theme
    std::array<Panel *, 4> PT{};
    std::array<QLabel *, 4> Label{};
    std::array<QLabel *, 4> Image{};
    QGroupBox *VelgOppg;
    std::array<TaskLabel *, 5> Oppg{};
    QPushButton *Avslutt;
    QPushButton *Hjelp;
    Timer *T_NesteSide;

    // Handlers.
    void FormShow();
    void PT1Click(int theme);
    void UpdateOppg(int n);
    void Oppg1Click(int label);
    void Oppg0MouseMove(int label);
    void VelgOppgMouseMove();
    bool FormKeyDown(QKeyEvent *event);
    void AvsluttClick();
    void HjelpClick();
    void T_NesteSideTimer();
    void FormClose();

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsFile settingsFile() const;
    void buildControls();
    void layOut();
    // Gives the keyboard to the remembered task of the current theme, or to
    // the theme's panel when none is remembered, so that Enter opens a task
    // and never presses Avslutt.
    void focusTask();

    Environment &m_env;
    TMelding01 &m_melding;
    content::ContentPaths m_paths;
    SoundPlayer m_player;
    SystemPrinters m_systemPrinters;
    Printer m_printer;
    QRandomGenerator m_random;
    std::map<int, ExerciseWindow *> m_exercises;
    std::array<HelpWindow *, 4> m_help{};
    TInfo *m_info = nullptr;
};
