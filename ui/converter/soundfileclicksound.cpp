#include "ui/converter/soundfileclicksound.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

// Loading a short WAV file takes milliseconds; this only bounds a load that
// never reports back.
constexpr int LoadWaitMs = 2000;

}  // namespace

SoundFileClickSound::SoundFileClickSound(const QString& wavPath)
    : hasFile_(QFileInfo(wavPath).isFile()) {
    // Loading is asynchronous; a file that cannot be decoded just never plays.
    if (hasFile_) effect_.setSource(QUrl::fromLocalFile(wavPath));
}

SoundFileClickSound::~SoundFileClickSound() {
    // Qt Multimedia's sample cache hangs or touches freed memory when the
    // program ends while a sample is still loading on its thread: let a load
    // under way finish first. Only the load is waited for, never the sound.
    if (effect_.status() != QSoundEffect::Loading) return;
    QEventLoop loop;
    QObject::connect(&effect_, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(LoadWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString SoundFileClickSound::defaultPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound.wav");
}

void SoundFileClickSound::play() {
    if (!hasFile_) return;
    // Cut off a sound still playing from an earlier click. Never wait on the
    // effect: without an audio device it reports "playing" for ever.
    effect_.stop();
    effect_.play();
}
