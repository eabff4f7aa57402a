/*
 * Places an icon over a moving target by projecting the target's world centre through the main
 * camera and turning the result into canvas coordinates. Setup stores the target and starts a
 * detached loop that runs Track after each wait. The loop's token is linked to the target, to the
 * release and to this object's destruction, so whichever comes first ends it. ReleaseForObjectPool
 * drops the target, so a reused icon needs a new Setup before it moves again.
 */
#include "ingame/hud/InGameDebuffIcons.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"

const std::map<InGameBuffEffectDetailDefs::Kind, InGameDebuffIcons::IconKind>&
InGameDebuffIcons::IconKinds() {
    static const std::map<InGameBuffEffectDetailDefs::Kind, IconKind> kinds = {
        {InGameBuffEffectDetailDefs::Kind::MarkOfThunder, IconKind::MarkOfThunder}};
    return kinds;
}

void InGameDebuffIcons::Awake() {
    managerHolder = ManagerHolder();
    cam = engine::Camera::main();
    engine::Canvas* canvas = FindCanvas(managerHolder, CanvasManagerDefs::Kind::MapObjectUI);
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
}

void InGameDebuffIcons::OnDestroy() {
    cancellByReleaseObject.Cancel();
    trackingSource_.Cancel();
}

std::string_view InGameDebuffIcons::MissingField() const {
    if (!iconImage.Get()) return "iconImage";
    if (!imageRectTransform.Get()) return "imageRectTransform";
    return {};
}

void InGameDebuffIcons::Setup(IBuffEffectTarget& target) {
    released = false;
    targetObject = &target;
    // A cancelled source stays cancelled, so each use gets a new one; with the old one the linked
    // token would already be cancelled and tracking could not start again.
    cancellByReleaseObject = engine::CancellationTokenSource();
    trackingSource_ = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {target.CancelAsBuffEffectTarget(), cancellByReleaseObject.Token(), GetCancellationTokenOnDestroy()});
    TrackingAsync(trackingSource_.Token()).Forget();
}

void InGameDebuffIcons::Track() {
    const engine::Camera* camera = cam.Get();
    const engine::RectTransform* canvas = canvasRect.Get();
    engine::RectTransform* icon = imageRectTransform.Get();
    if (!targetObject || !camera || !canvas || !icon) return;
    const engine::Vector3 center = targetObject->GetCenterPosition();
    const float scale = targetObject->MyTransform()->localScale().y;
    // The offset grows with the target's y scale: at scale 2, (0.4, 0.4, 1) becomes (0.8, 0.8, 2).
    const engine::Vector3 viewport = camera->WorldToViewportPoint(center + iconOffsetBase * scale);
    const float width = canvas->rect().width;
    const float height = canvas->rect().height;
    // Viewport coordinates run from 0 to 1 across the view, so half the canvas size is subtracted
    // to measure from its centre: on a width of 1000, viewport x 0.75 gives 750 - 500 = 250.
    icon->SetAnchoredPosition(
        engine::Vector2(viewport.x * width - width / 2.0f, viewport.y * height - height / 2.0f));
}

engine::Task<void> InGameDebuffIcons::TrackingAsync(engine::CancellationToken token) {
    while (true) {
        const engine::WaitResult result =
            co_await engine::Yield(engine::PlayerLoopTiming::LastFixedUpdate, token).OrCanceled();
        // Checked before Track, so a cancelled wait never leads to another read of the target.
        if (result == engine::WaitResult::Canceled) co_return;
        Track();
    }
}

void InGameDebuffIcons::ReleaseForObjectPool() {
    // The flag starts true and is cleared by Setup, so a release before the first Setup or a
    // second release in a row does nothing and the object is not handed back twice.
    if (released) return;
    cancellByReleaseObject.Cancel();
    targetObject = nullptr;
    released = true;
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReleasePoolObject(IngameManagerDefs::LoadedObjects::InGameDeBuffIcon, gameObject());
    else
        engine::Destroy(gameObject());
}
