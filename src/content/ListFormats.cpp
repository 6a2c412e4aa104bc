/*
 * Splits list lines at ";" into the structs the windows read: the first field is kept as written,
 * later fields lose their blanks, value() reads missing fields as empty, and fieldCount records
 * how many fields the line had.
 */
#include "ListFormats.h"

namespace content {

QString withoutBlanks(QString text)
{
    text.remove(u' ');
    return text;
}

LetterLine parseLetterLine(const QString &line)
{
    // split always gives at least one field, even for an empty line, so at(0) exists and
    // fieldCount is at least 1.
    const QStringList fields = line.split(u';');
    return {fields.at(0), withoutBlanks(fields.value(1)), withoutBlanks(fields.value(2)),
            withoutBlanks(fields.value(3)), int(fields.size())};
}

WordLine parseWordLine(const QString &line)
{
    const QStringList fields = line.split(u';');
    return {fields.at(0), withoutBlanks(fields.value(1)), withoutBlanks(fields.value(2)),
            int(fields.size())};
}

QStringView wordOfLine(QStringView line)
{
    const qsizetype separator = line.indexOf(u';');
    return separator < 0 ? line : line.first(separator);
}

SentenceLine parseSentenceLine(const QString &line, qsizetype codeCharLimit)
{
    const QStringList fields = line.split(u';');
    QString codes = fields.value(2);
    // With codes "ab cd" and limit 4, the character at 4 is "d", so the text is cut to "ab c" and
    // then to "ab ", leaving one code; with limit 5 a blank sits there and "ab cd" stays whole.
    // Codes with no blank before the cut become empty.
    if (codeCharLimit >= 0 && codes.size() > codeCharLimit) {
        // A code the limit cuts in two would name another sound: drop it.
        const bool cutInTwo = codes.at(codeCharLimit) != u' ';
        codes.truncate(codeCharLimit);
        if (cutInTwo)
            codes.truncate(codes.lastIndexOf(u' ') + 1);
    }
    return {fields.at(0), withoutBlanks(fields.value(1)), codes.split(u' ', Qt::SkipEmptyParts),
            int(fields.size())};
}

QStringList sentenceWords(const QString &sentence)
{
    QStringList words = sentence.split(u' ');
    // "" splits to one empty word, so the last element exists; "a b " gives "a", "b", "" and loses
    // the last.
    if (words.constLast().isEmpty()) // the text is empty or ends with a blank
        words.removeLast();
    return words;
}

WordListEntry parseWordListEntry(const QString &line)
{
    const qsizetype separator = line.indexOf(u';');
    // With no ";" the whole trimmed line is the word and the code is empty.
    if (separator < 0)
        return {line.trimmed(), {}};
    QString code = line.mid(separator + 1);
    code.remove(u' ').remove(u';');
    return {wordOfEntry(line).toString(), code};
}

QStringView wordOfEntry(QStringView line)
{
    return wordOfLine(line).trimmed();
}

QStringList wordListEntries(const QStringList &fileLines)
{
    return fileLines.mid(1);
}

} // namespace content
