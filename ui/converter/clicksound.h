#pragma once

// The short sound that every click on a currency button plays before the
// amount is looked at. Playing never waits and never fails loudly.
class ClickSound {
public:
    virtual ~ClickSound() = default;
    virtual void play() = 0;

protected:
    ClickSound() = default;
    ClickSound(const ClickSound&) = default;
    ClickSound& operator=(const ClickSound&) = default;
};
