/*
 * Qt tests for ContentPaths, which turns content names such as letter captions, word codes,
 * pictures, numbers, help pages and lists into file paths under an app folder. The naming rules
 * are checked on a root that does not exist. Temporary folders are then used to check three more
 * things: unsafe names reach no file, names that differ only in letter case are found in both
 * lookup modes, and a file added after the object is built is still found. Each data slot fills
 * rows that the slot of the same name fetches.
 */
#include "content/ContentPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <utime.h>

using content::ContentPaths;
using PathOf = std::function<QString(const ContentPaths &)>;
// These metatypes let addColumn and QFETCH carry the std::function alias and the Lookup enum in
// data rows.
Q_DECLARE_METATYPE(PathOf)
Q_DECLARE_METATYPE(ContentPaths::Lookup)

namespace {

// Creates an empty file or empties an existing one. A failed open is logged by QVERIFY, which
// returns from this helper only.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestContentPaths : public QObject
{
    Q_OBJECT

private slots:
    void letterSoundStem_data();
    void letterSoundStem();
    void namingRules_data();
    void namingRules();
    void unsafeNamesNameNoFile_data();
    void unsafeNamesNameNoFile();
    void findsNamesInAnyLetterCase_data();
    void findsNamesInAnyLetterCase();
    void seesFilesAddedLater();
};

// Captions are lower-cased and cut to four characters, so Skjorte gives skjo. Æ, Ø and Å on their
// own become ae, oe and aa, but Å inside a longer caption is only lower-cased.
void TestContentPaths::letterSoundStem_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stem");

    QTest::newRow("B") << "B" << "b";
    QTest::newRow("Æ") << "Æ" << "ae";
    QTest::newRow("ø") << "ø" << "oe";
    QTest::newRow("Å") << "Å" << "aa";
    QTest::newRow("two letters") << "Kj" << "kj";
    QTest::newRow("cut to four") << "Skjorte" << "skjo";
    QTest::newRow("å not alone") << "Ål" << "ål";
    QTest::newRow("blank box") << " " << " ";
}

void TestContentPaths::letterSoundStem()
{
    QFETCH(QString, caption);
    QFETCH(QString, stem);
    QCOMPARE(content::letterSoundStem(caption), stem);
}

void TestContentPaths::namingRules_data()
{
    QTest::addColumn<PathOf>("pathOf");
    QTest::addColumn<QString>("relative");

    using P = const ContentPaths &;
    // Each row names the method to call through a lambda. Form 1 of a letter sound ends in 1 and
    // any other form ends in 2, so Å with form 7 gives aa2.wav.
    QTest::newRow("Ø named") << PathOf([](P p) { return p.letterSound("Ø", 1); }) << "LydFiler/oe1.wav";
    QTest::newRow("Ø sounded") << PathOf([](P p) { return p.letterSound("Ø", 0); }) << "LydFiler/oe2.wav";
    QTest::newRow("B named") << PathOf([](P p) { return p.letterSound("B", 1); }) << "LydFiler/b1.wav";
    QTest::newRow("any other form") << PathOf([](P p) { return p.letterSound("Å", 7); }) << "LydFiler/aa2.wav";
    QTest::newRow("word sound") << PathOf([](P p) { return p.wordSound("017"); }) << "OrdListe/ord017.wav";
    QTest::newRow("picture") << PathOf([](P p) { return p.picture("hus.wmf"); }) << "Figurer/hus.wmf";
    QTest::newRow("Tall-00") << PathOf([](P p) { return p.numberSound(0); }) << "LydFiler/Tall-00.wav";
    QTest::newRow("Tall-07") << PathOf([](P p) { return p.numberSound(7); }) << "LydFiler/Tall-07.wav";
    QTest::newRow("Tall-12") << PathOf([](P p) { return p.numberSound(12); }) << "LydFiler/Tall-12.wav";
    QTest::newRow("Min05") << PathOf([](P p) { return p.minuteSound(5); }) << "LydFiler/Min05.wav";
    QTest::newRow("Time12") << PathOf([](P p) { return p.hourSound(12); }) << "LydFiler/Time12.wav";
    QTest::newRow("opening") << PathOf([](P p) { return p.openingSound(); }) << "LydFiler/Open1.wav";
    QTest::newRow("help") << PathOf([](P p) { return p.help("Lese1"); }) << "Hjelp/Lese1.hlp";
    QTest::newRow("list") << PathOf([](P p) { return p.list("LeseOrd1.txt"); }) << "LeseOrd1.txt";
    QTest::newRow("settings") << PathOf([](P p) { return p.setupFile(); }) << "SetUp.def";
}

void TestContentPaths::namingRules()
{
    QFETCH(PathOf, pathOf);
    QFETCH(QString, relative);
    // The root does not exist, so no case lookup can match and each result is a plain join.
    const ContentPaths paths("/nowhere/Kvistum");
    QCOMPARE(pathOf(paths), "/nowhere/Kvistum/" + relative);
}

