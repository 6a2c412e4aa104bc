// Reads arbitrary bytes as a list file, as the windows do, and parses every
// line with every list format: letter pages, words, sentences, word lists.
// Beyond not crashing, the fields keep the promises the windows rely on.

#include "content/ListFormats.h"
#include "content/TextFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

int fields(const QString &line)
{
    return int(line.count(u';')) + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace content;
    const TextFile file = decodeText(QByteArrayView(data, qsizetype(size)));
    for (const QString &line : file.lines) {
        const LetterLine letter = parseLetterLine(line);
        require(!letter.word.contains(u' ') && !letter.picture.contains(u' ')
                && !letter.soundCode.contains(u' ') && letter.fieldCount == fields(line));

        const WordLine word = parseWordLine(line);
        require(!word.picture.contains(u' ') && !word.soundCode.contains(u' ')
                && word.fieldCount == fields(line) && line.startsWith(word.word));

        for (const qsizetype limit : {qsizetype(-1), qsizetype(100)}) {
            const SentenceLine sentence = parseSentenceLine(line, limit);
            qsizetype codeChars = 0;
            for (const QString &code : sentence.soundCodes) {
                require(!code.isEmpty() && !code.contains(u' ') && !code.contains(u';'));
                codeChars += code.size();
            }
            require(limit < 0 || codeChars <= limit);
            // The words are the sentence split at single blanks, nothing lost.
            const QString joined = sentenceWords(sentence.sentence).join(u' ');
            require(joined == sentence.sentence || joined + u' ' == sentence.sentence);
        }

        const WordListEntry entry = parseWordListEntry(line);
        require(!entry.word.contains(u';') && !entry.soundCode.contains(u' ')
                && !entry.soundCode.contains(u';'));
    }
    require(wordListEntries(file.lines).size() == std::max<qsizetype>(0, file.lines.size() - 1));
    return 0;
}
