#pragma once
// The formatter of localized texts. Placeholders:
//   {0}, {1}, ...      the argument at that index
//   {0:F2}             a number with fixed decimals (F0..F9); "D" pads integers, "N" groups
//                      thousands with commas ("N0", "N2")
//   {Name}             the value stored under Name in the first NamedArguments argument
//   {{ and }}          literal braces
// A placeholder that names no argument is left in the text as written, and a warning is logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizeArgument.h"

namespace engine {

class SmartFormatter {
  public:
    static std::string Format(std::string_view pattern, const std::vector<LocalizeArgument>& arguments);
};

}  // namespace engine