// Each unsafe name stays inside Figurer, with its slashes and backslashes swapped for a slash-like
// character and (ugyldig navn) added.
void TestContentPaths::unsafeNamesNameNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("parent") << "../SetUp.def" << "..∕SetUp.def";
    QTest::newRow("sub folder") << "Hjelp/Lese1.hlp" << "Hjelp∕Lese1.hlp";
    QTest::newRow("backslash") << "..\\SetUp.def" << "..∕SetUp.def";
    QTest::newRow("root") << "/etc/passwd" << "∕etc∕passwd";
    QTest::newRow("drive") << "C:SetUp.def" << "C:SetUp.def";
    QTest::newRow("dot dot") << ".." << "..";
    QTest::newRow("dot") << "." << ".";
    QTest::newRow("empty") << "" << "";
}

void TestContentPaths::unsafeNamesNameNoFile()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    QTemporaryDir app;
    // Real files sit where the parent and sub folder names would lead, so a plain join would find
    // them.
    QVERIFY(QDir(app.path()).mkpath("Figurer/Hjelp"));
    touch(app.filePath("SetUp.def"));
    touch(app.filePath("Figurer/Hjelp/Lese1.hlp"));

    const QString path = ContentPaths(app.path()).picture(name);
    QCOMPARE(path, app.path() + "/Figurer/" + shown + " (ugyldig navn)");
    QVERIFY(!QFileInfo::exists(path));
}

void TestContentPaths::findsNamesInAnyLetterCase_data()
{
    QTest::addColumn<ContentPaths::Lookup>("lookup");
    QTest::newRow("live") << ContentPaths::Lookup::Live;
    QTest::newRow("snapshot") << ContentPaths::Lookup::Snapshot;
}

void TestContentPaths::findsNamesInAnyLetterCase()
{
    QFETCH(ContentPaths::Lookup, lookup);
    QTemporaryDir app;
    QVERIFY(QDir(app.path()).mkpath("FIGURER"));
    QVERIFY(QDir(app.path()).mkpath("LydFiler"));
    touch(app.filePath("FIGURER/Hus.WMF"));
    touch(app.filePath("LydFiler/OE1.wav"));
    touch(app.filePath("LydFiler/b1.wav"));
    touch(app.filePath("LydFiler/B1.wav"));
    touch(app.filePath("leseord1.txt"));
    // A link to nothing does not exist, so its case twin is found instead.
    touch(app.filePath("LydFiler/A2.wav"));
    QVERIFY(QFile::link(app.filePath("nowhere.wav"), app.filePath("LydFiler/a2.wav")));

    const ContentPaths paths(app.path(), lookup);
    QCOMPARE(paths.picture("hus.wmf"), app.filePath("FIGURER/Hus.WMF"));
    // A gives the stem a, and form 0 means 2. The exact name a2.wav is a dangling link, so A2.wav
    // is returned.
    QCOMPARE(paths.letterSound("A", 0), app.filePath("LydFiler/A2.wav"));
    QCOMPARE(paths.letterSound("Ø", 1), app.filePath("LydFiler/OE1.wav"));
    QCOMPARE(paths.letterSound("B", 1), app.filePath("LydFiler/b1.wav")); // the exact name first
    QCOMPARE(paths.list("LeseOrd1.txt"), app.filePath("leseord1.txt"));
    QCOMPARE(paths.picture("bil.wmf"), app.filePath("FIGURER/bil.wmf")); // missing: plain join

    // exists is true for files and folders, and false for the dangling link and for anything
    // missing.
    QVERIFY(paths.exists(app.filePath("LydFiler/b1.wav")));
    QVERIFY(paths.exists(app.filePath("LydFiler")));
    QVERIFY(!paths.exists(app.filePath("LydFiler/a2.wav")));
    QVERIFY(!paths.exists(app.filePath("FIGURER/bil.wmf")));
    QVERIFY(!paths.exists(app.filePath("Hjelp/Lese1.hlp")));
}

void TestContentPaths::seesFilesAddedLater()
{
    QTemporaryDir app;
    QVERIFY(QDir(app.path()).mkpath("Figurer"));
    const QString folder = app.filePath("Figurer");
    // The object is built before the file is added.
    const ContentPaths paths(app.path());

    // Keep the folder's time apart from the moment the file is added.
    const utimbuf past{1000000000, 1000000000};
    // Creating the file below moves the folder's modification time from this past value to now.
    QCOMPARE(utime(QFile::encodeName(folder).constData(), &past), 0);

    // Nothing matches yet, so the plain join comes back. Once sol.WMF exists, the same call finds
    // it.
    QCOMPARE(paths.picture("Sol.wmf"), folder + "/Sol.wmf");
    touch(folder + "/sol.WMF");
    QCOMPARE(paths.picture("Sol.wmf"), folder + "/sol.WMF");
}

QTEST_APPLESS_MAIN(TestContentPaths)
#include "tst_contentpaths.moc"
