/*
 * Moves a floating text over the battle by a distance counted in world units. Setup gives the
 * popup its canvas and message and has to come before the play. PlayAsync then links the caller's
 * token with the object's own and runs PlayAnimationAsync, which advances the distance by the
 * action delta and has Place turn it into a canvas position on each pass. The buff popup reuses
 * that loop and changes the canvas, the tracked point, the speed and how the play ends.
 */
#include "ingame/hud/InGameMessagePopupUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "masterdata/tables/BuffTables.h"

engine::RectTransform* InGameMessagePopupUI::CanvasRect() const {
    const engine::Canvas* shown = canvas.Get();
    return shown ? shown->rectTransform() : nullptr;
}

void InGameMessagePopupUI::Setup(engine::Canvas* canvas, engine::Transform* parentUi,
                                 const std::string& message) {
    this->canvas = canvas;
    // Without a parent the popup stays where it was created; the buff popup passes none when its
    // canvas is not found.
    if (parentUi) transform()->SetParent(parentUi, false);
    ApplyText(message);
}

void InGameMessagePopupUI::ApplyText(const std::string& message) {
    if (engine::Text* text = popupText.Get()) text->SetText(message);
    if (engine::Text* back = popupBackText.Get()) back->SetText(message);
}

void InGameMessagePopupUI::DestroyPopup() {
    engine::Destroy(gameObject());
}

void InGameMessagePopupUI::OnDestroy() {
    // Ends a play still waiting for its next frame, so that it does not go on to move the texts of
    // a destroyed popup.
    cancellationTokenSource.Cancel();
    ActionObject::OnDestroy();
}

engine::Task<void> InGameMessagePopupUI::PlayAsync(engine::CancellationToken cancellation) {
    cancellationTokenSource = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), cancellation});
    const engine::CancellationToken token = cancellationTokenSource.Token();
    co_await PlayAnimationAsync(true, token);
    DestroyPopup();
}

// The offset is in world units and negative for a fall. The target is asked for again on each
// call, so the text follows a target that moves during the play.
void InGameMessagePopupUI::Place(float offset) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector2 position;
    if (const std::optional<engine::Vector3> target = WorldTrackingTarget()) {
        const engine::Vector3 screen = cam->WorldToScreenPoint(*target + engine::Vector3(0.0f, offset, 0.0f));
        engine::RectTransform* rect = CanvasRect();
        const engine::Canvas* owner = rect ? rect->GetComponent<engine::Canvas>() : nullptr;
        // An overlay canvas is in screen pixels: no camera between them.
        const bool overlay = !owner || owner->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
        const std::optional<engine::Vector2> local =
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                rect, engine::Vector2(screen.x, screen.y), overlay ? nullptr : cam);
        // With no point on the canvas plane the texts keep their last position for this frame.
        if (!local) return;
        position = *local;
    } else {
        const engine::Canvas* shown = canvas.Get();
        // Screen height over twice the orthographic size is the pixels per world unit, and the
        // scale factor turns pixels into canvas units. With a height of 1920, a size of 8 and a
        // factor of 1.5, an offset of 1 gives 120 pixels, or 80 canvas units.
        const float scaleFactor = shown && shown->scaleFactor() > 0.0f ? shown->scaleFactor() : 1.0f;
        position = engine::Vector2(0.0f, static_cast<float>(engine::Screen::height()) /
                                             (2.0f * cam->orthographicSize()) * offset / scaleFactor);
    }
    for (engine::Text* text : {popupText.Get(), popupBackText.Get()})
        if (text) text->rectTransform()->SetAnchoredPosition(position);
}

engine::Task<void> InGameMessagePopupUI::PlayAnimationAsync(bool isUp,
                                                            engine::CancellationToken cancellation) {
    const float direction = isUp ? 1.0f : -1.0f;
    float offsetY = 0.0f;
    // Placing comes before the wait, so the text is in position in the frame the play starts. At a
    // duration of 60 and a delta of 1 each pass adds 1/60; a delta of 0 holds the text still. The
    // end is not clamped: with a delta of 7 the ninth pass places the text at about 1.05.
    do {
        offsetY += 1.0f / DurationFrame() * GetActionDT();
        Place(offsetY * direction);
        co_await YieldPausable(engine::PlayerLoopTiming::LateUpdate, cancellation);
    } while (offsetY < 1.0f);
}

engine::RectTransform* InGameBuffPopupUI::CanvasRect() const {
    engine::Canvas* control = HudPieces::Canvas(parentCanvasKind);
    return control ? control->rectTransform() : nullptr;
}

std::string_view InGameBuffPopupUI::MissingField() const {
    return popupText.Get() ? std::string_view() : std::string_view("popupText");
}

std::optional<engine::Vector3> InGameBuffPopupUI::WorldTrackingTarget() const {
    // Before Setup there is no target, and Place falls back to the position around the anchor.
    if (!popupBase) return std::nullopt;
    return popupBase->GetInGameBuffPopupPosition();
}

void InGameBuffPopupUI::Setup(IInGameBufPopupBaseObject& popupBase,
                              const KorvoMasterData::MasterInGameBuff& buffData, bool isPlayer) {
    engine::Canvas* control = HudPieces::Canvas(parentCanvasKind);
    // Qualified because this class's own Setup hides the base one.
    InGameMessagePopupUI::Setup(control, control ? control->transform() : nullptr, buffData.name_label);
    // The target and the buff row are kept as plain pointers and read during the play, so both
    // must outlive it.
    this->popupBase = &popupBase;
    this->buffData = &buffData;
    this->isPlayer = isPlayer;
}

engine::Task<void> InGameBuffPopupUI::PlayAsync(engine::CancellationToken cancellation) {
    cancellationTokenSource = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), cancellation});
    const engine::CancellationToken token = cancellationTokenSource.Token();
    co_await PopupTextAsync(token);
}

engine::Task<void> InGameBuffPopupUI::PopupTextAsync(engine::CancellationToken cancellation) {
    if (!buffData) co_return;
    const bool isUp = !buffData->IsDebuff();
    const auto kind = buffData->ID();
    if (isPlayer && (kind == InGameBuffDefs::Kind::Stun || kind == InGameBuffDefs::Kind::TimeStop)) {
        // Each round starts again from offset 0, so the text jumps back and repeats its way. Only
        // a cancellation leaves this loop, which destroying the popup also brings about through
        // OnDestroy.
        while (true)
            co_await PlayAnimationAsync(isUp, cancellation);
    }
    co_await PlayAnimationAsync(isUp, cancellation);
    DestroyPopup();
}
