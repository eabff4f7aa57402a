#pragma once
// Text operations shared by the screens. Texts are UTF-8.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

class StringExtensions {
  public:
    // "<color=#RRGGBB>" + message + "</color>": the colour as a Color32, upper-case hex, alpha dropped.
    static std::string AppendColor(std::string_view message, engine::Color color);

    // Lower-case hexadecimal SHA-256 of the text's bytes.
    static std::string ToHash(std::string_view str);

    // The digits of the text read as one 32-bit number, every other character dropped (so
    // "Gen 3" gives 3 and "1st-2" gives 12); 0 when there are none. Full-width digits count as
    // digits. More digits than a 32-bit number holds raise OverflowException.
    static int GetGenerationNumber(std::string_view generation);

    // Half-width katakana to their standard full-width forms: first each half-width kana followed
    // by the half-width (semi-)voiced mark that forms a precomposed letter (the voiced ka, sa, ta
    // and ha rows, the semi-voiced ha row and the voiced u) becomes that one letter; then each
    // single half-width letter (the 46 basic kana from a to n including wo, the 9 small kana, the
    // long-vowel mark, the ideographic comma and full stop and the corner brackets) becomes its
    // full-width form. Left as they are: the half-width middle dot, a mark that forms no letter
    // (alone, or after wa or wo, whose letter is converted), and everything else.
    static std::string ReplaceHalfToFull(std::string_view inputString);
};
