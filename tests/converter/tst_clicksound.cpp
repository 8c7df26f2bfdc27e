// The real click sound: which file it plays, and that a missing or
// unplayable file is silent. Playing is never waited on: without an audio
// device the effect reports "playing" for ever.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/converter/soundfileclicksound.h"

// Loading a sound runs in the media backend's own time, which a busy
// machine stretches well past QTRY's five seconds.
constexpr int LoadWaitMs = 30'000;

class ClickSoundTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramPlaysSoundWavFromItsOwnFolder() {
        QCOMPARE(SoundFileClickSound::defaultPath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/sound.wav"));
    }

    void aMissingFileIsSilent() {
        QTemporaryDir dir;
        SoundFileClickSound sound(dir.filePath(QStringLiteral("sound.wav")));
        QVERIFY(sound.source().isEmpty());
        sound.play();
        sound.play();
        QVERIFY(sound.source().isEmpty());
    }

    void anExistingFileIsTheSource_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("the program's click") << QByteArray();
        QTest::newRow("a file that is not a sound") << QByteArrayLiteral("no RIFF here");
    }
    void anExistingFileIsTheSource() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString path = QStringLiteral(MOVRANT_TEST_SOUND_FILE);
        if (!content.isEmpty()) {
            path = dir.filePath(QStringLiteral("sound.wav"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(QFile::exists(path));
        SoundFileClickSound sound(path);
        QCOMPARE(sound.source(), QUrl::fromLocalFile(path));
        // Each click restarts the sound and returns at once.
        sound.play();
        sound.play();
        QCOMPARE(sound.source(), QUrl::fromLocalFile(path));
    }

    void aFileThatIsNotASoundIsSilent() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sound.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArrayLiteral("no RIFF here"));
        file.close();
        SoundFileClickSound sound(path);
        // The load fails, and a click after that plays nothing, where the
        // program's own click would be playing at once.
        QTRY_COMPARE_WITH_TIMEOUT(sound.loadStatus(), QSoundEffect::Error, LoadWaitMs);
        sound.play();
        QVERIFY(!sound.isPlaying());

        SoundFileClickSound click(QStringLiteral(MOVRANT_TEST_SOUND_FILE));
        QTRY_COMPARE_WITH_TIMEOUT(click.loadStatus(), QSoundEffect::Ready, LoadWaitMs);
        click.play();
        QVERIFY(click.isPlaying());
    }
};

QTEST_GUILESS_MAIN(ClickSoundTest)
#include "tst_clicksound.moc"
