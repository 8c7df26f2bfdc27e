// The real click sound: which file it plays, and that a missing or
// unplayable file is silent. Playing is never waited on: without an audio
// device the effect reports "playing" for ever.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/converter/soundfileclicksound.h"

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
        QTest::newRow("not a sound") << QByteArrayLiteral("no RIFF here");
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
};

QTEST_GUILESS_MAIN(ClickSoundTest)
#include "tst_clicksound.moc"
