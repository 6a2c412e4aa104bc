// A stand-in for the program's start and exit, for the tests that kill it:
//
//   settings_writer save FOLDER CONFIG   reads the settings of FOLDER, prints
//                                        "saving", then saves two different
//                                        records in turn until it is killed
//   settings_writer read FOLDER CONFIG   reads them once and prints what it
//                                        read (the file as it would be saved)
//                                        and every message, then exits
//
// CONFIG is the user's configuration folder, which holds the user's copy.

#include "SavedRecords.h"

#include "platform/Messages.h"
#include "shell/Settings.h"
#include "shell/SettingsFile.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class PrintedMessages final : public MessageSink {
public:
    void information(const QString &text) override { std::printf("message: %s\n", qPrintable(text)); }
    void error(const QString &text) override { std::printf("error: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || (args[1] != QLatin1String("save") && args[1] != QLatin1String("read"))) {
        std::fprintf(stderr, "usage: settings_writer save|read FOLDER CONFIG\n");
        return 2;
    }
    PrintedMessages messages;
    const SettingsFile file(args[2], args[3]);
    Settings read;
    file.read(read, messages);
    if (args[1] == QLatin1String("read")) {
        std::fputs(read.write(read.SisteTema).constData(), stdout);
        return 0;
    }
    std::puts("saving"); // the test may now kill it inside the saves
    std::fflush(stdout);
    for (int which = 1;; which = 1 - which)
        if (!file.write(savedRecord(which), savedTheme(which), messages))
            return 1;
}
