// One pupil of a class that starts the program on one shared folder: the
// program's own start-up (the splash's designed three seconds skipped, sound
// played nowhere, message boxes printed), then one setting changed as the
// pupil's windows would change it, and the main menu closed, which saves the
// settings as every run of the program does.
//
//   classroom_pupil FOLDER NUMBER [installed]
//
// The user's configuration folder is XDG_CONFIG_HOME's, as for the program.
// Prints, one line each:
//   menu MS          time from process start to the menu shown
//   cpu MS           processor time the process had used by then
//   read TEXT        the settings it started with, as a file ("\r\n" as "|")
//   saving TEXT      the file its exit saves
//   saved MS         how long the save took
//   message TEXT     every message box

#include "ProcessTime.h"
#include "Recorders.h"

#include "app/Startup.h"
#include "platform/Messages.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class PrintedMessages final : public MessageSink {
public:
    void information(const QString &text) override { print("message", text.toUtf8()); }
    void error(const QString &text) override { print("message", text.toUtf8()); }

    static void print(const char *what, const QByteArray &text)
    {
        std::printf("%s %s\n", what, QByteArray(text).replace("\r\n", "|").replace('\n', '|').constData());
        std::fflush(stdout); // the test may kill the pupil at any moment after
    }
};

// The pupil's own values, in the first, a middle and the last line of the
// file, so that a file mixed from two saves is told from both.
void change(Settings &settings, int pupil)
{
    settings.Bokstavering = pupil % 2;
    settings.Regne2_NumbrMax = 1000 + pupil;
    settings.KonsonantBlaa = pupil / 2 % 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();
    bool numbered = false;
    const int pupil = args.value(2).toInt(&numbered);
    if (args.size() < 3 || !numbered) {
        std::fprintf(stderr, "usage: classroom_pupil FOLDER NUMBER [installed]\n");
        return 2;
    }
    RecordingSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, QSize(1024, 768), true};
    env.installedContent = args.value(3) == QLatin1String("installed");

    Startup startup(env, args[1]);
    QObject::connect(&startup, &Startup::mainMenuShown, &app, [&] {
        TFMain &main = *startup.mainWindow();
        PrintedMessages::print("menu", QByteArray::number(msSinceProcessStart(), 'f', 1));
        PrintedMessages::print("cpu", QByteArray::number(1000.0 * double(std::clock()) / CLOCKS_PER_SEC, 'f', 1));
        PrintedMessages::print("read", main.write(main.SisteTema));
        change(main, pupil);
        PrintedMessages::print("saving", main.write(main.VelgTreningTag));
        QElapsedTimer save;
        save.start();
        main.close(); // saves, and ends the program
        PrintedMessages::print("saved", QByteArray::number(save.nsecsElapsed() / 1e6, 'f', 2));
    });
    startup.start();
    QTimer::singleShot(0, &app, [&] { startup.SplashTimer(); });
    return app.exec();
}
