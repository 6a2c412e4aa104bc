#include "app/Options.h"
#include "app/Startup.h"
#include "content/ContentCheck.h"
#include "platform/Messages.h"
#include "platform/SdlSound.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>

#include <cstdio>

namespace {

QString besideProgram(const char *argv0)
{
    // The content folder the build makes next to the executable.
    return QFileInfo(QFile::decodeName(argv0)).absoluteDir().filePath(QStringLiteral("content"));
}

int checkContent(int argc, char *argv[], const QString &dir)
{
    QCoreApplication app(argc, argv); // no window needed
    const content::ContentReport report = content::checkContent(dir);
    const QByteArray text = report.text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return report.ok() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Options options = Options::parse(arguments, QDir::currentPath(), besideProgram(argv[0]));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    if (options.checkContent)
        return checkContent(argc, argv, options.appDir);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvistum"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    SdlSound sound;
    BoxMessages messages;
    Environment env{sound, messages, QGuiApplication::primaryScreen()->size()};
    if (options.screen) {
        env.screen = *options.screen;
        env.screenGiven = true;
    }

    Startup startup(env, options.appDir);
    startup.start();
    return app.exec();
}
