#pragma once

#include <functional>

#include "ui/converter/clicksound.h"

// Counts the clicks played; onPlay sees the window as it was at that moment.
class CountingClickSound : public ClickSound {
public:
    void play() override {
        ++plays;
        if (onPlay) onPlay();
    }

    int plays = 0;
    std::function<void()> onPlay;
};
