#pragma once

#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include "ui/converter/clicksound.h"

// The click sound played from a WAV file ("sound.wav" beside the program).
// Asynchronous: play() returns at once. A missing or unplayable file is
// silent, with no default sound in its place. A new click cuts off a sound
// that is still playing.
class SoundFileClickSound : public ClickSound {
public:
    explicit SoundFileClickSound(const QString& wavPath);
    ~SoundFileClickSound() override;

    SoundFileClickSound(const SoundFileClickSound&) = delete;
    SoundFileClickSound& operator=(const SoundFileClickSound&) = delete;

    // The file the program plays: "sound.wav" in the running program's folder.
    static QString defaultPath();

    void play() override;

    // The file the effect plays; empty when there was no file to play.
    QUrl source() const { return effect_.source(); }
    // How loading the file went: Error for a file that is not a sound.
    QSoundEffect::Status loadStatus() const { return effect_.status(); }
    bool isPlaying() const { return effect_.isPlaying(); }

private:
    bool hasFile_ = false;
    QSoundEffect effect_;
};
