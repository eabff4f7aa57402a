/*
 * Loads the party's standing figures into mask slots and runs the opening as one chain of waits.
 * PlayAsync owns the token source and the error handling, while PlayCoreAsync does the steps:
 * arrange the slots, load figures and names, prime the timeline, fade in, then start the action
 * animations. The end of the play leaves everything on screen; CloseAsync removes it and may come
 * in the middle of a play, which it cancels through the shared source. hasCts_ tells whether that
 * source belongs to a running play.
 */
#include "ingame/hud/InGameStartCharaDirection.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "core/errors/StandardErrors.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/Player.h"
#include "outgame/ui/fades/FadePanel.h"

namespace {

template <class T>
T* At(const std::vector<engine::ObjectRef<T>>& list, std::size_t index) {
    // An index past the end counts as an empty slot, so a template with fewer slots than players
    // leaves the extra ones out.
    return index < list.size() ? list[index].Get() : nullptr;
}

// The standing figure's template, or none (no asset manager: the load fails).
engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadFigureAsync(int characterId) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) throw InvalidOperationException("The party presentation needs the AssetCrateManager");
    co_return co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
        FetchablesKeys::GetSpineStandAddress(characterId), AssetCrateReleaseLabel::Ingame);
}

}  // namespace

void InGameStartCharaDirection::Setup(engine::Transform* parentCanvas) {
    if (parentCanvas) transform()->SetParent(parentCanvas, false);
}

void InGameStartCharaDirection::OnDestroy() {
    if (hasCts_) cts.Cancel();
    hasCts_ = false;
}

namespace {

// Moves a transform by a vertical world distance; a rect transform through its anchored position
// (which places it).
void MoveWorldY(engine::Transform& moved, float dy) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&moved)) {
        const engine::Transform* parent = rect->parent();
        // An anchored position is in the parent's units, so the world distance is divided by the
        // parent's scale: 0.5 under a scale of 0.01 is 50 units. At a scale of 0 no anchored
        // distance would move it, and it stays.
        const float scale = parent ? parent->lossyScale().y : 1.0f;
        if (scale == 0.0f) return;
        const engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition(engine::Vector2(at.x, at.y + dy / scale));
        return;
    }
    const engine::Vector3 at = moved.position();
    moved.SetPosition(engine::Vector3(at.x, at.y + dy, at.z));
}

}  // namespace

void InGameStartCharaDirection::SnapTopToRoot(engine::RectTransform& rt, engine::RectTransform& rootRect,
                                              float inset) {
    // The corners run from bottom left clockwise, so 1 and 2 are the top ones.
    const std::array<engine::Vector3, 4> root = rootRect.GetWorldCorners();
    const float rootTop = std::max(root[1].y, root[2].y);
    const std::array<engine::Vector3, 4> own = rt.GetWorldCorners();
    const float y = rt.position().y;
    const float topOffset = own[1].y - y;
    // The offset from pivot to top edge is taken out, so it is the edge that lands on the line,
    // wherever the pivot lies. With a root top of 10, an inset of 2, a pivot at 4 and an own top
    // at 5, the move is 10 - 2 - 1 - 4 = 3 and the top ends at 8.
    MoveWorldY(rt, rootTop - inset - topOffset - y);
}

void InGameStartCharaDirection::ArrangeSmallParty() {
    if (engine::Image* lower = lowerCharaMaskImage.Get()) lower->SetEnabled(false);
    for (std::size_t slot : {0u, 1u})
        if (engine::RectTransform* root = At(charaRoots, slot)) root->gameObject()->SetActive(false);
    // The insets are world distances from the top of the root canvas. For a canvas 20 high, slot 2
    // gets 20 * 0.2 = 4 and slot 3 gets 4 + 4 = 8, which keeps the second figure lower than the
    // first.
    for (std::size_t slot = 2; slot < charaRoots.size(); ++slot) {
        engine::RectTransform* root = At(charaRoots, slot);
        engine::Canvas* canvas = root ? root->GetComponentInParent<engine::Canvas>() : nullptr;
        engine::Canvas* rootCanvas = canvas ? canvas->rootCanvas() : nullptr;
        engine::RectTransform* rootRect = rootCanvas ? rootCanvas->rectTransform() : nullptr;
        if (!root || !rootRect) continue;
        const std::array<engine::Vector3, 4> corners = rootRect->GetWorldCorners();
        const float height = std::fabs(corners[1].y - corners[0].y);
        const float inset = height * topInSetHeightRatio + (slot == 3 ? inSetShift : 0.0f);
        // Read before the snap: the name plate is then moved by the distance the root really went,
        // which keeps their spacing.
        const float before = root->GetWorldCorners()[1].y;
        SnapTopToRoot(*root, *rootRect, inset);
        if (engine::GameObject* plate = At(charaNamePlates, slot))
            MoveWorldY(*plate->transform(), root->GetWorldCorners()[1].y - before);
    }
    if (engine::Transform* mask = At(charaMasks, 3))
        if (auto* clip = mask->GetComponent<engine::RectMask2D>()) clip->SetEnabled(true);
}

