/*
 * Keeps the enabled canvases in one shared list and, while there are some, hooks an update and an
 * overlay pass into the render server. The update sends the notice, places the root canvases,
 * recomputes their rects and flushes layout, so that scale factors are known before placement and
 * rects before layout. The overlay pass then walks the hierarchy of each root canvas and draws its
 * graphics, passing the clip down. A canvas below another enabled canvas is drawn as part of that
 * canvas's tree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderServer.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

struct UiState {
    std::vector<Canvas*> canvases;
    // Reused by the per-frame passes over the root canvases.
    std::vector<Canvas*> roots;
    CallbackList<> willRender;
    // 0 means that no hook is held; Unhook goes back to it.
    CallbackId preRenderHook = 0;
    CallbackId drawPass = 0;
};

// The state is built on first use, so it does not depend on the order in which static objects are
// initialised.
UiState& U() {
    static UiState state;
    return state;
}

// One canvas pass; the clip the device holds is set only when the next graphic needs another.
struct DrawPass {
    RenderDevice& device;
    float outputHeight = 0.0f;
    // Empty stands for no clip. A pass starts from that, so the device must hold no clip when it
    // begins.
    std::optional<Rect> applied;

    void Clip(const std::optional<Rect>& clip) {
        if (clip == applied) return;
        device.SetClipRect(clip);
        applied = clip;
    }
};

// Depth first, parents before children, so children draw over them. The clip is passed by value:
// what a mask changes holds for its own subtree and never reaches siblings. A nested canvas gets
// no special treatment here: its graphics use the root's camera, and its sorting order has no
// effect.
void DrawSubtree(DrawPass& pass, const Canvas& canvas, Transform* transform, std::optional<Rect> clip) {
    GameObject* object = transform->gameObject();
    // Returning here leaves out the whole subtree, not just this object.
    if (!object->activeInHierarchy()) return;
    // Taken before the graphics are visited, so the result applies to this object's own graphics
    // as well as to its children.
    clip = RectMask2D::ClipAt(transform, canvas.drawingCamera(), pass.outputHeight, clip);
    object->VisitComponents<Graphic>([&](Graphic* graphic) {
        if (!graphic->isActiveAndEnabled() || !graphic->rectTransform()) return;
        GraphicDrawContext context{
            pass.device,
            canvas,
            RectTransformUtility::ScreenRect(graphic->rectTransform(), canvas.drawingCamera()),
            pass.outputHeight,
            CanvasGroup::EffectiveAlpha(transform),
            clip};
        pass.Clip(clip);
        graphic->Draw(context);
    });
    for (int i = 0; i < transform->childCount(); ++i)
        DrawSubtree(pass, canvas, transform->GetChild(i), clip);
}

// Sorting order decides first, then creation: canvases with (order, sequence) of (1, 3), (0, 5)
// and (1, 2) come out as (0, 5), (1, 2), (1, 3).
void CollectRootCanvasesInDrawOrder(std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* canvas : U().canvases)
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    // Creation sequences are unique: the order is total, so no stable sort (and its buffer).
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->creationSequence() < b->creationSequence();
    });
}

// Calls visit(canvas) for each root canvas in draw order, through the reused list (a visit that
// starts another pass gets a list of its own).
template <class Visit>
void ForEachRootCanvasInDrawOrder(Visit visit) {
    // Moving the list out leaves the shared one empty, so a nested pass cannot clear the list
    // being walked here.
    std::vector<Canvas*> roots = std::move(U().roots);
    CollectRootCanvasesInDrawOrder(roots);
    for (Canvas* canvas : roots)
        visit(canvas);
    // Handed back for its capacity alone; the old pointers in it are cleared before the next use.
    U().roots = std::move(roots);
}

void DrawCanvases(RenderDevice& device) {
    DrawPass pass{device, static_cast<float>(device.outputSize().y), std::nullopt};
    ForEachRootCanvasInDrawOrder(
        [&pass](Canvas* canvas) { DrawSubtree(pass, *canvas, canvas->transform(), std::nullopt); });
    // Leaves the device unclipped for whatever draws next, and for the next pass, which assumes no
    // clip.
    pass.Clip(std::nullopt);
}

void Hook() {
    UiState& s = U();
    // The server drops its hooks when reinstalled; removing a stale id is harmless.
    RenderServer::RemovePreRender(s.preRenderHook);
    RenderServer::RemoveOverlayPass(s.drawPass);
    s.preRenderHook = RenderServer::AddPreRender([] { Canvas::ForceUpdateCanvases(); });
    s.drawPass = RenderServer::AddOverlayPass(DrawCanvases);
}

void Unhook() {
    UiState& s = U();
    RenderServer::RemovePreRender(s.preRenderHook);
    RenderServer::RemoveOverlayPass(s.drawPass);
    s.preRenderHook = s.drawPass = 0;
}

}  // namespace

Canvas::~Canvas() {
    // Erasing does nothing if OnDisable has already taken the canvas out; otherwise it keeps a
    // dead pointer from staying in the list.
    std::erase(U().canvases, this);
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors are ignored and the last good one stays, because Place
    // divides by it.
    if (factor > 0.0f) scaleFactor_ = factor;
}

// Looks at the ancestors only: another canvas on the same object does not count, nor does a
// disabled one above. Whether this canvas is itself enabled is not checked.
bool Canvas::isRootCanvas() const {
    bool covered = false;
    for (const Transform* t = transform()->parent(); t && !covered; t = t->parent())
        t->gameObject()->VisitComponents<Canvas>(
            [&covered](const Canvas* canvas) { covered = covered || canvas->isActiveAndEnabled(); });
    return !covered;
}

// Walks to the top without stopping, so the highest enabled canvas wins. With an enabled A above a
// disabled B above this one, the result is A; with no enabled canvas above, it is this one.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) root = canvas;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// The main camera is used as a fallback in world mode alone. A camera-mode canvas without a world
// camera gets null, and is then sized, placed and drawn like an overlay.
Camera* Canvas::drawingCamera() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            if (Camera* camera = worldCamera_.Get()) return camera;
            return nullptr;
        case RenderMode::WorldSpace:
            if (Camera* camera = worldCamera_.Get()) return camera;
            return Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::renderingDisplaySize() const {
    if (renderMode_ == RenderMode::ScreenSpaceCamera)
        if (Camera* camera = drawingCamera()) return camera->pixelRect().size();
    return RenderServer::outputSize();
}

Vector3 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (Camera* camera = drawingCamera()) return camera->WorldToScreenPoint(world);
    return world;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const float z = transform()->position().z;
    if (Camera* camera = drawingCamera()) {
        Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
        // The camera's own z is replaced, so that the point lies at the depth of the canvas.
        world.z = z;
        return world;
    }
    return Vector3(screen.x, screen.y, z);
}

// Makes the rect cover the display. With 1920x1080 pixels and factor 2 the size is 960x540 units
// at scale 2, centred on (960, 540). Through a camera at 100 pixels per unit the scale becomes 2 /
// 100 = 0.02, so the width is 960 * 0.02 = 19.2 world units, which is 1920 pixels again.
void Canvas::Place() {
    RectTransform* rect = rectTransform();
    if (!rect || renderMode_ == RenderMode::WorldSpace) return;
    const Vector2 pixels = renderingDisplaySize();
    const float k = scaleFactor_;
    Vector2 centre = pixels / 2.0f;
    float worldPerPixel = 1.0f;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? drawingCamera() : nullptr;
    if (camera) {
        const Vector3 at = camera->transform()->position();
        centre = Vector2(at.x, at.y);
        const float ppu = camera->view().pixelsPerUnit();
        worldPerPixel = ppu > 0.0f ? 1.0f / ppu : 1.0f;
    }
    // With both anchors on one point, the size delta is the size itself, whatever the parent
    // measures; the middle pivot makes the position the centre.
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(pixels / k);
    if (rect->parent()) {
        // The rect sits at its anchored position in the parent: take the one that puts the
        // canvas's centre where it belongs, whatever the parent is.
        rect->SetAnchoredPosition(Vector2::zero);
        // The local position at anchored zero is the offset that the parent's anchors add. If it
        // is (-400, -300) and the wanted local position is (0, 0), the anchored position must be
        // (400, 300).
        const Vector3 reference = rect->localPosition();
        rect->SetPosition(Vector3(centre.x, centre.y, rect->position().z));
        const Vector3 local = rect->localPosition();
        rect->SetAnchoredPosition(Vector2(local.x - reference.x, local.y - reference.y));
    } else {
        rect->SetAnchoredPosition(centre);
    }
    const float scale = k * worldPerPixel;
    rect->SetLocalScale(Vector3(scale, scale, scale));
}

// This is the live list: enabling or disabling a canvas while iterating over it invalidates the
// iteration. RootCanvasesInDrawOrder returns a list of its own instead.
const std::vector<Canvas*>& Canvas::allCanvases() {
    return U().canvases;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    CollectRootCanvasesInDrawOrder(roots);
    return roots;
}

CallbackId Canvas::AddWillRenderCanvases(std::function<void()> listener) {
    return U().willRender.Add(std::move(listener));
}

void Canvas::RemoveWillRenderCanvases(CallbackId id) {
    U().willRender.Remove(id);
}

void Canvas::ForceUpdateCanvases() {
    U().willRender.Invoke();
    ForEachRootCanvasInDrawOrder([](Canvas* canvas) {
        canvas->Place();
        // Runs for world canvases too: Place leaves them alone, but the rects below them still
        // need recomputing.
        if (RectTransform* rect = canvas->rectTransform()) rect->ForceUpdateRectTransforms();
    });
    LayoutRebuilder::Flush();
}

void Canvas::OnEnable() {
    if (!rectTransform())
        Debug::LogWarning("[UI] The canvas on \"" + name() +
                          "\" has no RectTransform: add one before the canvas");
    // Tested before the push, so that the hooks are installed for the first canvas alone.
    // OnDisable mirrors this by erasing first and then testing.
    if (U().canvases.empty()) Hook();
    U().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(U().canvases, this);
    if (U().canvases.empty()) Unhook();
}

}  // namespace engine
