/*
 * Starts the program: turns the arguments into Options, then either prints the version, runs the
 * content check or the sound making on a windowless QCoreApplication, or builds the full
 * application with its sound and message backends and hands it to Startup. Exit status is 2 for a
 * bad command line and 0 for --version. The check gives 0 or 1, and sound making returns what
 * makeSounds returns.
 */
#include "app/MakeSounds.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "content/ContentCheck.h"
#include "platform/Memory.h"
#include "platform/Messages.h"
#include "platform/SdlSound.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextStream>

#include <cstdio>

namespace {

// The folder of the running executable, found by the kernel's link rather
// than argv[0], which is only "kvistum" when the program is started from PATH.
QDir programDir(const char *argv0)
{
    // canonicalFilePath is empty when the link cannot be resolved, and then argv[0] is used
    // instead.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(exe.isEmpty() ? QFile::decodeName(argv0) : exe).absoluteDir();
}

// Writes the report as UTF-8 bytes to stdout, whatever the locale; exit status 0 when the report
// is ok, 1 otherwise.
int checkContent(int argc, char *argv[], const QString &dir)
{
    QCoreApplication app(argc, argv); // no window needed
    const content::ContentReport report = content::checkContent(dir);
    const QByteArray text = report.text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return report.ok() ? 0 : 1;
}

int makeSounds(int argc, char *argv[], const QString &dir)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    return makeSounds(dir, findEspeak(), out);
}

} // namespace

int main(int argc, char *argv[])
{
    // Called before any Qt object exists.
    memory::returnLargeBuffersToTheSystem();
    QStringList arguments;
    // Starts at 1: parse takes the arguments without the program name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QDir program = programDir(argv[0]);
    // The candidates in order: the current folder, "content" beside the executable, and the
    // installed share folder.
    const Options options = Options::parse(
        arguments, QDir::currentPath(),
        program.filePath(QStringLiteral("content")),                             // a build tree
        QDir::cleanPath(program.filePath(QStringLiteral(KVISTUM_INSTALLED_CONTENT)))); // a package
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    if (options.version) {
        std::printf("kvistum %s\n", KVISTUM_VERSION);
        return 0;
    }
    // Both of these return before a QApplication is made, so neither needs a display.
    if (options.checkContent)
        return checkContent(argc, argv, options.appDir);
    if (options.makeSounds)
        return makeSounds(argc, argv, options.appDir);

    QApplication app(argc, argv);
    setUpApplication(app);

    SdlSound sound;
    BoxMessages messages;
    // The primary screen's size is the default; --screen overrides it and marks it as given.
    Environment env{sound, messages, QGuiApplication::primaryScreen()->size()};
    if (options.screen) {
        env.screen = *options.screen;
        env.screenGiven = true;
    }
    env.installedContent = options.installedContent;

    // Declared after app, so it is destroyed first, while the application still exists.
    Startup startup(env, options.appDir);
    startup.start();
    return app.exec();
}
