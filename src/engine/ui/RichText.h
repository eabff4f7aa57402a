#pragma once
// The colour tags of rich text: <color=#RRGGBB>...</color> and <color=#RRGGBBAA>...</color>
// (hex digits in either case), nested. Text outside tags takes the base colour. A tag that is
// not well formed, and a stray closing tag, stay in the text as written.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text, Color32 baseColor);
};

}  // namespace engine
