/*
 * Default tints that multiply a part's colour: white leaves it unchanged, 0.5 halves red, green
 * and blue.
 */
#pragma once
// The shared colours of buttons.
#include "engine/math/Color.h"

struct BasePartsDefine {
    static constexpr engine::Color defaultHoldButtonColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color defaultUpButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color defaultInvalidateButtonColor{0.5f, 0.5f, 0.5f, 1.0f};
};
