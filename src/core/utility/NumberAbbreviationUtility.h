#pragma once
// Short display text of counts.
#include <string>

class NumberAbbreviationUtility {
  public:
    // Values above CountDisplayMax (999999999) count as CountDisplayMax. Below KiloDisplayLimit
    // (10000, negative values included) the plain decimal; below MegaDisplayLimit (10000000) the
    // thousands cut down to one decimal with "K" (12345 -> "12.3K"); from there the millions cut
    // down to one decimal with "M" (999999999 -> "999.9M"). The cut is exact integer arithmetic.
    static std::string Abbreviate(int value);
};
