#include "app/Startup.h"

#include "app/ExerciseWindows.h"
#include "app/QtTexts.h"
#include "shell/Cursor.h"
#include "shell/Glyphs.h"
#include "shell/TFMain.h"
#include "shell/TIntro.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"
#include "platform/SoundBackend.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The desktop entry's name, which the running windows are known by.
QString appId() { return QStringLiteral("no.kvistum.Kvistum"); }

} // namespace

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

void Startup::start()
{
    m_intro->open(m_env.screenGiven);
    // A sound server can take up to two seconds to start a new stream (the
    // rest of its idle sink's period): started while the splash shows, the
    // opening sound begins as soon as it is played.
    m_env.sound.prepare();
    // The icon theme is searched once the splash is up: the search takes a
    // few milliseconds the splash need not wait for.
    QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(programIcon(appId())); });
}

void Startup::SplashTimer()
{
    m_intro->Timer1->setEnabled(false);
    m_main = std::make_unique<TFMain>(m_env, *m_melding, m_appDir);
    connect(m_main.get(), &TFMain::closed, this, [this] {
        m_melding->close();
        m_intro->close();
        QCoreApplication::quit();
    });
    // The splash stays until the opening sound has ended, as "wait" keeps it;
    // the other windows are made while the sound plays rather than after it.
    m_main->Play(m_main->paths().openingSound());
    createExerciseWindows(*m_main);
    m_main->prepareToShow();
    m_main->WaitForSound();
    cursor::arrow();
    showOverScreen(m_main.get(), m_env.screen, m_env.screenGiven);
    m_intro->putAway();
    emit mainMenuShown();
}

void setUpApplication(QApplication &app)
{
    // The desktop entry's name ties the running windows to the menu entry:
    // it is the Wayland app id, and as the application's name it is the class
    // of X's WM_CLASS, which the entry names as its StartupWMClass.
    QApplication::setApplicationName(appId());
    QGuiApplication::setDesktopFileName(appId());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installNorwegianQtTexts(app);
}
