#include "content/SentenceFile.h"

#include <algorithm>

namespace content {

Sentence readSentence(const QString &line, SentenceWindow window)
{
    const SentenceLine fields
        = parseSentenceLine(line, window == SentenceWindow::Write ? MaxWriteSentenceCodeChars : -1);
    return {fields.sentence, fields.picture, sentenceWords(fields.sentence), fields.soundCodes};
}

SentenceFit fit(const Sentence &sentence, SentenceWindow window)
{
    if (sentence.text.trimmed().isEmpty())
        return SentenceFit::Empty;
    const bool tooLong = window == SentenceWindow::Write ? sentence.text.size() > MaxWriteSentenceLength
                                                         : sentence.words.size() > MaxSentenceWords;
    return tooLong ? SentenceFit::TooLong : SentenceFit::Fits;
}

QString tooLongMessage(const QStringList &sentences)
{
    // Far longer than any sentence a window takes; a longer line (a whole
    // text without breaks) is named by its beginning, so the box fits.
    constexpr qsizetype longestShown = 100;
    if (sentences.size() == 1) {
        const QString &sentence = sentences.first();
        return QStringLiteral("Setningen er for lang: ")
               + (sentence.size() > longestShown ? sentence.left(longestShown) + u'…' : sentence);
    }
    return QStringLiteral("%1 setninger er for lange og blir hoppet over").arg(sentences.size());
}

bool holdsSentence(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        const QStringView sentence = QStringView(line).left(line.indexOf(u';'));
        return std::any_of(sentence.begin(), sentence.end(), [](QChar c) { return !c.isSpace(); });
    });
}

QString noSentenceMessage(const QString &path, SentenceWindow window)
{
    return (window == SentenceWindow::Read ? QStringLiteral("Ingen setninger å lese i filen : ")
                                           : QStringLiteral("Ingen setninger å skrive i filen : "))
           + path;
}

QList<Span> wordSpans(const QString &text)
{
    QList<Span> spans;
    int first = 0;
    for (const QString &word : sentenceWords(text)) {
        spans.append({first, first + int(word.size()) - 1});
        first += int(word.size()) + 1; // the blank after it
    }
    return spans;
}

std::optional<QString> takeLine(QStringList &lines, int &index, bool consume,
                                const std::function<bool(const QString &)> &accept,
                                const std::function<int(int index, int count)> &next)
{
    const qsizetype tries = lines.size();
    for (qsizetype tried = 0; tried < tries && !lines.isEmpty(); ++tried) {
        if (index > lines.size() - 1)
            index = 0;
        if (index < 0)
            index = int(lines.size()) - 1;
        const QString line = lines.at(index);
        if (consume)
            lines.removeAt(index);
        if (accept(line))
            return line;
        // A refused line would be taken out when met: every one goes now, in
        // one pass, as one at a time costs a pass over the list each (hours
        // for a list of 200 000 blank lines).
        if (consume)
            lines.removeIf([&accept](const QString &other) { return !accept(other); });
        if (!lines.isEmpty())
            index = next(index, int(lines.size()));
    }
    return std::nullopt;
}

} // namespace content
