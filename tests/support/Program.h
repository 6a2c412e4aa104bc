#pragma once

#include "Recorders.h"
#include "RecordingPrinters.h"

#include "platform/Environment.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"

#include <QTemporaryDir>

#include <memory>

// A main menu on a content folder of the test's own, with recorded sound and
// message boxes and printers, a fixed screen and a seeded random generator.
// PDF files go into `documents`.
struct Program {
    explicit Program(QSize screen = QSize(1024, 768), const QByteArray &setup = QByteArray("SisteTema = 1\r\n"),
                     bool withExercises = true);

    // Writes a file into the content folder (creating its folder).
    void write(const QString &relativePath, const QByteArray &bytes) const;
    QString path(const QString &relativePath) const;

    QTemporaryDir dir;
    QTemporaryDir config;
    RecordingSound sound;
    RecordingMessages messages;
    RecordingPrinters printers;
    QTemporaryDir documents;
    Environment env;
    std::unique_ptr<TMelding01> melding;
    std::unique_ptr<TFMain> main;
};
