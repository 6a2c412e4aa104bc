/*
 * Builds every content path from the program folder: each accessor picks a subfolder and file name
 * and hands them to inFolder, which refuses names isPlainName rejects and otherwise passes them to
 * resolve. resolve tries the exact path first and falls back to a case-insensitive match taken
 * from listing. listing keeps one cached Listing per folder in m_listings; with Lookup::Live it is
 * read again whenever the folder's modification time differs, with Lookup::Snapshot it is read
 * once and also answers exists().
 */
#include "ContentPaths.h"

#include "Letters.h"

#include <QDir>
#include <QFileInfo>

namespace content {

namespace {

const QString SoundFolder = QStringLiteral("LydFiler");
const QString WordSoundFolder = QStringLiteral("OrdListe");
const QString PictureFolder = QStringLiteral("Figurer");
const QString HelpFolder = QStringLiteral("Hjelp");

QString unsafeNameShown(const QString &name)
{
    QString shown = name;
    shown.replace(u'/', u'\u2215').replace(u'\\', u'\u2215');
    return shown + QStringLiteral(" (ugyldig navn)");
}

} // namespace

QString letterSoundStem(const QString &caption)
{
    // Lowering comes before the comparisons, so "Æ" and "æ" both give "ae", while "Æble" becomes
    // "æble", which is no lone "æ" and keeps its letters.
    const QString stem = inCase(caption, false).left(4);
    if (stem == u"æ")
        return QStringLiteral("ae");
    if (stem == u"ø")
        return QStringLiteral("oe");
    if (stem == u"å")
        return QStringLiteral("aa");
    return stem;
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // ".." is refused only as the whole name above, so "a..b.wmf" passes here; DEL (0x7F) counts
    // with the control characters below 0x20.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

ContentPaths::ContentPaths(QString appDir, Lookup lookup)
    : m_appDir(std::move(appDir)), m_lookup(lookup)
{
}

QString ContentPaths::list(const QString &fileName) const
{
    return inFolder({}, fileName);
}

QString ContentPaths::setupFile() const
{
    return inFolder({}, QStringLiteral("SetUp.def"));
}

QString ContentPaths::letterSound(const QString &caption, int bokstavering) const
{
    // Any value other than 1 (0, 2, -1) gives the "2.wav" form.
    const QString form = bokstavering == 1 ? QStringLiteral("1.wav") : QStringLiteral("2.wav");
    return inFolder(SoundFolder, letterSoundStem(caption) + form);
}

QString ContentPaths::wordSound(const QString &code) const
{
    return inFolder(WordSoundFolder, QStringLiteral("ord") + code + QStringLiteral(".wav"));
}

QString ContentPaths::picture(const QString &name) const
{
    return inFolder(PictureFolder, name);
}

QString ContentPaths::numberSound(int n) const
{
    // "%.2d" pads to at least two digits: 7 gives "Tall-07.wav", 123 gives "Tall-123.wav".
    return inFolder(SoundFolder, QString::asprintf("Tall-%.2d.wav", n));
}

QString ContentPaths::minuteSound(int minutes) const
{
    return inFolder(SoundFolder, QString::asprintf("Min%.2d.wav", minutes));
}

QString ContentPaths::hourSound(int hour) const
{
    return inFolder(SoundFolder, QString::asprintf("Time%.2d.wav", hour));
}

QString ContentPaths::openingSound() const
{
    return inFolder(SoundFolder, QStringLiteral("Open1.wav"));
}

QString ContentPaths::help(const QString &name) const
{
    return inFolder(HelpFolder, name + QStringLiteral(".hlp"));
}

bool ContentPaths::exists(const QString &path) const
{
    if (m_lookup == Lookup::Live)
        return QFileInfo::exists(path);
    // The name is matched exactly, as resolve already returned the real spelling; a path with no
    // slash, or one only at index 0, is false. An unsafe name has its slashes replaced, so it is
    // looked up in its real folder and never found there.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 && listing(path.left(slash)).existing.contains(path.mid(slash + 1));
}

QString ContentPaths::inFolder(const QString &folder, const QString &name) const
{
    // The subfolder is itself resolved case-insensitively inside m_appDir, so a folder spelt
    // "figurer" on disk is found; m_appDir is used as given.
    const QString dir = folder.isEmpty() ? m_appDir : resolve(m_appDir, folder);
    // No look-up is done for a refused name: it goes straight to the shown form.
    if (!isPlainName(name))
        return dir + u'/' + unsafeNameShown(name);
    return resolve(dir, name);
}

QString ContentPaths::resolve(const QString &dir, const QString &name) const
{
    const QString exact = dir + u'/' + name;
    // With Snapshot even the exact check comes from the cached listing, so no file-system call is
    // made per name.
    if (m_lookup == Lookup::Snapshot ? listing(dir).existing.contains(name) : QFileInfo::exists(exact))
        return exact;
    const QString real = listing(dir).byFoldedName.value(name.toCaseFolded());
    // With no case twin the exact path is returned although it names no file, and callers report
    // it as missing.
    return real.isEmpty() ? exact : dir + u'/' + real;
}

const ContentPaths::Listing &ContentPaths::listing(const QString &dir) const
{
    const bool snapshot = m_lookup == Lookup::Snapshot;
    if (snapshot)
        if (const auto found = m_listings.constFind(dir); found != m_listings.cend())
            return *found;
    // A folder's modification time changes whenever a file in it is added,
    // removed or renamed, which is all a listing records.
    const QDateTime modified = snapshot ? QDateTime() : QFileInfo(dir).lastModified();
    Listing &cached = m_listings[dir];
    // For a missing folder lastModified() is an invalid QDateTime, equal to the invalid one a
    // fresh Listing holds, so it returns empty without listing; once the folder appears its time
    // differs and it is read.
    if (!snapshot && cached.modified == modified) // a missing folder stays empty
        return cached;

    cached = Listing{modified, {}, {}};
    // Sorting by name makes the winner of two case twins the same on every read; Hidden and System
    // keep such files findable.
    const QFileInfoList entries = QDir(dir).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString real = entry.fileName();
        const QString folded = real.toCaseFolded();
        if (!cached.byFoldedName.contains(folded)) // of two case twins, the first in order wins
            cached.byFoldedName.insert(folded, real);
        // exists() is false for a link to nothing, so existing agrees with what QFileInfo::exists
        // gives in Live mode, while byFoldedName still lists the link.
        if (snapshot && entry.exists())
            cached.existing.insert(real);
    }
    return cached;
}

} // namespace content
