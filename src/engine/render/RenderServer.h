#pragma once
// The frame's drawing. Components forward to it; it knows nothing of game objects. Install puts a
// device in place and registers RenderFrame at the frame loop's end of frame. A frame:
//   1. pre-render hooks (cameras publish their view, canvases lay out);
//   2. clear to the view's background colour;
//   3. world sprites from the world submitters, sorted (SpriteDrawList), through the view;
//   4. overlay passes in the order added (the UI draws its canvases there);
//   5. present.
// Without a device nothing is drawn and the hooks do not run; with frames not drawn
// (SetFramesDrawn) only step 1 runs. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2Int.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class RenderServer {
  public:
    // Replaces the device (the previous one is released) and hooks the frame loop's end of frame.
    static void Install(std::unique_ptr<RenderDevice> device);
    // Releases the device, unhooks the frame loop, drops every hook, the view and the text cache.
    static void Uninstall();
    static RenderDevice* device();

    // The device's output size, or the screen's size without a device.
    static Vector2Int outputSize();

    // The view world sprites are drawn through (the main camera's); a default view until set.
    // The output size is filled in by the server.
    static void SetView(const CameraView& view);
    static CameraView view();

    // Hook lists (an exception of one hook is logged and the others still run; one added during
    // a frame first runs in the next, one removed during a frame runs no more).
    static CallbackId AddPreRender(std::function<void()> hook);
    static void RemovePreRender(CallbackId id);
    // World submitters are asked in the order they were added. The pointer form (the submitter
    // stays the caller's) allocates nothing, for components that come and go often.
    static CallbackId AddWorldSubmitter(WorldSubmitter* submitter);
    static CallbackId AddWorldSubmitter(std::function<void(SpriteDrawList&)> submitter);
    static void RemoveWorldSubmitter(CallbackId id);
    static CallbackId AddOverlayPass(std::function<void(RenderDevice&)> pass);
    static void RemoveOverlayPass(CallbackId id);

    // Draws and presents one frame now (the end-of-frame hook calls it).
    static void RenderFrame();
    // Whether the end-of-frame hook draws (on by default). A headless run turns it off for the
    // frames no picture is taken of: their pre-render hooks still run, so views and layout are as
    // a drawn frame leaves them, but nothing is drawn or presented.
    static void SetFramesDrawn(bool drawn);
    // Draws one world sprite item through a view (also used by overlay passes).
    // (Or its coloured triangles, when it carries them.)
    static void DrawSprite(RenderDevice& device, const CameraView& view, const SpriteDrawItem& item);
    // Coloured world triangles through a view.
    static void DrawGeometry(RenderDevice& device, const CameraView& view, const WorldGeometry& geometry);
    // A turned sprite as two textured triangles: `world` is its unturned rectangle.
    static void DrawTurnedSprite(RenderDevice& device, const CameraView& view, const SpriteDrawItem& item,
                                 Rect world, bool flipX, bool flipY);

    // Writes the last presented frame as a PNG (atomically). false, with an error logged, when no
    // frame was presented or the file cannot be written.
    static bool CaptureFramePng(const std::string& path);
};

}  // namespace engine
