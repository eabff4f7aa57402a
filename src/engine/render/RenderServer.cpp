/*
 * Draws frames out of callback lists that other code registers, all kept in one process-wide
 * state. Install hooks the end of the frame loop, and that hook calls RenderFrame, which runs the
 * pre-render hooks, collects world items in the draw list, passes them in sorted order to
 * DrawSprite, then gives the device to the overlay passes and presents. The draw methods turn
 * world positions into screen points with y up and then into device pixels with y down. A view
 * given to SetView stays in force until another replaces it or Uninstall clears it.
 */
#include "engine/render/RenderServer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/WorldSubmitterList.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<RenderDevice> device;
    // Zero means that no hook is registered; Install and Uninstall test for it before they remove
    // one.
    CallbackId endOfFrameHook = 0;
    // Separate from the view because a default view looks like any other: while this is false the
    // frame is cleared to black and no world item is drawn.
    bool viewSet = false;
    CameraView view;
    CallbackList<> preRender;
    WorldSubmitterList worldSubmitters;
    CallbackList<RenderDevice&> overlayPasses;
    SpriteDrawList drawList;
    bool framesDrawn = true;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void RenderServer::Install(std::unique_ptr<RenderDevice> device) {
    State& s = S();
    // Without this a second Install would leave two hooks, and each end of frame would draw twice.
    if (s.endOfFrameHook) PlayerLoop::RemoveEndOfFrame(s.endOfFrameHook);
    TextRasterizer::ClearCache();
    s.device = std::move(device);
    // The lambda captures nothing and reads the state anew each time, so a call to SetFramesDrawn
    // counts from the next end of frame.
    s.endOfFrameHook = PlayerLoop::AddEndOfFrame([] {
        if (S().framesDrawn)
            RenderFrame();
        else
            S().preRender.Invoke();
    });
}

// Install leaves the hook lists and the view alone, but this empties them too, so callers must add
// their hooks again after a later Install.
void RenderServer::Uninstall() {
    State& s = S();
    if (s.endOfFrameHook) PlayerLoop::RemoveEndOfFrame(s.endOfFrameHook);
    s.endOfFrameHook = 0;
    TextRasterizer::CloseFonts();
    s.device.reset();
    s.viewSet = false;
    s.view = CameraView();
    s.preRender.Clear();
    s.worldSubmitters.Clear();
    s.overlayPasses.Clear();
    s.drawList.Clear();
    s.framesDrawn = true;
}

RenderDevice* RenderServer::device() {
    return S().device.get();
}

Vector2Int RenderServer::outputSize() {
    if (S().device) return S().device->outputSize();
    return Vector2Int(Screen::width(), Screen::height());
}

void RenderServer::SetView(const CameraView& view) {
    S().view = view;
    S().viewSet = true;
}

CameraView RenderServer::view() {
    CameraView view = S().view;
    // Replaces whatever output size the caller stored, in the copy only, so a change of the
    // device's size is followed without a new SetView.
    view.output = outputSize();
    return view;
}

CallbackId RenderServer::AddPreRender(std::function<void()> hook) {
    return S().preRender.Add(std::move(hook));
}
void RenderServer::RemovePreRender(CallbackId id) {
    S().preRender.Remove(id);
}
CallbackId RenderServer::AddWorldSubmitter(WorldSubmitter* submitter) {
    return S().worldSubmitters.Add(submitter);
}
CallbackId RenderServer::AddWorldSubmitter(std::function<void(SpriteDrawList&)> submitter) {
    return S().worldSubmitters.Add(std::move(submitter));
}
void RenderServer::RemoveWorldSubmitter(CallbackId id) {
    S().worldSubmitters.Remove(id);
}
CallbackId RenderServer::AddOverlayPass(std::function<void(RenderDevice&)> pass) {
    return S().overlayPasses.Add(std::move(pass));
}
void RenderServer::RemoveOverlayPass(CallbackId id) {
    S().overlayPasses.Remove(id);
}

void RenderServer::DrawGeometry(RenderDevice& device, const CameraView& view, const WorldGeometry& geometry) {
    static std::vector<GeometryVertex> vertices;  // main thread only
    vertices.clear();
    // Surplus positions or colours are ignored. The indices are passed on uncut, so one may name a
    // vertex that was left out here; SdlRenderDevice skips such triangles.
    const std::size_t count = std::min(geometry.positions.size(), geometry.colors.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 screen =
            view.WorldToScreenPoint(Vector3(geometry.positions[i].x, geometry.positions[i].y, 0.0f));
        vertices.push_back({Vector2(screen.x, static_cast<float>(view.output.y) - screen.y),
                            geometry.colors[i], Vector2::zero});
    }
    device.DrawGeometry(vertices, geometry.indices);
}

