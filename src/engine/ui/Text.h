#pragma once
// A text label: UTF-8 text drawn with the font (SDL2_ttf; the default font unless one is named)
// at fontSize canvas units, in the colour, placed in the rect by the alignment. With richText the
// colour tags apply (see RichText). Lines break at '\n' only; text wider than the rect overflows.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class Text : public Graphic {
  public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Canvas units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // Empty: the default font.
    const std::string& fontPath() const { return fontPath_; }
    void SetFontPath(std::string path) { fontPath_ = std::move(path); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value) { richText_ = value; }

    void Draw(const GraphicDrawContext& context) override;

  private:
    std::string text_;
    std::string fontPath_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
};

}  // namespace engine
