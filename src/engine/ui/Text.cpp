/*
 * Lays out a label in screen pixels and draws it as one textured quad. Place does the shared work:
 * it splits the text into runs, picks the font size, asks TextRasterizer for the layout and aligns
 * the block in the given area. Draw, FindLinkAt and ResolvedFontSize each call it afresh, so link
 * hits and the reported size follow from the current settings and do not depend on an earlier
 * Draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"

namespace engine {

Text::Text() {
    SetColor(Color(0.196f, 0.196f, 0.196f, 1.0f));
}

float Text::PixelsPerUnit(const Canvas& canvas) const {
    // Screen pixels per local unit, so the glyphs are rasterised at their drawn size.
    const Vector3 origin = canvas.WorldToScreenPoint(transform()->TransformPoint(Vector3::zero));
    const Vector3 up = canvas.WorldToScreenPoint(transform()->TransformPoint(Vector3(0.0f, 1.0f, 0.0f)));
    // The length of the projected up vector, not just its y part, so rotated text keeps its scale.
    // If one unit covers 2 pixels, font size 14 is rasterised at 28.
    return std::hypot(up.x - origin.x, up.y - origin.y);
}

// Binary search for the largest size that fits; it relies on larger sizes never fitting better
// than smaller ones. params is a copy, so the trial pixel sizes do not reach the caller.
int Text::FittingSize(const std::vector<TextRun>& runs, TextRasterParams params, float pixelsPerUnit,
                      Rect area) const {
    int low = std::max(1, fontSizeMin_), high = std::max(low, fontSizeMax_);
    auto fits = [&](int size) {
        params.pixelSize = static_cast<int>(std::lround(size * pixelsPerUnit));
        // A size that rounds to no pixels takes no room and counts as fitting, while a failed
        // layout counts as not fitting.
        if (params.pixelSize <= 0) return true;
        const auto layout = TextRasterizer::Layout(runs, params);
        return layout && layout->width <= area.width && layout->height <= area.height;
    };
    if (!fits(low)) return low;
    while (low < high) {
        // Here low is known to fit. The middle is rounded up so that low = middle makes progress:
        // for 10 and 11 it is 11, where rounding down would give 10 for ever. From 10 to 40 the
        // first try is 25.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::optional<Text::Placement> Text::Place(const Canvas& canvas, Rect area) const {
    if (text_.empty()) return std::nullopt;
    Placement placed;
    const Color32 base(color());
    placed.runs = richText_ ? RichText::Parse(text_, base) : std::vector<TextRun>{{text_, base}};
    // The anchors are numbered row by row, three to a row: LowerCenter, 7, gives column 1 and row
    // 2.
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    placed.params.fontPath = fontPath_;
    placed.params.horizontalAlignment = column * 0.5f;
    // Must be set before FittingSize runs, as its trial layouts have to wrap at the same width as
    // the final one.
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
        placed.params.wrapWidth = std::max(1, static_cast<int>(std::floor(area.width)));
    const float pixelsPerUnit = PixelsPerUnit(canvas);
    placed.fontSize = autoSize_ ? FittingSize(placed.runs, placed.params, pixelsPerUnit, area) : fontSize_;
    if (placed.fontSize <= 0) return std::nullopt;
    placed.params.pixelSize = static_cast<int>(std::lround(placed.fontSize * pixelsPerUnit));
    if (placed.params.pixelSize <= 0) return std::nullopt;
    const auto layout = TextRasterizer::Layout(placed.runs, placed.params);
    if (!layout || layout->height == 0) return std::nullopt;
    placed.width = std::max(1, layout->width);
    placed.height = layout->height;
    placed.pieces = layout->pieces;
    // Rows count from the top; screen y grows upwards.
    placed.origin = Vector2(std::round(area.x + (area.width - placed.width) * (column * 0.5f)),
                            std::round(area.y + (area.height - placed.height) * (1.0f - row * 0.5f)));
    return placed;
}

void Text::Draw(const GraphicDrawContext& context) {
    if (context.alpha <= 0.0f) return;
    const auto placed = Place(context.canvas, context.screenRect);
    if (!placed) return;
    // The command holds only a raw pointer, so this shared pointer has to outlive the DrawQuad
    // call.
    const std::shared_ptr<Texture> texture =
        TextRasterizer::GetTexture(context.device, placed->runs, placed->params);
    if (!texture) return;
    DrawCommand command;
    command.texture = texture.get();
    command.destination =
        context.ToDevice(Rect(placed->origin.x, placed->origin.y, static_cast<float>(texture->width()),
                              static_cast<float>(texture->height())));
    // The text's colour is in its texture; the mesh effects on the object shade it.
    DrawQuad(context, command, Color::white);
}

std::string Text::FindLinkAt(Vector2 screenPoint) const {
    const Canvas* owner = canvas();
    RectTransform* rect = rectTransform();
    if (!owner || !rect) return {};
    const auto placed = Place(*owner, RectTransformUtility::ScreenRect(rect, owner->drawingCamera()));
    if (!placed) return {};
    // Block pixels: origin top left, y down.
    const float x = screenPoint.x - placed->origin.x;
    // With the block's lower edge at 100 and a height of 40, screen y 130 lies 10 pixels below its
    // top.
    const float y = placed->origin.y + static_cast<float>(placed->height) - screenPoint.y;
    for (const TextLayout::Piece& piece : placed->pieces) {
        const std::string& link = placed->runs[piece.run].link;
        // The far edges are excluded, so a point on the border of two touching pieces belongs to
        // one of them.
        if (!link.empty() && x >= piece.x && x < piece.x + piece.width && y >= piece.y &&
            y < piece.y + piece.height)
            return link;
    }
    return {};
}

int Text::ResolvedFontSize() const {
    const Canvas* owner = canvas();
    RectTransform* rect = rectTransform();
    if (!autoSize_ || !owner || !rect) return fontSize_;
    const auto placed = Place(*owner, RectTransformUtility::ScreenRect(rect, owner->drawingCamera()));
    // When Place finds nothing to draw, such as for empty text, the set size is reported.
    return placed ? placed->fontSize : fontSize_;
}

}  // namespace engine
