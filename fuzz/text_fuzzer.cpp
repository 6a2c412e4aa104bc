// Feeds arbitrary bytes to the text reader every list and help text goes
// through: any encoding mark, any line ends, any bytes. Beyond not crashing,
// a line never holds a line break, and no byte turns into more than one letter.

#include "content/TextFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto bytes = QByteArrayView(data, qsizetype(size));
    const content::TextFile text = content::decodeText(bytes);
    qsizetype letters = 0;
    for (const QString &line : text.lines) {
        if (line.contains(u'\n') || line.contains(u'\r'))
            std::abort();
        letters += line.size();
    }
    if (letters > bytes.size())
        std::abort();
    return 0;
}
