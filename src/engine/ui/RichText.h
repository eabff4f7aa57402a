#pragma once
// The tags of rich text: colours <color=#RRGGBB>...</color> and <color=#RRGGBBAA>...</color> (hex
// digits in either case) and links <link="id">...</link> (or <link=id>), each nested. Text outside
// colour tags takes the base colour; a run inside links carries the innermost link's id. A tag
// that is not well formed, and a stray closing tag, stay in the text as written.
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
