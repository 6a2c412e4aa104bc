#include "Recorders.h"

#include "shell/Cursor.h"
#include "shell/SoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

#include <sys/stat.h>

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void optionWaitIsExact_data();
    void optionWaitIsExact();
    void missingFileIsReportedAndSkipped();
    void noDeviceIsToldOnce();
    void unplayableFileShowsTheDeviceText();
    void aSequenceTellsOnceUntilThePupilActs();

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
    QWidget w;
    QTest::keyClick(&w, Qt::Key_Space); // the pupil acts again
    player.play(m_dir.path(), QString()); // a folder is no sound either
    QCOMPARE(messages.infos.size(), 2);
    // Nor is a FIFO, which the device would wait on for ever: told as
    // missing, with the cause.
    const QString fifo = m_dir.filePath("fifo.wav");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QTest::keyClick(&w, Qt::Key_Space);
    player.play(fifo, QString());
    QVERIFY(sound.played.isEmpty());
    QCOMPARE(messages.infos.last(), "Finner ikke filen : " + fifo + " (er ikke en vanlig fil)");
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
    QCOMPARE(messages.errors,
             QStringList{"Kan ikke spille av lydfilen: " + m_wav + "\nComplex WAVE files not supported"});
    QCOMPARE(sound.stops, 1); // the sound before it does not go on under the box
}

// Message boxes that play a sequence's next sounds while they are up, as the
// timers of a sounding-out do in the modal box's own event loop.
class SequenceUnderTheBox : public RecordingMessages {
public:
    std::function<void()> whileUp;
    void error(const QString &text) override
    {
        RecordingMessages::error(text);
        if (whileUp)
            whileUp();
    }
};

void TestSoundPlayer::aSequenceTellsOnceUntilThePupilActs()
{
    RecordingSound sound;
    sound.next = {SoundBackend::Status::Unplayable, "bad"};
    SequenceUnderTheBox messages;
    SoundPlayer player(sound, messages);
    QWidget w;
    messages.whileUp = [&] {
        for (int letter = 0; letter < 4; ++letter)
            player.play(m_wav, QString());
        QTest::keyClick(&w, Qt::Key_Return); // the key that closes the box
        player.play(m_wav, QString());
    };
    player.play(m_wav, QString());
    QCOMPARE(messages.errors.size(), 1);
    messages.whileUp = nullptr;

    player.play(m_wav, QString()); // the sequence goes on after the box: silently
    player.play(m_dir.filePath("missing.wav"), QString());
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY(messages.infos.isEmpty());
    QCOMPARE(sound.played.size(), 7); // every sound was still tried

    QTest::mouseClick(&w, Qt::LeftButton); // the pupil's next click starts afresh
    player.play(m_wav, QString());
    QCOMPARE(messages.errors.size(), 2);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
