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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvistum"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const Options options = Options::parse(app.arguments().mid(1), QDir::currentPath(),
                                           QApplication::applicationDirPath() + "/content");
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    if (options.checkContent) {
        const content::ContentReport report = content::checkContent(options.appDir);
        std::fputs(qPrintable(report.text()), stdout);
        return report.ok() ? 0 : 1;
    }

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
