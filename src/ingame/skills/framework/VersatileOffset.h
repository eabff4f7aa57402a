#pragma once
// A spawn offset in a versatile parameter: two integers around "/" ("1500 / -2000", spaces
// allowed, an optional sign), each divided by 10000. A text without "/" is no offset (0, 0); one
// with "/" that is not two integers is malformed, which the skill-process table refuses at master
// load.
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

struct VersatileOffset {
    // The offset; nullopt when the text is malformed.
    static std::optional<engine::Vector2> Parse(std::string_view text);
};
