// Feeds arbitrary bytes to the reader of "SetUp.def". Beyond not crashing,
// whatever it makes of them is a record the program can write and read back
// unchanged: a teacher's odd file never turns into settings that drift.

#include "shell/Settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Settings read;
    read.read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray written = read.write(read.SisteTema);
    if (written.count("\r\n") != qsizetype(Settings::keys.size()))
        std::abort();

    Settings again;
    again.read(written);
    for (const Settings::Key &key : Settings::keys)
        if (again.*key.field != read.*key.field)
            std::abort();
    return 0;
}
