#pragma once
// Numbers typed into the debug screens' text fields: surrounding spaces and a leading '+' are
// taken; anything else that is not the whole number is refused.
#include <optional>
#include <string>
#include <string_view>

// A whole number within 32 bits.
std::optional<int> ParseDebugInt(std::string_view text);
// A finite decimal number ("2.5", "-1", "1e3").
std::optional<float> ParseDebugFloat(std::string_view text);
// The value in plain decimal notation, as short as it reads back exactly ("1", "0.05", "2.5").
std::string FormatDebugFloat(float value);
