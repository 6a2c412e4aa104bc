#include "app/Startup.h"

#include "app/ExerciseWindows.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/TIntro.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"

#include <QCoreApplication>

Startup::Startup(Environment &env, QString appDir)
    : m_env(env), m_appDir(std::move(appDir)),
      m_intro(std::make_unique<TIntro>(env.screen)),
      m_melding(std::make_unique<TMelding01>(env.screen))
{
    connect(m_intro.get(), &TIntro::Timer1Timer, this, &Startup::SplashTimer);
}

Startup::~Startup()
{
    m_main.reset(); // the exercise and help windows go with it
}

void Startup::start() { m_intro->open(m_env.screenGiven); }

void Startup::SplashTimer()
{
    m_intro->Timer1->setEnabled(false);
    m_main = std::make_unique<TFMain>(m_env, *m_melding, m_appDir);
    connect(m_main.get(), &TFMain::closed, this, [this] {
        m_melding->close();
        m_intro->close();
        QCoreApplication::quit();
    });
    m_main->Play(m_main->paths().openingSound(), QStringLiteral("wait"));
    createExerciseWindows(*m_main);
    cursor::arrow();
    showOverScreen(m_main.get(), m_env.screen, m_env.screenGiven);
    m_intro->hide();
    emit mainMenuShown();
}
