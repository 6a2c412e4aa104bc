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
};

void TestOptions::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("error");

    QTest::newRow("nothing") << QStringList{} << "/cwd" << QSize() << false << false;
    QTest::newRow("--dir") << QStringList{"--dir", "/skole/ord"} << "/skole/ord" << QSize() << false << false;
    QTest::newRow("--screen") << QStringList{"--screen", "1024x768"} << "/cwd" << QSize(1024, 768) << false << false;
    QTest::newRow("bad --screen") << QStringList{"--screen", "1024*768"} << "" << QSize() << false << true;
    QTest::newRow("--check-content DIR")
        << QStringList{"--check-content", "/skole/ord"} << "/skole/ord" << QSize() << true << false;
    QTest::newRow("--check-content alone") << QStringList{"--check-content"} << "/cwd" << QSize() << true << false;
    QTest::newRow("unknown") << QStringList{"--fullscreen"} << "" << QSize() << false << true;
    QTest::newRow("--dir without value") << QStringList{"--dir"} << "" << QSize() << false << true;
}

void TestOptions::parses()
{
    QFETCH(QStringList, arguments);
    const Options o = Options::parse(arguments, "/cwd", "/nowhere/content");
    QTEST(!o.error.isEmpty(), "error");
    if (!o.error.isEmpty())
        return;
    QTEST(o.appDir, "appDir");
    QTEST(o.screen.value_or(QSize()), "screen");
    QTEST(o.checkContent, "check");
}

void TestOptions::findsTheContentFolder()
{
    QTemporaryDir cwd, beside;
    QDir(beside.path()).mkdir("LydFiler");
    QCOMPARE(Options::parse({}, cwd.path(), beside.path()).appDir, beside.path());
    QDir(cwd.path()).mkdir("LydFiler");
    QCOMPARE(Options::parse({}, cwd.path(), beside.path()).appDir, cwd.path());
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
