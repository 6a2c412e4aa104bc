/*
 * Runs the main menu window: four theme panels and five task labels sized from the screen in
 * `m_env`, with settings read into the object itself at construction and written back on close.
 * The current theme is `VelgTreningTag`, and `oppgIndx(theme)` holds the remembered task of each
 * theme; clicks, keys and the next-task timer all go through `PT1Click` and `Oppg1Click`, which
 * keep the two in step. Keys reach `FormKeyDown` through a `KeyPreview`. `T_NesteSide` works in
 * two ticks: the first marks the next task, the second opens it. Sounds, random numbers, the
 * printer and the registered exercise windows are reached through this object.
 */
#include "shell/TFMain.h"

#include "shell/Cursor.h"
#include "shell/ExerciseWindow.h"
#include "shell/Glyphs.h"
#include "shell/HelpWindows.h"
#include "shell/KeyPreview.h"
#include "shell/SettingsFile.h"
#include "shell/TInfo.h"
#include "shell/TMelding01.h"
#include "shell/Tasks.h"
#include "shell/Widgets.h"
#include "platform/Rounding.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {

// Cream fills the menu panel; aqua marks the chosen theme and lies behind a task label under the
// pointer.
const QColor kCream(255, 251, 240);
const QColor kAqua(0, 255, 255);

