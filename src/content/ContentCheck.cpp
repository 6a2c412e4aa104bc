/*
 * Checks an app folder's content lists, help texts and fixed sounds, and gathers what it finds
 * into a ContentReport. checkContent cleans the path and runs one Checker. run reads each list
 * with readText and walks its lines with eachLine. The per-list checks call the require* methods,
 * which end in requireFile for each file a line names. firstUse keeps each picture and sound name
 * from being checked twice across lists, and m_reported keeps each missing file or folder from
 * being reported twice. add lists at most MaxFindingsPerList per list and counts the rest in
 * unlisted. With MissingSoundList::Fill, missing sounds with plain names are also gathered in
 * missingSounds.
 */
#include "ContentCheck.h"

#include "ContentPaths.h"
#include "Counted.h"
#include "ListFormats.h"
#include "TextFile.h"

#include "pictures/Picture.h"
#include "platform/WavHeader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace content {

namespace {

// Names without extension; checkHelpTexts asks m_paths.help for each and adds ".hlp" only for the
// message about a missing one.
const QStringList HelpTexts = {
    "Lese1", "Lese2", "Lese3", "Lese4",
    "Skrive1", "Skrive2", "Skrive3", "Skrive4",
    "Tallbehandling1", "Tallbehandling2", "Tallbehandling3", "Tallbehandling4",
    "Klokka1", "Klokka2", "Klokka3", "Klokka4",
    "Info1", "Info2", "Info4",
};

const QStringList WordLists = {
    "OrdLst_2bks.txt", "OrdLst_3bks.txt", "OrdLst_4bks.txt",
    "OrdLst_DblKons.txt", "OrdLst_IkkeLydr.txt", "OrdLst_Xbks.txt",
};

// The windows that show a sentence list, each with its own limits.
enum SentenceWindow { ReadSentences = 1, WriteSentences = 2 };

// Where a name was read: a line of a list, or nowhere (a sound every folder needs).
struct Where {
    // Empty for the fixed sounds; requireFile then adds no "brukt i" suffix.
    QString file;
    // 0 stands for the whole file; Finding::text then shows only the file name.
    int line = 0;
};

bool isBlankLine(const QString &line)
{
    return line.trimmed().isEmpty();
}

// What a finding shows of a text from a list: at most 40 characters of it.
QString quoted(const QString &text)
{
    // Example: a 50-character word is shown as its first 40 characters, then an ellipsis, inside
    // quotes.
    constexpr qsizetype shown = 40;
    return u'"' + (text.size() > shown ? text.left(shown) + QStringLiteral("…") : text) + u'"';
}

// The text with every control character (a NUL from a file saved as UTF-16
// without a byte-order mark, an escape) shown as U+FFFD, so that printing it
// neither stops short nor moves the terminal.
QString printable(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}

// What the windows do with a file the lists name.
enum class Use { Read, Picture, Sound };

class Checker
{
public:
    // Missing sounds are gathered only for MissingSoundList::Fill.
    Checker(const QString &appDir, MissingSoundList missing)
        : m_appDir(appDir), m_paths(appDir, ContentPaths::Lookup::Snapshot), m_listMissing(missing == MissingSoundList::Fill)
    {
    }

    ContentReport run();

private:
    void checkLetterPages();
    void checkReadWords(const QString &fileName);
    void checkPictureWords(const QString &fileName);
    void checkSentences(const QString &fileName, int windows);
    void checkWordList(const QString &fileName);
    void checkHelpTexts();
    void checkFixedSounds();

    std::optional<QStringList> readText(const QString &path);
    // Calls check(line, where) for every line that is not blank; a blank line
    // is a finding of its own. `first` is the file line of lines[0].
    template<class Check>
    void eachLine(const QString &file, const QStringList &lines, int first, Check check);
    void checkFieldCount(int fieldCount, int used, const Where &where);
    void requirePicture(const QString &name, const Where &where);
    void requireWordSound(const QString &code, const QString &word, const Where &where);
    void requireLetterSounds(const QString &caption, const Where &where);
    void requireLetterSoundsOf(const QString &word, const Where &where);
    // True when the file is there.
    bool requireFile(const QString &fileName, const QString &path, const Where &where, Use use = Use::Read);
    void requireSound(const QString &fileName, const MissingSound &sound, const Where &where);
    // Whether `key` (a kind and a name) is met for the first time; later
    // uses of the same name have nothing new to tell.
    bool firstUse(const QString &key);