void RenderServer::DrawSprite(RenderDevice& device, const CameraView& view, const SpriteDrawItem& item) {
    if (item.geometry) {
        DrawGeometry(device, view, *item.geometry);
        return;
    }
    if (!item.sprite || !item.sprite->texture) return;
    const Sprite& sprite = *item.sprite;
    const Vector2 size = sprite.worldSize();
    // The size ignores the sign of the scale, so a negative scale keeps the rectangle where it is
    // and only mirrors the picture inside it. The pivot is a fraction of that size: with pivot
    // 0.5, width 2 and position 5 the left edge is 4.
    const float width = size.x * std::fabs(item.scale.x), height = size.y * std::fabs(item.scale.y);
    const float left = item.position.x - sprite.pivot.x * width;
    const float bottom = item.position.y - sprite.pivot.y * height;
    const Vector3 min = view.WorldToScreenPoint(Vector3(left, bottom, item.position.z));
    const Vector3 max = view.WorldToScreenPoint(Vector3(left + width, bottom + height, item.position.z));
    // A negative scale mirrors like a flip.
    const bool flipX = item.flipX != (item.scale.x < 0.0f);
    // The comparison works as an exclusive or: a flip together with a negative scale cancels out.
    const bool flipY = item.flipY != (item.scale.y < 0.0f);
    // Whole turns such as 360 or -720 leave no remainder and take the plain copy below.
    if (std::fmod(item.rotation, 360.0f) != 0.0f) {
        DrawTurnedSprite(device, view, item, Rect(left, bottom, width, height), flipX, flipY);
        return;
    }
    DrawCommand command;
    command.texture = sprite.texture.get();
    command.source = sprite.rect;
    // The top edge in device pixels comes from the upper world corner: with an output height of
    // 1000, max.y 700 and min.y 600, the top is 300 and the height 100.
    command.destination =
        Rect(min.x, static_cast<float>(view.output.y) - max.y, max.x - min.x, max.y - min.y);
    command.color = item.color;
    command.flipX = flipX;
    command.flipY = flipY;
    device.Draw(command);
}

// Turns the corners in world space and projects them afterwards. The caller must have checked that
// the item has a sprite with a texture, since both are dereferenced at once.
void RenderServer::DrawTurnedSprite(RenderDevice& device, const CameraView& view, const SpriteDrawItem& item,
                                    Rect world, bool flipX, bool flipY) {
    const Sprite& sprite = *item.sprite;
    const Texture& texture = *sprite.texture;
    // At least 1, so that the divisions below never divide by zero.
    const float textureWidth = static_cast<float>(std::max(1, texture.width()));
    const float textureHeight = static_cast<float>(std::max(1, texture.height()));
    const Vector2 pixels = sprite.pixelSize();
    float u0 = sprite.rect.x / textureWidth, u1 = (sprite.rect.x + pixels.x) / textureWidth;
    float v0 = sprite.rect.y / textureHeight, v1 = (sprite.rect.y + pixels.y) / textureHeight;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const float radians = item.rotation * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // Bottom left, bottom right, top right, top left, turned about the pivot.
    const Vector2 corners[4] = {{world.x, world.y},
                                {world.x + world.width, world.y},
                                {world.x + world.width, world.y + world.height},
                                {world.x, world.y + world.height}};
    // Texture v runs downwards, so the bottom corners take v1 and the top corners v0.
    const Vector2 texCoords[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    GeometryVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // Offsets are taken from the item's position, which is where the pivot lies. At 90 degrees
        // the offset (1, 0) becomes (0, 1), so positive angles turn counter-clockwise.
        const float dx = corners[i].x - item.position.x, dy = corners[i].y - item.position.y;
        const Vector3 screen = view.WorldToScreenPoint(
            Vector3(item.position.x + dx * c - dy * s, item.position.y + dx * s + dy * c, item.position.z));
        vertices[i] = {Vector2(screen.x, static_cast<float>(view.output.y) - screen.y), item.color,
                       texCoords[i]};
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTexturedGeometry(texture, vertices, indices);
}

void RenderServer::RenderFrame() {
    State& s = S();
    if (!s.device) return;
    RenderDevice& device = *s.device;
    s.preRender.Invoke();
    // Read after the pre-render hooks, since they may call SetView for this very frame.
    const CameraView current = view();
    device.BeginFrame(s.viewSet ? current.backgroundColor : Color::black);
    s.drawList.Clear();
    // Submitters are asked even when no view is set; their items are then just not drawn.
    s.worldSubmitters.Invoke(s.drawList);
    if (s.viewSet)
        for (const SpriteDrawItem* item : s.drawList.Sorted())
            DrawSprite(device, current, *item);
    s.overlayPasses.Invoke(device);
    device.Present();
}

void RenderServer::SetFramesDrawn(bool drawn) {
    S().framesDrawn = drawn;
}

bool RenderServer::CaptureFramePng(const std::string& path) {
    if (!S().device) {
        Debug::LogError("[Render] No frame to capture: no render device is installed");
        return false;
    }
    // Empty until a first Present, and also in a window that keeps no frames.
    const PixelBuffer frame = S().device->ReadFrame();
    if (frame.empty()) {
        Debug::LogError(
            "[Render] No frame to capture: run a frame first (a window keeps frames only with retainFrames)");
        return false;
    }
    std::string error;
    if (!PngFile::Write(path, frame, &error)) {
        Debug::LogError("[Render] Cannot write the frame to \"" + path + "\": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
