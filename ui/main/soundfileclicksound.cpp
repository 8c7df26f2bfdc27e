#include "ui/main/soundfileclicksound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

SoundFileClickSound::SoundFileClickSound(const QString& wavPath)
    : hasFile_(QFileInfo(wavPath).isFile()) {
    // Loading is asynchronous; a file that cannot be decoded just never plays.
    if (hasFile_) effect_.setSource(QUrl::fromLocalFile(wavPath));
}

QString SoundFileClickSound::DefaultPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound.wav");
}

void SoundFileClickSound::Play() {
    if (!hasFile_) return;
    // Cut off a sound still playing from an earlier click. Never wait on the
    // effect: without an audio device it reports "playing" for ever.
    effect_.stop();
    effect_.play();
}
