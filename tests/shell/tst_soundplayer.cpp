#include "Recorders.h"

#include "shell/Cursor.h"
#include "shell/SoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void optionWaitIsExact_data();
    void optionWaitIsExact();
    void missingFileIsReportedAndSkipped();
    void noDeviceIsToldOnce();
    void unplayableFileShowsTheDeviceText();

private:
    QTemporaryDir m_dir;
    QString m_wav;
};

void TestSoundPlayer::init()
{
    m_wav = m_dir.filePath("a1.wav");
    QFile file(m_wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF"); // the recorder never reads it
}

void TestSoundPlayer::optionWaitIsExact_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("wait");
    QTest::newRow("wait") << "wait" << true;
    QTest::newRow("Wait") << "Wait" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("immediate") << "immediate" << false;
}

void TestSoundPlayer::optionWaitIsExact()
{
    RecordingSound sound;
    RecordingMessages messages;
    SoundPlayer player(sound, messages);
    QFETCH(QString, option);
    player.play(m_wav, option);
    QCOMPARE(sound.played.size(), 1);
    QCOMPARE(sound.played[0].path, m_wav);
    QTEST(sound.played[0].wait, "wait");
    QVERIFY(messages.infos.isEmpty());
}

void TestSoundPlayer::missingFileIsReportedAndSkipped()
{
    RecordingSound sound;
    RecordingMessages messages;
    SoundPlayer player(sound, messages);
    cursor::busy();
    const QString missing = m_dir.filePath("LydFiler/Tall-05.wav");
    player.play(missing, QString());
    QVERIFY(sound.played.isEmpty());
    QCOMPARE(messages.infos, QStringList{"Finner ikke filen : " + missing});
    QVERIFY(!cursor::isBusy()); // the arrow is back for the message box
    player.play(m_dir.path(), QString()); // a folder is no sound either
    QCOMPARE(messages.infos.size(), 2);
}

void TestSoundPlayer::noDeviceIsToldOnce()
{
    RecordingSound sound;
    sound.next = {SoundBackend::Status::NoDevice, "no audio"};
    RecordingMessages messages;
    SoundPlayer player(sound, messages);
    for (int i = 0; i < 3; ++i)
        player.play(m_wav, QString());
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY(messages.errors.isEmpty());
}

void TestSoundPlayer::unplayableFileShowsTheDeviceText()
{
    RecordingSound sound;
    sound.next = {SoundBackend::Status::Unplayable, "Complex WAVE files not supported"};
    RecordingMessages messages;
    SoundPlayer player(sound, messages);
    player.play(m_wav, "wait");
    QCOMPARE(messages.errors, QStringList{"Complex WAVE files not supported"});
    QCOMPARE(sound.stops, 1); // the sound before it does not go on under the box
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
