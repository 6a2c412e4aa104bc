#pragma once

#include <QObject>

#include <memory>

#include "platform/Environment.h"

class QApplication;
class TFMain;
class TIntro;
class TMelding01;

// The program's start and end: the splash for three seconds, then the main
// menu built and the opening sound heard to its end, the other windows made
// while it plays, and the menu shown; closing the menu ends the program.
class Startup : public QObject {
    Q_OBJECT
public:
    Startup(Environment &env, QString appDir);
    ~Startup() override;

    void start();
    // What the splash timer does; public so that a benchmark can skip the
    // designed wait.
    void SplashTimer();

    TFMain *mainWindow() const { return m_main.get(); }

signals:
    void mainMenuShown();

private:
    Environment &m_env;
    QString m_appDir;
    std::unique_ptr<TIntro> m_intro;
    std::unique_ptr<TMelding01> m_melding;
    std::unique_ptr<TFMain> m_main;
};

// What every window of the program shares: the name the desktop knows it by,
// the Fusion style, and Qt's own texts in Norwegian. The icon comes with the
// splash (`Startup::start`).
void setUpApplication(QApplication &app);
