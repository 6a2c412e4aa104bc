// Every window at every screen a school has, 4:3, 5:4, 16:10 and 16:9: the
// main menu, the sixteen exercise windows with their settings panels closed
// and open and their print frames, the help and information windows and the
// message window. Each visible control lies inside its parent, no two
// visible sibling controls overlap unless the window lays one over the other
// on purpose, and every caption fits its control at its font.

#include "Monkey.h"
#include "Settle.h"

#include "shell/CaptionPanel.h"
#include "shell/ExerciseWindow.h"
#include "shell/HelpWindows.h"
#include "shell/TInfo.h"
#include "shell/TUtskrift.h"
#include "shell/Tasks.h"
#include "shell/Widgets.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QtMath>

namespace {

QString describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *box = qobject_cast<const QGroupBox *>(w))
        text = box->title();
    else if (auto *panel = qobject_cast<const CaptionPanel *>(w))
        text = panel->caption();
    const QRect g = w->geometry();
    return QStringLiteral("%1 \"%2\" (%3,%4 %5x%6)")
        .arg(QLatin1String(w->metaObject()->className()), text.left(30))
        .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// Controls whose insides are Qt's own: checked as a whole, not entered.
bool isLeaf(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QTabBar *>(w)
           || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w);
}

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// Where the caption of `w` does not fit it at its font, what is wrong.
QString captionFault(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    QSize need, room = w->contentsRect().size();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return {};
        if (Qt::mightBeRichText(label->text())) {
            QTextDocument text;
            text.setDocumentMargin(0);
            text.setDefaultFont(w->font());
            text.setHtml(label->text());
            need = QSize(qCeil(text.idealWidth()), fm.height());
        } else {
            need = QSize(fm.horizontalAdvance(withoutMnemonic(label->text())), fm.height());
        }
    } else if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        need = radio->sizeHint();
        room = radio->size();
    } else if (auto *check = qobject_cast<const QCheckBox *>(w)) {
        need = check->sizeHint();
        room = check->size();
    } else if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        const bool icon = !button->icon().isNull();
        need = QSize(fm.horizontalAdvance(withoutMnemonic(button->text())) + (icon ? button->iconSize().width() + 4 : 0),
                     std::max(fm.height(), icon ? button->iconSize().height() : 0));
        room = button->size() - QSize(4, 4); // the button's own frame
    } else if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (box->title().isEmpty())
            return {};
        need = QSize(fm.horizontalAdvance(withoutMnemonic(box->title())), fm.height());
        room = box->size();
    } else if (auto *panel = qobject_cast<const CaptionPanel *>(w)) {
        if (panel->caption().isEmpty())
            return {};
        need = QSize(fm.horizontalAdvance(panel->caption()), fm.height());
    } else {
        return {};
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("caption of %1 needs %2x%3").arg(describe(w)).arg(need.width()).arg(need.height());
}

// Siblings that a window lays over others on purpose: the settings panel over
// the button column and the print frame over the window (placedOver), and a
// bare frame round a picture: the letter's frame in the letters window, the
// picture's in read words, read sentences and words with picture.
using Overlap = std::function<bool(const QWidget *, const QWidget *)>;

bool framesIt(const QWidget *frame, const QWidget *inside)
{
    const QMetaObject *kind = frame->metaObject();
    return (kind == &QFrame::staticMetaObject || kind == &QWidget::staticMetaObject)
           && frame->findChildren<QWidget *>().isEmpty() && frame->geometry().contains(inside->geometry());
}

void checkTree(const QWidget *parent, const Overlap &placedOver, const QString &where, QStringList &faults)
{
    QList<const QWidget *> shown;
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            shown.append(child);
    const QRect inside(QPoint(), parent->size());
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget *child = shown[i];
        if (!inside.contains(child->geometry()))
            faults << where + QStringLiteral(": %1 leaves %2").arg(describe(child), describe(parent));
        if (const QString fault = captionFault(child); !fault.isEmpty())
            faults << where + QStringLiteral(": ") + fault;
        for (int j = i + 1; j < shown.size(); ++j)
            if (child->geometry().intersects(shown[j]->geometry()) && !placedOver(child, shown[j])
                && !placedOver(shown[j], child) && !framesIt(child, shown[j]) && !framesIt(shown[j], child))
                faults << where + QStringLiteral(": %1 overlaps %2").arg(describe(child), describe(shown[j]));
        if (!isLeaf(child))
            checkTree(child, placedOver, where, faults);
    }
}

void checkWindow(const QWidget *window, QSize screen, const Overlap &placedOver, const QString &where,
                 QStringList &faults)
{
    if (!window->isVisible()) {
        faults << where + QStringLiteral(": not shown");
        return;
    }
    if (!QRect(QPoint(), screen).contains(QRect(window->pos(), window->size())))
        faults << where + QStringLiteral(": window %1 leaves the screen").arg(describe(window));
    checkTree(window, placedOver, where, faults);
}

// An exercise window as it opens, with its settings panel open, with its
// print frame, and its help window.
void checkExercise(Program &p, int tag, QStringList &faults)
{
    const QSize screen = p.env.screen;
    ExerciseWindow *w = p.main->exercise(tag);
    const QString name = QString::fromLatin1(w->metaObject()->className());
    const Overlap placedOver = [w](const QWidget *over, const QWidget *) {
        return over == w->P_Endre || over == w->Utskrift1;
    };
    w->open();
    settle(w);
    checkWindow(w, screen, placedOver, name, faults);
    w->EndreClick();
    checkWindow(w, screen, placedOver, name + QStringLiteral(" with its settings"), faults);
    w->LukkEndreClick();
    if (w->Skriv) {
        w->SkrivClick();
        checkWindow(w, screen, placedOver, name + QStringLiteral(" with its print frame"), faults);
        w->Utskrift1->AvbrytClick();
    }
    w->HjelpClick();
    const Overlap none = [](const QWidget *, const QWidget *) { return false; };
    checkWindow(p.main->helpWindow(w->theme()), screen, none, name + QStringLiteral("'s help"), faults);
    w->close();
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
};

void TestLayout::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    for (QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1280, 800), QSize(1366, 768),
                       QSize(1920, 1080), QSize(2560, 1440)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

void TestLayout::everyWindowFitsTheScreen()
{
    QFETCH(QSize, screen);
    Program p(screen);
    const QString content = QStringLiteral(DEFAULT_CONTENT);
    if (!content.isEmpty() && QFileInfo(content).isDir())
        copyContent(content, p);
    QStringList faults;

    const Overlap none = [](const QWidget *, const QWidget *) { return false; };
    showOverScreen(p.main.get(), screen, true);
    checkWindow(p.main.get(), screen, none, QStringLiteral("main menu"), faults);

    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            checkExercise(p, tasks::tag(theme, index), faults);

    p.main->HjelpClick();
    checkWindow(p.main->info(), screen, none, QStringLiteral("Info"), faults);
    p.main->info()->close();
    p.main->showKeyNotUsed();
    checkWindow(p.melding.get(), screen, none, QStringLiteral("Melding"), faults);

    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
