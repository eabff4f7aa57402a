/*
 * Caps the count, then picks the plain, K or M form.
 */
#include "core/utility/NumberAbbreviationUtility.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/configuration/ProjectDefinition.h"

std::string NumberAbbreviationUtility::Abbreviate(int value) {
    const int count = std::min(value, ProjectDefinition::CountDisplayMax);
    if (count < ProjectDefinition::KiloDisplayLimit) return std::to_string(count);
    const bool mega = count >= ProjectDefinition::MegaDisplayLimit;
    // Integer division drops the rest without rounding up: 19999 / 100 is 199 tenths, shown as
    // 19.9K.
    const int tenths = count / (mega ? 100000 : 100);  // the quotient cut down to one decimal
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, mega ? 'M' : 'K');
}
