#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <Qt>

// The rules about letters that the reading and writing windows share: which
// letters are vowels, the colour a letter is shown in, and letter case. The
// file name of a letter's sound is content::letterSoundStem (ContentPaths.h);
// the alphabets of the letter pages and the letter board are in ListFormats.h.
namespace content {

// The nine vowels; every other letter counts as a consonant.
inline constexpr QStringView Vowels = u"AEIOUYÆØÅ";

// True when the text is one vowel, in either case. Blanks around the letter
// (a letter page's first field keeps them) do not count.
bool isVowel(QStringView letter);

// The colour of a letter by the "Farger" setting: with konsonantBlaa 0 every
// letter is red; otherwise vowels are red and everything else blue.
Qt::GlobalColor letterColour(QStringView letter, int konsonantBlaa);

// The text in upper case (or lower), converted letter by letter so that its
// length never changes ("æ" → "Æ", but "ß" stays one letter): a caption and
// the places of a word keep their count in either case.
QString inCase(const QString &text, bool upper);
QChar inCase(QChar c, bool upper);

// The 0-based position of a typed character in an alphabet of capitals,
// whatever its case; -1 when it is not there.
int alphabetIndex(QStringView alphabet, QChar typed);

} // namespace content
