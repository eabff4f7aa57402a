#pragma once
// A text label: UTF-8 text drawn with the font (SDL2_ttf; the default font unless one is named)
// at fontSize canvas units, in the colour, placed in the rect by the alignment. With richText the
// colour and link tags apply (see RichText). Lines break at '\n', and with horizontalOverflow
// Wrap also where they would pass the rect's width; text wider than the rect overflows, unless
// auto-sizing is on: then the text is drawn at the largest whole size from fontSizeMin to
// fontSizeMax at which it fits the rect (fontSizeMin when none fits). The mesh effects on its
// object apply to the drawn block.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"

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

enum class HorizontalWrapMode : int {
    Wrap = 0,
    Overflow = 1,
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
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool value) { autoSize_ = value; }
    // Canvas units.
    int fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(int size) { fontSizeMin_ = size; }
    int fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(int size) { fontSizeMax_ = size; }

    void Draw(const GraphicDrawContext& context) override;

    // The id of the link drawn under a screen point (pixels, bottom left; the canvas's camera is
    // taken into account); empty when the point is on no link.
    std::string FindLinkAt(Vector2 screenPoint) const;
    // The size (canvas units) the text is drawn at on its canvas now; fontSize without auto-sizing.
    int ResolvedFontSize() const;

  private:
    // The text as drawn into a screen rect.
    struct Placement {
        std::vector<TextRun> runs;
        TextRasterParams params;
        int fontSize = 0;
        // Block size in pixels, and its lower-left corner on screen.
        int width = 0;
        int height = 0;
        Vector2 origin;
        std::vector<TextLayout::Piece> pieces;
    };
    // nullopt when nothing is drawn (empty text, no size, no font).
    std::optional<Placement> Place(const Canvas& canvas, Rect area) const;
    float PixelsPerUnit(const Canvas& canvas) const;
    int FittingSize(const std::vector<TextRun>& runs, TextRasterParams params, float pixelsPerUnit,
                    Rect area) const;

    std::string text_;
    std::string fontPath_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    // Labels of this engine overflow unless their template asks for wrapping.
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Overflow;
    bool autoSize_ = false;
    int fontSizeMin_ = 10;
    int fontSizeMax_ = 40;
};

}  // namespace engine