engine::Task<void> InGameStartCharaDirection::PlayAsync(std::vector<const Player*> players,
                                                        engine::CancellationToken externalCancellation) {
    // The play stops on the caller's cancellation, on the destruction of this object or on
    // CloseAsync, which cancels this source directly.
    cts = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {externalCancellation, GetCancellationTokenOnDestroy()});
    hasCts_ = true;
    const engine::CancellationToken token = cts.Token();
    std::exception_ptr failure;
    try {
        // A failure is held until the source has been given up below, so the caller gets it with
        // hasCts_ already false. Cancellation has its own handler ahead of the general one and
        // therefore leaves no error in the log.
        co_await PlayCoreAsync(std::move(players), token);
    } catch (const engine::OperationCanceledException&) {
        failure = std::current_exception();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[InGameStartCharaDirection] ") + error.what());
        failure = std::current_exception();
    }
    // False here when OnDestroy has already cancelled the source during the play.
    if (hasCts_) {
        cts = engine::CancellationTokenSource();
        hasCts_ = false;
    }
    if (failure) std::rethrow_exception(failure);
}

engine::Task<void> InGameStartCharaDirection::PlayCoreAsync(std::vector<const Player*> players,
                                                            engine::CancellationToken token) {
    // These two lists go by player index, not by slot: in a party of two, player 1 has entry 1 but
    // stands in slot 3. Entries without a figure stay empty.
    charaObjects.assign(players.size(), {});
    skeletonGraphics.assign(players.size(), {});
    // Plates start hidden and are shown one by one as their names are filled in, so an unused slot
    // shows none.
    for (const auto& plate : charaNamePlates)
        if (engine::GameObject* object = plate.Get()) object->SetActive(false);
    std::size_t offset = 0;
    if (players.size() < 3) {
        ArrangeSmallParty();
        offset = 2;
    }
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The load below takes no token, so a cancellation during it is noticed here before the
        // next player, or at the wait after the loop.
        if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
        const Player* player = players[i];
        // A missing player still uses up its slot; the others keep their places.
        if (!player) continue;
        const std::size_t slot = offset + i;
        const std::shared_ptr<engine::ObjectTemplate> figure = co_await LoadFigureAsync(player->CharacterId);
        engine::Transform* mask = At(charaMasks, slot);
        if (figure && At(charaRoots, slot) && mask && registry) {
            engine::GameObject* made = figure->Instantiate(*registry, mask);
            charaObjects[i] = made;
            skeletonGraphics[i] = made->GetComponentInChildren<engine::SkeletonGraphic>(true);
        }
        engine::Text* name = At(charaNames, slot);
        engine::GameObject* plate = At(charaNamePlates, slot);
        // The name does not depend on the figure: a player whose figure could not be made still
        // gets a plate.
        if (name && plate) {
            name->SetText(player->PlayerName);
            plate->SetActive(true);
        }
    }
    co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, token);
    if (engine::PlayableDirector* director = playableDirector.Get()) {
        // The timeline is put at time 0 and evaluated by hand, so its first pose is in place
        // before the screen fades in. Manual mode keeps the clock from moving it during the frame
        // waited; after that it runs on game time.
        director->Pause();
        director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
        director->SetTime(0.0);
        director->Evaluate();
        co_await engine::NextFrame(token);
        director->timeUpdateMode = engine::DirectorUpdateMode::GameTime;
        director->Play();
    }
    HudPieces::PlayCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::StartCharaDirection);
    co_await engine::DelayFrame(2, engine::PlayerLoopTiming::Update, token);
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
    // The fade is not awaited, so this wait counts from its start. The action follows after 1.6 s
    // and the play ends 1.3 s later, 2.9 s after the fade began.
    co_await engine::Delay(loopWaitSec, false, engine::PlayerLoopTiming::Update, token);
    PlayActionAnim();
    co_await engine::Delay(actionWaitSec, false, engine::PlayerLoopTiming::Update, token);
}

void InGameStartCharaDirection::PlayActionAnim() {
    for (const auto& graphic : skeletonGraphics)
        if (engine::SkeletonGraphic* figure = graphic.Get())
            if (engine::AnimationState* state = figure->AnimationStateOf())
                state->SetAnimation(0, actionName, false);
}

engine::Task<void> InGameStartCharaDirection::CloseAsync() {
    if (closing) co_return;
    // Set before the first wait, so a second call made during the fade returns at once, without
    // waiting for the first to finish.
    closing = true;
    if (hasCts_) cts.Cancel();
    if (engine::PlayableDirector* director = playableDirector.Get()) director->Pause();
    if (FadePanel* fade = FadePanel::Instance()) {
        fade->FadeOut();
        // Waits on the object's own token, since the play's source was just cancelled. If it is
        // cancelled, the object is already being destroyed and is not touched again.
        const engine::WaitResult result =
            co_await engine::WaitUntil([fade] { return fade->IsStable(); }, engine::PlayerLoopTiming::Update,
                                       GetCancellationTokenOnDestroy())
                .OrCanceled();
        if (result == engine::WaitResult::Canceled) co_return;
    }
    engine::Destroy(gameObject());
}