// The 32 × 32 theme pictures: a letter, a pencil, a sum and a clock.
QPixmap themeIcon(int theme)
{
    // The pixmap has device pixels but is drawn in 32 × 32 logical units: at ratio 2 it is 64 × 64
    // pixels.
    const qreal ratio = qGuiApp->devicePixelRatio(); // sharp on a high-density screen
    QPixmap pixmap(QSize(32, 32) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    // Themes 0–2 have their own picture; any other value gets the clock.
    switch (theme) {
    case 0:
        p.setPen(Qt::red);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Aa"));
        break;
    case 1:
        p.setPen(QPen(QColor(40, 40, 160), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(6, 27, 26, 7);
        p.setPen(QPen(QColor(230, 170, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 23, 23, 10);
        break;
    case 2:
        p.setPen(QColor(0, 120, 0));
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("1+2"));
        break;
    default:
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.drawLine(16, 16, 16, 8);
        p.drawLine(16, 16, 22, 16);
        break;
    }
    return pixmap;
}

// The underlined access letter of a theme caption, as "&Lesetrening" shows.
QString accessCaption(const QString &name)
{
    // "Lesetrening" becomes "<u>L</u>esetrening"; an empty name gives "<u></u>".
    return QStringLiteral("<u>%1</u>%2").arg(name.left(1), name.mid(1));
}

} // namespace

TaskLabel::TaskLabel(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // Enter opens the task that has the focus
    // This also sets the aqua Window colour, which shows only while the label fills its
    // background.
    setMarked(false);
}

void TaskLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The dotted frame marks the focus; it is drawn one pixel in from the right and bottom so that
    // all four lines fall inside the label.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TaskLabel::setMarked(bool marked)
{
    m_marked = marked;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, marked ? Qt::blue : Qt::black);
    pal.setColor(QPalette::Window, kAqua);
    setPalette(pal);
}

void TaskLabel::setTransparent(bool transparent)
{
    // Turning auto-fill off is what hides the aqua Window colour; `update` repaints at once.
    setAutoFillBackground(!transparent);
    update();
}

void TaskLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a release inside the label counts, so a press dragged off the label is dropped.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// `m_systemPrinters` is declared before `m_printer`, so it exists when `m_printer` gets a
// reference to it; the seed is the given one, or else the current milliseconds cut to 32 bits.
TFMain::TFMain(Environment &env, TMelding01 &melding, QString appDir)
    : QWidget(nullptr), AppDir(std::move(appDir)), m_env(env), m_melding(melding),
      m_paths(AppDir), m_player(env.sound, env.messages),
      m_printer(env.printers ? *env.printers : m_systemPrinters, env.messages,
                env.pdfFolder.isEmpty() ? defaultPdfFolder() : env.pdfFolder),
      m_random(env.seed ? *env.seed : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
{
    setWindowTitle(QStringLiteral("Kvistum 11"));
    // Settings are read before the controls are built, since the menu later starts from the saved
    // `SisteTema`.
    settingsFile().read(*this, m_env.messages);
    buildControls();
    // `FormKeyDown` returns true for a key it has used and false for one the focused control
    // should get.
    new KeyPreview(this, [this](QKeyEvent *e) { return FormKeyDown(e); });
}

void TFMain::createHelpWindows()
{
    // `m_info` doubles as the guard, so only the first call makes windows.
    if (m_info)
        return;
    m_help = {new THjelpLese(*this), new THjelpSkrive(*this), new THjelpTallbehandling(*this),
              new THjelpKlokka(*this)};
    m_info = new TInfo(*this);
}

TFMain::~TFMain() = default;

void TFMain::buildControls()
{
    setBackground(this, Qt::blue);

    P1 = new Panel(this, kCream);
    static_cast<Panel *>(P1)->setFrameShape(QFrame::NoFrame);

    const QFont groupFont = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(18);
        f.setBold(true);
        return f;
    }();
    auto makeGroup = [&](const QString &caption) {
        auto *group = new QGroupBox(caption, P1);
        group->setFont(groupFont);
        QPalette gp = group->palette();
        gp.setColor(QPalette::WindowText, Qt::blue);
        group->setPalette(gp);
        return group;
    };
    VelgTrening = makeGroup(QStringLiteral("Velg tema "));
    VelgOppg = makeGroup(QStringLiteral("Velg oppgave"));
    // Mouse tracking brings move events without a button held down; the filter sends them to
    // `eventFilter`.
    VelgOppg->setMouseTracking(true);
    VelgOppg->installEventFilter(this);

    for (int i = 0; i < 4; ++i) {
        auto *panel = new Panel(VelgTrening);
        panel->Tag = i;
        panel->setFrameShape(QFrame::Panel);
        panel->setFocusPolicy(Qt::StrongFocus);
        // Each panel calls `PT1Click` with its own index, also kept in `Tag`.
        connect(panel, &Panel::clicked, this, [this, i] { PT1Click(i); });
        PT[i] = panel;

        Image[i] = new QLabel(panel);
        Image[i]->setPixmap(themeIcon(i));
        Image[i]->setFixedSize(32, 32);
        // A click on the icon is a click on the panel (kept enabled: a disabled
        // label would grey the picture).
        Image[i]->setAttribute(Qt::WA_TransparentForMouseEvents);

        Label[i] = new QLabel(accessCaption(tasks::themeName(i)), panel);
        Label[i]->setTextFormat(Qt::RichText);
        Label[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        setLabelColours(Label[i], Qt::black);
    }

    for (int i = 0; i < 5; ++i) {
        // Five labels are made, but `UpdateOppg` fills only `tasksPerTheme` of them and the fifth
        // stays hidden.
        auto *label = new TaskLabel(VelgOppg);
        connect(label, &TaskLabel::clicked, this, [this, i] { Oppg1Click(i); });
        label->installEventFilter(this);
        Oppg[i] = label;
    }
    Oppg[4]->setVisible(false);

    // Ending the program takes a click or Alt+A: Avslutt never holds the
    // focus, so no Enter meant for a task presses it.
    Avslutt = bitButton(glyph(Glyph::Quit), QStringLiteral("&Avslutt"), this);
    Avslutt->setFocusPolicy(Qt::NoFocus);
    Avslutt->setAutoDefault(false);
    QFont quitFont = Avslutt->font();
    quitFont.setBold(true);
    Avslutt->setFont(quitFont);
    QPalette qp = Avslutt->palette();
    qp.setColor(QPalette::ButtonText, Qt::red);
    Avslutt->setPalette(qp);
    connect(Avslutt, &QPushButton::clicked, this, &TFMain::AvsluttClick);

    Hjelp = bitButton(glyph(Glyph::Help), QStringLiteral("Hjelp"), this);
    connect(Hjelp, &QPushButton::clicked, this, &TFMain::HjelpClick);

    // Each timeout runs `T_NesteSideTimer`, which counts its ticks in `Tag`.
    T_NesteSide = new Timer(10, this);
    connect(T_NesteSide, &QTimer::timeout, this, &TFMain::T_NesteSideTimer);
}

void TFMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // comes back; only the program's own `show` resets the menu to the saved theme.
    if (!event->spontaneous())
        FormShow();
}

void TFMain::FormShow()
{
    setWindowTitle(QStringLiteral("Kvistum 11 - "));
    layOut();
    // `SisteTema` is the theme read from the settings.
    VelgTreningTag = SisteTema;
    PT1Click(VelgTreningTag);
}

void TFMain::prepareToShow()
{
    // `screen()` is the size from the environment, so the window covers that rectangle from the
    // origin.
    setGeometry(QRect(QPoint(0, 0), screen()));
    layOut();
    PT1Click(SisteTema);
    // Drawn into the window's own drawing surface, which is made now: a
    // screen-sized surface takes tens of milliseconds to get its memory
    // (8 MB at 1920 × 1080), and the first drawing makes fonts and pictures.
    winId();
    QBackingStore *surface = backingStore();
    if (!surface)
        return;
    const QRect all(QPoint(0, 0), size());
    surface->resize(all.size());
    surface->beginPaint(all);
    render(surface->paintDevice());
    surface->endPaint();
}

void TFMain::layOut()
{
    // `s` scales by a 600-pixel screen height: at 1080 it is 1.8.
    const int W = screen().width(), H = screen().height();
    const double s = H / 600.0;
    using kv::round;

    // At 1920 × 1080: p1h = 864, p1w = 1344, and the panel sits at (288, 83), 50 pixels higher
    // than centred.
    const int p1h = round(0.8 * H), p1w = round(0.7 * W);
    P1->setGeometry((W - p1w) / 2, (H - p1h - 50) / 2, p1w, p1h);

    const int vtw = round(0.9 * p1w), vth = round(0.22 * p1h);
    VelgTrening->setGeometry((p1w - vtw) / 2, round(0.08 * p1w), vtw, vth);
    const int d = round(0.01 * p1w);
    // Four panels with five gaps of `d` each: vtw = 1210, d = 13, so w = round(1145 / 4) = 286;
    // vth = 190 gives h = 133.
    const int w = round((vtw - 5 * d) / 4.0), h = round(0.7 * vth);
    // The halving is integer division and the minimum is 8: at s = 1.8, round(28.8) = 29 gives 14;
    // at s = 0.5, 8 / 2 = 4 is raised to 8.
    const int captionSize = std::max(8, round(16 * s) / 2);
    for (int i = 0; i < 4; ++i) {
        PT[i]->setGeometry(d * (i + 1) + w * i, round(0.9 * (vth - h)), w, h);
        Image[i]->move((w - Image[i]->width()) / 2, round(0.2 * (h - Image[i]->height())));
        Label[i]->setFont(arialFont(captionSize, true));
        Label[i]->adjustSize();
        Label[i]->move((w - Label[i]->width()) / 2, round(0.9 * (h - Label[i]->height())));
    }

    const int vow = round(0.6 * p1w), voh = round(0.5 * p1h);
    const int g = round(0.03 * p1h);
    // The task box is placed by the panel's width, which on a wide screen
    // would put its lower edge below the panel's; there it rises to end one
    // row step above the panel's edge.
    VelgOppg->setGeometry((p1w - vow) / 2, std::min(round(0.35 * p1w), p1h - voh - g), vow, voh);
    for (int i = 0; i < 5; ++i) {
        QFont font = arialFont(round(12 * s), true);
        font.setUnderline(true);
        Oppg[i]->setFont(font);
        const int labelHeight = Oppg[i]->fontMetrics().height();
        Oppg[i]->setFixedHeight(labelHeight);
        // Label i sits at i label heights plus (i + 3) gaps, so the first starts three gaps below
        // the top of the box.
        Oppg[i]->move(round(0.2 * vow), i * labelHeight + (i + 3) * g);
    }

    // Both buttons are scaled, and then Hjelp takes Avslutt's size so that the two line up.
    for (QPushButton *button : {Avslutt, Hjelp})
        scaleBitButton(button, buttonScale(screen()));
    Avslutt->adjustSize();
    Hjelp->resize(Avslutt->size());
    Avslutt->move(4, 4);
    Hjelp->move(Avslutt->x(), Avslutt->y() + Avslutt->height() + 4);
}

void TFMain::PT1Click(int theme)
{
    // A theme outside the range changes nothing.
    if (theme < 0 || theme >= tasks::themeCount)
        return;
    // All panels are raised and given the button colour first; only the chosen one is then sunk
    // and turned aqua.
    for (Panel *panel : PT) {
        panel->setRaised(true);
        panel->setColour(palette().color(QPalette::Button));
    }
    VelgTreningTag = theme;
    for (TaskLabel *label : Oppg)
        label->setMarked(false);
    // The remembered task is marked only when it indexes one of the five labels.
    const int remembered = oppgIndx(theme);
    if (remembered >= 0 && remembered < static_cast<int>(Oppg.size()))
        Oppg[remembered]->setMarked(true);
    PT[theme]->setRaised(false);
    PT[theme]->setColour(kAqua);
    // `UpdateOppg` does not use its argument.
    UpdateOppg(2);
    focusTask();
}

void TFMain::focusTask()
{
    const int remembered = oppgIndx(VelgTreningTag);
    if (remembered >= 0 && remembered < tasks::tasksPerTheme)
        Oppg[remembered]->setFocus();
    else
        PT[VelgTreningTag]->setFocus();
}

void TFMain::UpdateOppg(int)
{
    const int theme = VelgTreningTag;
    if (theme < 0 || theme >= tasks::themeCount)
        return;
    for (int i = 0; i < tasks::tasksPerTheme; ++i) {
        // Each label takes its task's tag and name for the current theme; `adjustSize` fits the
        // label to the new text.
        Oppg[i]->Tag = tasks::tag(theme, i);
        Oppg[i]->setText(tasks::taskName(Oppg[i]->Tag));
        Oppg[i]->adjustSize();
    }
    // Theme 1 empties the fifth label; the next lines show the fourth and hide the fifth for every
    // theme.
    if (theme == 1)
        Oppg[4]->clear();
    Oppg[3]->setVisible(true);
    Oppg[4]->setVisible(false);
}

void TFMain::Oppg1Click(int label)
{
    const int tag = Oppg[label]->Tag;
    // A label without a valid task tag, or a hidden one, does nothing.
    if (!tasks::isTask(tag) || Oppg[label]->isHidden())
        return;
    showExercise(tag);
    for (TaskLabel *l : Oppg)
        l->setMarked(false);
    Oppg[label]->setMarked(true);
    Oppg[label]->setFocus(); // where the menu is taken up again
    // Making the label transparent drops the aqua hover look until the pointer moves over it
    // again.
    Oppg[label]->setTransparent(true);
    // The label index comes back from the tag as tag − 10 × (theme + 1): theme 1 with tag 22
    // stores 2.
    oppgIndx(VelgTreningTag) = tag - 10 * (VelgTreningTag + 1);
}

void TFMain::Oppg0MouseMove(int label)
{
    // The check avoids a repaint on every mouse move over a label that is already aqua.
    if (Oppg[label]->transparent())
        Oppg[label]->setTransparent(false);
}

void TFMain::VelgOppgMouseMove()
{
    // A move over the box outside every label clears the aqua from all of them.
    for (TaskLabel *label : Oppg)
        label->setTransparent(true);
}

bool TFMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == VelgOppg) {
            VelgOppgMouseMove();
        } else {
            for (int i = 0; i < static_cast<int>(Oppg.size()); ++i) {
                if (watched == Oppg[i]) {
                    Oppg0MouseMove(i);
                    return true; // not on to the group box, which clears the look
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TFMain::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+F1…F4 opens task 0–3 of the current theme; Ctrl+F7…F10 chooses theme 0–3 with its
        // first task remembered.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F4)
            Oppg1Click(key - Qt::Key_F1);
        else if (key >= Qt::Key_F7 && key <= Qt::Key_F10) {
            const int theme = key - Qt::Key_F7;
            oppgIndx(theme) = 0;
            PT1Click(theme);
        }
        return true; // every Ctrl key is consumed
    }
    if (key == Qt::Key_F1) {
        // F1 without Ctrl opens the information window.
        HjelpClick();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter opens the focused task or selects the focused theme; on a
        // button it presses it, as usual.
        QWidget *focus = focusWidget();
        for (int i = 0; i < tasks::tasksPerTheme; ++i)
            if (focus == Oppg[i]) {
                Oppg1Click(i);
                return true;
            }
        for (int i = 0; i < tasks::themeCount; ++i)
            if (focus == PT[i]) {
                PT1Click(i);
                return true;
            }
        // Enter on any other control (a button) is left to that control.
        return false;
    }
    const QString text = event->text();
    if (text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false; // focus moves as usual
    // The letters stand for the themes in index order; `toUpper` lets lowercase work, and the size
    // check rules out a longer text, such as "ST", which `indexOf` would find at 1.
    static const QString themeKeys = QStringLiteral("LSTK");
    const int theme = themeKeys.indexOf(text.toUpper());
    if (text.size() == 1 && theme >= 0)
        PT1Click(theme);
    else
        beep();
    return true;
}

void TFMain::AvsluttClick() { close(); }

void TFMain::HjelpClick()
{
    // Until `createHelpWindows` has run, `m_info` is null and Hjelp and F1 do nothing.
    if (m_info)
        m_info->open(this);
}

void TFMain::T_NesteSideTimer()
{
    // Tick 1 advances the mark; any later tick opens the marked task and ends the chain.
    T_NesteSide->Tag += 1;
    const int t = VelgTreningTag;
    // With no valid theme the chain stops and its count is reset.
    if (t < 0 || t >= tasks::themeCount) {
        T_NesteSide->setEnabled(false);
        T_NesteSide->Tag = 0;
        return;
    }
    int &k = oppgIndx(t);
    const int n = static_cast<int>(Oppg.size());

    if (T_NesteSide->Tag == 1) { // advance: mark the next task
        for (int i = 0; i < 4; ++i)
            Oppg[i]->setMarked(false);
        // With five labels, k can rise to 4, but only labels 0–3 are marked: from k = 3 the next
        // tick moves on to the next theme.
        if (k < n - 1) {
            ++k;
            if (k < 4 && !Oppg[k]->isHidden()) {
                Oppg[k]->setMarked(true);
                return;
            }
        }
        // The next theme starts from its first task; after the last theme (3) nothing is chosen.
        if (t < 3) { // past the last task: the first task of the next theme
            oppgIndx(t + 1) = 0;
            PT1Click(t + 1);
        }
        return;
    }

    // open: the marked task, if there is one
    const int label = oppgIndx(VelgTreningTag);
    // The index is read again here because `PT1Click` may have moved to another theme on the first
    // tick.
    if (label >= 0 && label < n && !Oppg[label]->isHidden())
        Oppg1Click(label);
    else
        cursor::arrow(); // the hourglass of the hand-over has no window to end it
    // The count goes back to 0, so the next run of the chain starts with an advance.
    T_NesteSide->setEnabled(false);
    T_NesteSide->Tag = 0;
}

void TFMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFMain::FormClose()
{
    // An exercise still open writes its own settings back first.
    for (const auto &[tag, window] : m_exercises)
        if (window->isVisible())
            window->close();
    // The current theme is stored with the settings; what fails is reported through the messages,
    // and the returned flag is not used here.
    settingsFile().write(*this, VelgTreningTag, m_env.messages);
    emit closed();
}

SettingsFile TFMain::settingsFile() const
{
    // Each call builds a new `SettingsFile`; installed content selects the Installed kind of
    // folder.
    return SettingsFile(AppDir, SettingsFile::defaultConfigDir(),
                        m_env.installedContent ? SettingsFile::Folder::Installed : SettingsFile::Folder::Own);
}

// `bounded(n)` gives 0 … n − 1; for n ≤ 0 the result is 0 and the generator is not used.
int TFMain::random(int n) { return n > 0 ? static_cast<int>(m_random.bounded(n)) : 0; }

void TFMain::Play(const QString &fil_navn, const QString &option) { m_player.play(fil_navn, option); }

void TFMain::WaitForSound() { m_player.waitForEnd(); }

void TFMain::beep() { m_player.beep(); }

// A second window with the same tag replaces the first in the map.
void TFMain::addExercise(ExerciseWindow *window) { m_exercises[window->tag()] = window; }

ExerciseWindow *TFMain::exercise(int tag) const
{
    const auto it = m_exercises.find(tag);
    return it == m_exercises.end() ? nullptr : it->second;
}

void TFMain::showExercise(int tag)
{
    // A tag with no registered window does nothing.
    if (ExerciseWindow *window = exercise(tag))
        window->open();
}

bool TFMain::exerciseOpenBesides(const ExerciseWindow *window) const
{
    for (const auto &[tag, exercise] : m_exercises)
        if (exercise != window && exercise->isVisible())
            return true;
    return false;
}

void TFMain::showKeyNotUsed(QWidget *over)
{
    // The message is placed over the window only when it is not already shown, so a visible one
    // stays where it is.
    if (!m_melding.isVisible())
        keepOver(&m_melding, over ? over : this);
    m_melding.show();
}