    // Adds a finding; it counts against the list `list` (where.file unless
    // given), which lists at most MaxFindingsPerList.
    void add(const Where &where, const QString &message, const QString &list = QString());
    QString shown(const QString &path) const;

    QString m_appDir;
    ContentPaths m_paths;
    ContentReport m_report;
    // Missing files and folders, each reported once, and names already looked
    // at: kept as 64-bit hashes, so that a list of 200 000 names costs a few
    // megabytes, not a copy of every path.
    QSet<size_t> m_reported;
    QSet<size_t> m_used;
    QHash<QString, int> m_perList; // findings counted against each list
    QHash<QString, bool> m_isFolder; // whether each folder of a missing file is one
    bool m_listMissing;
};

ContentReport Checker::run()
{
    // With no app folder, one finding is made and nothing else is checked, rather than one finding
    // for every file.
    if (!QFileInfo(m_appDir).isDir()) {
        add({m_appDir}, QStringLiteral("mappen finnes ikke"));
        return m_report;
    }
    // This order is the order of the report. Because of firstUse, a sound two lists share is
    // reported under whichever list names it first.
    checkLetterPages();
    checkReadWords("LeseOrd1.txt");
    checkReadWords("LeseOrd2.txt");
    checkSentences("LeseSetn.txt", ReadSentences);
    checkSentences("Setninger2.txt", ReadSentences | WriteSentences);
    checkPictureWords("SkriveOrd1.txt");
    checkPictureWords("SkriveOrd2.txt");
    checkSentences("SkriveSetn.txt", WriteSentences);
    for (const QString &fileName : WordLists)
        checkWordList(fileName);
    checkHelpTexts();
    checkFixedSounds();
    return m_report;
}

template<class Check>
void Checker::eachLine(const QString &file, const QStringList &lines, int first, Check check)
{
    // File line is i + first. Blank lines become findings and are not checked further.
    for (int i = 0; i < lines.size(); ++i) {
        const Where where{file, i + first};
        if (isBlankLine(lines.at(i)))
            add(where, QStringLiteral("tom linje"));
        else
            check(lines.at(i), where);
    }
}

void Checker::checkLetterPages()
{
    const QString file = QStringLiteral("LeseBokst.txt");
    const std::optional<QStringList> lines = readText(m_paths.list(file));
    if (!lines)
        return;
    // A wrong line count is one finding, but every line is still checked; the letter comparison
    // covers only the first `pages` lines.
    const qsizetype pages = LetterPageAlphabet.size();
    if (lines->size() != pages)
        add({file}, QStringLiteral("har %1; bokstavsidene venter %2, én for hver bokstav "
                                   "A–Å uten Q, i den rekkefølgen")
                            .arg(counted(lines->size(), QStringLiteral("linje"), QStringLiteral("linjer")))
                            .arg(pages));

    eachLine(file, *lines, 1, [&](const QString &line, const Where &where) {
        const int i = where.line - 1;
        const LetterLine page = parseLetterLine(line);
        if (i < pages && page.letter.toUpper() != LetterPageAlphabet.at(i))
            add(where, QStringLiteral("%1 står der %2 skal stå; bokstavrekka og tastaturet finner "
                                      "sidene etter plass")
                               .arg(quoted(page.letter), quoted(LetterPageAlphabet.at(i))));
        if (page.word.isEmpty())
            add(where, QStringLiteral("mangler ordet"));
        checkFieldCount(page.fieldCount, 4, where);
        requireLetterSounds(page.letter, where);
        requirePicture(page.picture, where);
        requireWordSound(page.soundCode, page.word, where);
    });
}

void Checker::checkReadWords(const QString &file)
{
    const std::optional<QStringList> lines = readText(m_paths.list(file));
    if (!lines)
        return;
    if (lines->isEmpty())
        add({file}, QStringLiteral("har ingen ord"));

    eachLine(file, *lines, 1, [&](const QString &line, const Where &where) {
        const WordLine item = parseWordLine(line);
        // else-if: the uppercase test runs only when the word fits, so a too-long word gets one
        // finding, not two.
        if (item.word.size() > MaxReadWordLength)
            add(where, QStringLiteral("ordet %1 har %2 tegn; Lese ord har plass til %3 og viser "
                                      "det ikke")
                               .arg(quoted(item.word)).arg(item.word.size()).arg(MaxReadWordLength));
        else if (item.word != item.word.toUpper())
            add(where, QStringLiteral("ordet %1 er ikke skrevet med store bokstaver; med «store» "
                                      "viser Lese ord det slik det står")
                               .arg(quoted(item.word)));
        checkFieldCount(item.fieldCount, 3, where);
        requireLetterSoundsOf(item.word, where);
        requirePicture(item.picture, where);
        requireWordSound(item.soundCode, item.word, where);
    });
}

void Checker::checkPictureWords(const QString &file)
{
    const std::optional<QStringList> lines = readText(m_paths.list(file));
    if (!lines)
        return;
    if (lines->isEmpty())
        add({file}, QStringLiteral("har ingen ord"));

    eachLine(file, *lines, 1, [&](const QString &line, const Where &where) {
        const WordLine item = parseWordLine(line);
        const qsizetype length = item.word.size();
        if (length < MinPictureWordLength || length > MaxPictureWordLength)
            add(where, QStringLiteral("ordet %1 har %2 tegn; Ord med bilde trenger %3 til %4")
                               .arg(quoted(item.word)).arg(length)
                               .arg(MinPictureWordLength).arg(MaxPictureWordLength));
        checkFieldCount(item.fieldCount, 3, where);
        requireLetterSoundsOf(item.word, where);
        requirePicture(item.picture, where);
        requireWordSound(item.soundCode, item.word, where);
    });
}

void Checker::checkSentences(const QString &file, int windows)
{
    const bool readAloud = windows & ReadSentences;
    const bool written = windows & WriteSentences;
    const std::optional<QStringList> lines = readText(m_paths.list(file));
    if (!lines)
        return;
    if (lines->isEmpty())
        add({file}, QStringLiteral("har ingen setninger"));

    eachLine(file, *lines, 1, [&](const QString &line, const Where &where) {
        const SentenceLine item = parseSentenceLine(line);
        // The word count is compared with the code count. Below, code i is paired with word i;
        // sentence.value(i) gives an empty word when there are more codes than words.
        const qsizetype words = sentenceWords(item.sentence).size();
        if (readAloud && words > MaxSentenceWords)
            add(where, QStringLiteral("setningen har %1 ord; Lese setninger viser bare de %2 første")
                               .arg(words).arg(MaxSentenceWords));
        if (written && item.sentence.size() > MaxWriteSentenceLength)
            add(where, QStringLiteral("setningen har %1 tegn; Skrive setninger har plass til %2 og "
                                      "viser den ikke")
                               .arg(item.sentence.size()).arg(MaxWriteSentenceLength));
        if (words != item.soundCodes.size())
            add(where, QStringLiteral("setningen har %1 ord, men %2")
                               .arg(words)
                               .arg(counted(item.soundCodes.size(), QStringLiteral("lydkode"),
                                            QStringLiteral("lydkoder"))));
        // Parsed again with the window's code length limit; if the codes come out different, at
        // least one was longer than the limit.
        if (written
            && parseSentenceLine(line, MaxWriteSentenceCodeChars).soundCodes != item.soundCodes)
            add(where, QStringLiteral("lydkodene er lengre enn %1 tegn; Skrive setninger bruker "
                                      "bare det som står innenfor")
                               .arg(MaxWriteSentenceCodeChars));
        checkFieldCount(item.fieldCount, 3, where);
        requirePicture(item.picture, where);
        const QStringList sentence = sentenceWords(item.sentence);
        for (qsizetype i = 0; i < item.soundCodes.size(); ++i)
            requireWordSound(item.soundCodes[i], sentence.value(i), where);
    });
}

void Checker::checkWordList(const QString &file)
{
    const std::optional<QStringList> lines = readText(m_paths.list(file));
    if (!lines)
        return;
    // An empty file has no title line, so nothing else can be checked.
    if (lines->isEmpty()) {
        add({file}, QStringLiteral("er tom; første linje skal være listens tittel"));
        return;
    }
    if (lines->first().contains(u';'))
        add({file, 1}, QStringLiteral("ser ut som et ord, men første linje er listens tittel og "
                                      "blir aldri vist"));
    const QStringList entries = wordListEntries(*lines);
    if (entries.isEmpty())
        add({file}, QStringLiteral("har ingen ord etter tittellinja"));

    eachLine(file, entries, 2, [&](const QString &line, const Where &where) {
        const WordListEntry entry = parseWordListEntry(line);
        if (entry.word.isEmpty())
            add(where, QStringLiteral("mangler ordet"));
        else if (entry.word.size() > MaxWordListWordLength)
            add(where, QStringLiteral("ordet %1 har %2 tegn; vinduet har plass til %3")
                               .arg(quoted(entry.word)).arg(entry.word.size())
                               .arg(MaxWordListWordLength));
        // Example: "HUS;ab;c" is flagged, and the finding quotes the code the parser made of it.
        if (line.count(u';') > 1)
            add(where, QStringLiteral("har mer enn ett \";\"; alt etter det første blir lydkoden %1")
                               .arg(quoted(entry.soundCode)));
        requireWordSound(entry.soundCode, entry.word, where);
    });
}

void Checker::checkHelpTexts()
{
    for (const QString &name : HelpTexts) {
        const QString path = m_paths.help(name);
        // An existing help text is read only for readText's encoding and length findings; its
        // lines are not used.
        if (QFileInfo::exists(path))
            readText(path);
        else
            requireFile(name + QStringLiteral(".hlp"), path, {});
    }
}

void Checker::checkFixedSounds()
{
    // Where is empty: these sounds are needed whatever the lists hold.
    for (const QChar letter : LetterBoardAlphabet)
        requireLetterSounds(letter, {});
    // Names are zero-padded to two digits: Tall-00.wav to Tall-15.wav, Min00.wav to Min55.wav (12
    // files), Time01.wav to Time12.wav.
    for (int n = 0; n <= 15; ++n)
        requireFile(QString::asprintf("Tall-%.2d.wav", n), m_paths.numberSound(n), {}, Use::Sound);
    for (int minutes = 0; minutes < 60; minutes += 5)
        requireFile(QString::asprintf("Min%.2d.wav", minutes), m_paths.minuteSound(minutes), {}, Use::Sound);
    for (int hour = 1; hour <= 12; ++hour)
        requireFile(QString::asprintf("Time%.2d.wav", hour), m_paths.hourSound(hour), {}, Use::Sound);
    requireFile(QStringLiteral("Open1.wav"), m_paths.openingSound(), {}, Use::Sound);
}

std::optional<QStringList> Checker::readText(const QString &path)
{
    const Where where{shown(path)};
    const QFileInfo info(path);
    // Something there but not a regular file gets its own message; a path that isn't there at all
    // gets "finnes ikke".
    if (!info.exists() || !info.isFile()) {
        add(where, info.exists() ? QStringLiteral("er ikke en vanlig fil") : QStringLiteral("finnes ikke"));
        return std::nullopt;
    }
    QString error;
    std::optional<TextFile> file = readTextFile(path, &error);
    if (!file) {
        add(where, error);
        return std::nullopt;
    }
    // else-if: invalid bytes are reported only for a file not already reported as UTF-8 without
    // BOM.
    if (file->utf8WithoutBom)
        add(where, QStringLiteral("er lagret som UTF-8 uten BOM; programmet leser filer uten BOM som "
                                  "Windows-1252, så æ, ø og å blir feil (lagre den som Windows-1252 "
                                  "eller som UTF-8 med BOM)"));
    else if (file->invalidBytes)
        add(where, QStringLiteral("inneholder tegn som ikke er tekst; er den lagret med en annen "
                                  "tegnkoding, eller er den ikke en tekstfil?"));
    if (file->linesLeftOut > 0)
        add(where, QStringLiteral("har %1 linjer til etter linje %2; de blir ikke lest")
                           .arg(file->linesLeftOut).arg(ListLimits.lines));
    // Singular and plural are separate messages.
    if (file->linesCut == 1)
        add(where, QStringLiteral("har en linje lengre enn %1 tegn; bare begynnelsen av den blir lest")
                           .arg(ListLimits.lineLength));
    else if (file->linesCut > 1)
        add(where, QStringLiteral("har %1 linjer lengre enn %2 tegn; bare begynnelsen av dem blir lest")
                           .arg(file->linesCut).arg(ListLimits.lineLength));
    return std::move(file->lines);
}

void Checker::checkFieldCount(int fieldCount, int used, const Where &where)
{
    // Fewer fields than used is not reported here; an empty field shows up in the checks of that
    // field.
    if (fieldCount > used)
        add(where, QStringLiteral("har %1 felt; det som står etter felt %2 blir ikke brukt")
                           .arg(fieldCount).arg(used));
}

void Checker::requirePicture(const QString &name, const Where &where)
{
    // An empty name ends the check here. The key carries a folder name, so one name used both as a
    // picture and as a sound is checked as each.
    if (name.isEmpty())
        add(where, QStringLiteral("mangler bildenavn"));
    else if (firstUse(QStringLiteral("Figurer/") + name))
        requireFile(name, m_paths.picture(name), where, Use::Picture);
}

void Checker::requireWordSound(const QString &code, const QString &word, const Where &where)
{
    if (code.isEmpty()) {
        add(where, QStringLiteral("mangler lydkode"));
        return;
    }
    // Example: code "hus" names the file "ordhus.wav".
    const QString fileName = QStringLiteral("ord") + code + QStringLiteral(".wav");
    if (firstUse(QStringLiteral("OrdListe/") + fileName))
        requireSound(fileName, {m_paths.wordSound(code), MissingSound::Word, word, code}, where);
}

void Checker::requireLetterSounds(const QString &caption, const Where &where)
{
    // Keyed by the stem, so captions that share a stem are checked once. Each stem needs stem +
    // "1.wav" (the name, letterSound index 1) and stem + "2.wav" (the sound, index 0).
    const QString stem = letterSoundStem(caption);
    if (!firstUse(QStringLiteral("LydFiler/") + stem))
        return;
    requireSound(stem + QStringLiteral("1.wav"),
                 {m_paths.letterSound(caption, 1), MissingSound::LetterName, caption}, where);
    requireSound(stem + QStringLiteral("2.wav"),
                 {m_paths.letterSound(caption, 0), MissingSound::LetterSound, caption}, where);
}

// Each sound is asked for once (see firstUse), so the list needs no check of its own.
void Checker::requireSound(const QString &fileName, const MissingSound &sound, const Where &where)
{
    const bool there = requireFile(fileName, sound.path, where, Use::Sound);
    // Names that aren't plain already got a finding in requireFile and are not gathered.
    if (!there && m_listMissing && isPlainName(fileName))
        m_report.missingSounds.append(sound);
}

bool Checker::firstUse(const QString &key)
{
    const size_t hash = qHash(key, 0);
    if (m_used.contains(hash))
        return false;
    m_used.insert(hash);
    return true;
}

// The windows sound out a word letter by letter.
void Checker::requireLetterSoundsOf(const QString &word, const Where &where)
{
    // A space is reported once per word; every other letter is checked for its sounds.
    if (word.contains(u' '))
        add(where, QStringLiteral("ordet %1 har mellomrom; en blank bokstav har ingen bokstavlyd")
                           .arg(quoted(word)));
    for (const QChar letter : word) {
        if (letter != u' ')
            requireLetterSounds(letter, where);
    }
}

bool Checker::requireFile(const QString &fileName, const QString &path, const Where &where, Use use)
{
    // Nothing on disk is looked at for a name with separators or "..".
    if (!isPlainName(fileName)) {
        add(where, QStringLiteral("%1 er ikke et filnavn i en mappe; navn fra listene kan ikke "
                                  "inneholde /, \\, : eller være ..")
                           .arg(quoted(fileName)));
        return false;
    }
    const QString usedIn = where.file.isEmpty()
        ? QString()
        : QStringLiteral(" (brukt i %1, linje %2)").arg(where.file).arg(where.line);
    // The folder's listing answers for a missing file, so that 200 000
    // missing names cost no look-up each.
    const QFileInfo info(path);
    // Only a name found in the listing gets a QFileInfo look at its type. Findings about a file's
    // content count against the list that named it, not the file.
    const bool listed = m_paths.exists(path);
    if (listed && info.isFile()) {
        QString problem;
        if (use == Use::Picture && pictures::Picture::load(path, &problem).isNull())
            add({shown(path)}, QStringLiteral("bildet kan ikke vises: ") + problem + usedIn, where.file);
        if (use == Use::Sound)
            if (const wav::Check sound = wav::checkFile(path); !sound.ok())
                add({shown(path)}, QStringLiteral("lyden kan ikke spilles av: ") + sound.problem + usedIn,
                    where.file);
        return true;
    }
    // A listed path that is neither missing nor a regular file is not opened.
    if (listed && info.exists()) { // a FIFO, a device: opening it could wait for ever
        add({shown(path)}, QStringLiteral("er ikke en vanlig fil") + usedIn, where.file);
        return false;
    }
    const QString folder = info.path();
    // Whether a folder exists is looked up once and cached.
    auto isFolder = m_isFolder.find(folder);
    if (isFolder == m_isFolder.end())
        isFolder = m_isFolder.insert(folder, QFileInfo(folder).isDir());
    const bool folderMissing = !*isFolder;
    // When the folder is missing, the folder is the key. Example: 100 pictures in a missing folder
    // give one "mappen finnes ikke", not 100 findings.
    const QString missing = folderMissing ? folder : path;
    const size_t hash = qHash(missing, 0);
    if (m_reported.contains(hash))
        return false;
    m_reported.insert(hash);
    if (folderMissing)
        add({shown(folder)}, QStringLiteral("mappen finnes ikke"));
    else
        add({shown(path)}, QStringLiteral("finnes ikke") + usedIn, where.file);
    return false;
}

void Checker::add(const Where &where, const QString &message, const QString &list)
{
    const QString countedIn = list.isEmpty() ? where.file : list;
    const int count = ++m_perList[countedIn];
    if (count <= ContentReport::MaxFindingsPerList)
        m_report.findings.append({where.file, where.line, message});
    else if (count == ContentReport::MaxFindingsPerList + 1)
        m_report.findings.append({countedIn, 0, QStringLiteral("flere funn som gjelder denne filen, blir bare "
                                                               "talt med nedenfor")});
    else
        ++m_report.unlisted;
}

QString Checker::shown(const QString &path) const
{
    const QString prefix = m_appDir + u'/';
    // A path under the app folder is shown relative to it; any other path is shown in full.
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

} // namespace

QString Finding::text() const
{
    const QString place = line > 0 ? QStringLiteral("%1, linje %2").arg(file).arg(line) : file;
    return printable(place + QStringLiteral(": ") + message);
}

QString ContentReport::text() const
{
    QString text;
    for (const Finding &finding : findings)
        text += finding.text() + u'\n';
    if (ok())
        text += QStringLiteral("Innholdet er komplett.\n");
    else
        text += QStringLiteral("Innholdet er ikke komplett: %1 funn.\n").arg(findings.size() + unlisted);
    return text;
}

ContentReport checkContent(const QString &appDir, MissingSoundList missing)
{
    // Cleaned once, so the Checker's m_appDir and m_paths get the same form of the folder.
    return Checker(QDir::cleanPath(appDir), missing).run();
}

} // namespace content
