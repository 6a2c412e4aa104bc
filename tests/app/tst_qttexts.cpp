/*
 * Checks that after installNorwegianQtTexts the standard context menus of an editable and a
 * read-only text field, and the Yes, No and Cancel buttons of a message box, show Norwegian texts.
 */
#include "app/QtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

// Qt's own texts a pupil meets: the right-click menus and the box buttons.
class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    // Installed once before any test, so every widget made afterwards picks up the Norwegian
    // texts.
    void initTestCase() { installNorwegianQtTexts(*qApp); }
    void rightClickMenusAreNorwegian();
    void boxButtonsAreNorwegian();
};

// Takes ownership of the menu and deletes it after reading; separators are skipped so the list
// holds only entry texts.
static QStringList entries(QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            out.append(a->text().section(u'\t', 0, 0)); // without the shortcut
    delete menu;
    return out;
}

void TestQtTexts::rightClickMenusAreNorwegian()
{
    const QStringList editing{"&Angre", "&Gjør om", "Klipp &ut", "&Kopier", "&Lim inn", "Slett", "Merk alt"};
    QLineEdit field;
    QCOMPARE(entries(field.createStandardContextMenu()), editing);
    QPlainTextEdit help(QStringLiteral("Trykk på Les."));
    help.setReadOnly(true); // as the help texts are
    // A read-only field offers only copying and selecting all.
    QCOMPARE(entries(help.createStandardContextMenu()), (QStringList{"&Kopier", "Merk alt"}));
}

void TestQtTexts::boxButtonsAreNorwegian()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kvistum 11"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (QAbstractButton *b : box.buttons())
        texts.append(b->text());
    // Sorted so the comparison does not depend on the order in which the box places its buttons.
    texts.sort();
    QCOMPARE(texts, (QStringList{"&Ja", "&Nei", "Avbryt"}));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
