/*
 * Checks how Options::parse reads the command line and chooses the content folder from the working
 * directory, the folder beside the program and an optional installed folder. The data-driven pair
 * feeds argument lists and compares each parsed field, while the two folder tests make real
 * LydFiler folders in temporary directories to steer the choice.
 */
#include "app/Options.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void findsTheContentFolder();
    void findsTheInstalledContent();
};

void TestOptions::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("error");

    // The rows expecting "/cwd" show that when no given folder holds LydFiler, the working
    // directory is taken; error rows leave appDir empty because it is never compared.
    QTest::newRow("nothing") << QStringList{} << "/cwd" << QSize() << false << false;
    QTest::newRow("--dir") << QStringList{"--dir", "/skole/ord"} << "/skole/ord" << QSize() << false << false;
    QTest::newRow("--screen") << QStringList{"--screen", "1024x768"} << "/cwd" << QSize(1024, 768) << false << false;
    // The size must be written as WIDTHxHEIGHT, so "1024*768" makes parse report an error.
    QTest::newRow("bad --screen") << QStringList{"--screen", "1024*768"} << "" << QSize() << false << true;
    QTest::newRow("--check-content DIR")
        << QStringList{"--check-content", "/skole/ord"} << "/skole/ord" << QSize() << true << false;
    QTest::newRow("--check-content alone") << QStringList{"--check-content"} << "/cwd" << QSize() << true << false;
    QTest::newRow("--make-sounds DIR")
        << QStringList{"--make-sounds", "/skole/ord"} << "/skole/ord" << QSize() << false << false;
    QTest::newRow("--version") << QStringList{"--version"} << "/cwd" << QSize() << false << false;
    QTest::newRow("unknown") << QStringList{"--fullscreen"} << "" << QSize() << false << true;
    QTest::newRow("--dir without value") << QStringList{"--dir"} << "" << QSize() << false << true;
}

void TestOptions::parses()
{
    QFETCH(QStringList, arguments);
    const Options o = Options::parse(arguments, "/cwd", "/nowhere/content");
    QTEST(!o.error.isEmpty(), "error");
    // After an error the other columns hold placeholders, so nothing more is compared.
    if (!o.error.isEmpty())
        return;
    QTEST(o.appDir, "appDir");
    // An absent screen becomes an invalid QSize, which equals the QSize() given in rows without
    // --screen.
    QTEST(o.screen.value_or(QSize()), "screen");
    QTEST(o.checkContent, "check");
    // The version flag has no column: it is expected exactly when the arguments contain --version.
    QCOMPARE(o.version, arguments.contains("--version"));
}

void TestOptions::findsTheContentFolder()
{
    QTemporaryDir cwd, beside;
    QDir(beside.path()).mkdir("LydFiler");
    // Only the folder beside the program has LydFiler here, so it is chosen over the working
    // directory.
    QCOMPARE(Options::parse({}, cwd.path(), beside.path()).appDir, beside.path());
    QDir(cwd.path()).mkdir("LydFiler");
    // Once the working directory holds LydFiler too, it wins over the folder beside the program.
    QCOMPARE(Options::parse({}, cwd.path(), beside.path()).appDir, cwd.path());
}

// An installed program finds the package's content folder, the last choice,
// and knows it is the shared one, however it was chosen.
void TestOptions::findsTheInstalledContent()
{
    QTemporaryDir cwd, beside, installed;
    QDir(installed.path()).mkdir("LydFiler");
    const Options found = Options::parse({}, cwd.path(), beside.path(), installed.path());
    QCOMPARE(found.appDir, installed.path());
    QVERIFY(found.installedContent);

    QDir(beside.path()).mkdir("LydFiler");
    const Options build = Options::parse({}, cwd.path(), beside.path(), installed.path());
    // With LydFiler beside the program, that folder wins over the installed one and is not marked
    // as shared.
    QCOMPARE(build.appDir, beside.path());
    QVERIFY(!build.installedContent);

    const Options given = Options::parse({"--dir", installed.path()}, cwd.path(), beside.path(), installed.path());
    // Named explicitly by --dir, the installed folder is still recognised as the shared content.
    QVERIFY(given.installedContent);

    const Options sounds = Options::parse({"--make-sounds", cwd.path()}, cwd.path(), beside.path());
    // --make-sounds sets makeSounds and leaves checkContent off.
    QVERIFY(sounds.makeSounds);
    QVERIFY(!sounds.checkContent);
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
