#include "engine/render/RenderServer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/WorldSubmitterList.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<RenderDevice> device;
    CallbackId endOfFrameHook = 0;
    bool viewSet = false;
    CameraView view;
    CallbackList<> preRender;
    WorldSubmitterList worldSubmitters;
    CallbackList<RenderDevice&> overlayPasses;
    SpriteDrawList drawList;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void RenderServer::Install(std::unique_ptr<RenderDevice> device) {
    State& s = S();
    if (s.endOfFrameHook) PlayerLoop::RemoveEndOfFrame(s.endOfFrameHook);
    TextRasterizer::ClearCache();
    s.device = std::move(device);
    s.endOfFrameHook = PlayerLoop::AddEndOfFrame([] { RenderFrame(); });
}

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
    const float width = size.x * std::fabs(item.scale.x), height = size.y * std::fabs(item.scale.y);
    const float left = item.position.x - sprite.pivot.x * width;
    const float bottom = item.position.y - sprite.pivot.y * height;
    const Vector3 min = view.WorldToScreenPoint(Vector3(left, bottom, item.position.z));
    const Vector3 max = view.WorldToScreenPoint(Vector3(left + width, bottom + height, item.position.z));
    DrawCommand command;
    command.texture = sprite.texture.get();
    command.source = sprite.rect;
    command.destination =
        Rect(min.x, static_cast<float>(view.output.y) - max.y, max.x - min.x, max.y - min.y);
    command.color = item.color;
    // A negative scale mirrors like a flip.
    command.flipX = item.flipX != (item.scale.x < 0.0f);
    command.flipY = item.flipY != (item.scale.y < 0.0f);
    device.Draw(command);
}

void RenderServer::RenderFrame() {
    State& s = S();
    if (!s.device) return;
    RenderDevice& device = *s.device;
    s.preRender.Invoke();
    const CameraView current = view();
    device.BeginFrame(s.viewSet ? current.backgroundColor : Color::black);
    s.drawList.Clear();
    s.worldSubmitters.Invoke(s.drawList);
    if (s.viewSet)
        for (const SpriteDrawItem* item : s.drawList.Sorted())
            DrawSprite(device, current, *item);
    s.overlayPasses.Invoke(device);
    device.Present();
}

bool RenderServer::CaptureFramePng(const std::string& path) {
    if (!S().device) {
        Debug::LogError("[Render] No frame to capture: no render device is installed");
        return false;
    }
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
