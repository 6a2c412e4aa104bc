#include "Program.h"

#include "app/ExerciseWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Program::Program(QSize screen, const QByteArray &setup, bool withExercises)
    : env{sound, messages, screen, true}
{
    env.seed = 12345;
    env.printers = &printers;
    env.pdfFolder = documents.filePath(QStringLiteral("Kvistum"));
    // Settings of a read-only folder go here, never to the real user's folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (!setup.isNull())
        write(QStringLiteral("SetUp.def"), setup);
    melding = std::make_unique<TMelding01>(screen);
    main = std::make_unique<TFMain>(env, *melding, dir.path());
    main->createHelpWindows();
    if (withExercises) {
        // The letters window reads its pages when it is made and reports a
        // missing file then; tests of other windows want no such message.
        if (!QFileInfo::exists(path(QStringLiteral("LeseBokst.txt"))))
            write(QStringLiteral("LeseBokst.txt"), "A;ape;ape.svg;ape\r\n");
        createExerciseWindows(*main);
    }
}

QString Program::path(const QString &relativePath) const { return dir.filePath(relativePath); }

void Program::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString full = path(relativePath);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
