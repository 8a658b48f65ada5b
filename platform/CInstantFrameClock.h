#pragma once

#include "platform/CFrameClock.h"

// The clock of the tests: frames take no time and the screen is only shown by the
// drawing that ends the animation.
class CInstantFrameClock : public CFrameClock {
public:
    bool FrameDone(int) override
    {
        ++frames;
        return false;
    }
    long long frames = 0;
};
