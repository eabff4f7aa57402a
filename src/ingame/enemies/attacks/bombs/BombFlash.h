#pragma once
// The flashing of a bomb's picture before its blast: plain up to frame 30, then 10 frames bright
// (2, 2, 2, 1) and 10 plain in every 20.
#include <cmath>

#include "engine/math/Color.h"

struct BombFlash {
    static constexpr float LightFrame = 30.0f;
    static constexpr float FlashPeriod = 20.0f;
    static constexpr float FlashBrightFrames = 10.0f;
    static inline const engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color matColor{2.0f, 2.0f, 2.0f, 1.0f};

    // The picture's colour at `timer` frames.
    static engine::Color ColorAt(float timer) {
        if (timer <= LightFrame) return defaultColor;
        return std::fmod(timer, FlashPeriod) < FlashBrightFrames ? matColor : defaultColor;
    }
};
