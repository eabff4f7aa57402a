#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

Text::Text() {
    SetColor(Color(0.196f, 0.196f, 0.196f, 1.0f));
}

void Text::Draw(const GraphicDrawContext& context) {
    if (text_.empty() || fontSize_ <= 0) return;
    // Screen pixels per local unit, so the glyphs are rasterised at their drawn size.
    const Vector3 origin = context.canvas.WorldToScreenPoint(transform()->TransformPoint(Vector3::zero));
    const Vector3 up =
        context.canvas.WorldToScreenPoint(transform()->TransformPoint(Vector3(0.0f, 1.0f, 0.0f)));
    const float pixelsPerUnit = std::hypot(up.x - origin.x, up.y - origin.y);
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * pixelsPerUnit));
    if (pixelSize <= 0) return;

    const Color32 base(color());
    const std::vector<TextRun> runs =
        richText_ ? RichText::Parse(text_, base) : std::vector<TextRun>{{text_, base}};
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    TextRasterParams params;
    params.fontPath = fontPath_;
    params.pixelSize = pixelSize;
    params.horizontalAlignment = column * 0.5f;
    const std::shared_ptr<Texture> texture = TextRasterizer::GetTexture(context.device, runs, params);
    if (!texture) return;

    const Rect area = context.screenRect;
    const float width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
    const float x = area.x + (area.width - width) * (column * 0.5f);
    // Rows count from the top; screen y grows upwards.
    const float y = area.y + (area.height - height) * (1.0f - row * 0.5f);
    DrawCommand command;
    command.texture = texture.get();
    command.destination = context.ToDevice(Rect(std::round(x), std::round(y), width, height));
    command.color = Color(1.0f, 1.0f, 1.0f, context.alpha);
    if (context.alpha <= 0.0f) return;
    context.device.Draw(command);
}

}  // namespace engine
