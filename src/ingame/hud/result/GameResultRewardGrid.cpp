/*
 * Shows rewards in recycled cells and times how their icons appear. Binding a reward to a cell
 * sets its frames and icon and compares the reward's moment with the owner's clock: a future
 * moment starts a delayed pop-in, a past one puts the cell straight into its final look. The index
 * last animated and one cancellation source per cell keep a repeated bind from restarting the pop
 * and a new reward from inheriting the old one's. The grid view's own walk over the cells sets the
 * pace of the scrolling, not of the pops.
 */
#include "ingame/hud/result/GameResultRewardGrid.h"

#include "audio/AudioManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/definitions/UnitType.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

// The experience item whose amount the experience bonus raises.
constexpr int kPlayerExpItemId = 200000;

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// --- Cell ---

void GameResultGetRewardGridScrollCell::Awake() {
    if (engine::SpriteAnimator* animator = inAnimation.Get())
        animatorRectTransform = animator->gameObject()->GetComponent<engine::RectTransform>();
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles.emplace_back(system);
}

// Forgetting the index matters as much as the cancel: indices start at 0, so -1 matches no reward,
// and the next bind goes through DoAnimation in full. Otherwise a cell disabled while waiting and
// then given the same reward would return early and could stay hidden under its mask.
void GameResultGetRewardGridScrollCell::OnDisable() {
    animatedIndex = -1;
    CancelAnimation();
}

void GameResultGetRewardGridScrollCell::OnDestroy() {
    CancelAnimation();
}

// May be called repeatedly, since the source is dropped after the cancel. Its token also reaches
// the count-up started at the pop, so both stop together.
void GameResultGetRewardGridScrollCell::CancelAnimation() {
    if (!animationCts) return;
    animationCts->Cancel();
    animationCts.reset();
}

engine::GameObject* GameResultGetRewardGridScrollCell::AnimationObject() const {
    if (engine::SpriteAnimator* animator = inAnimation.Get()) return animator->gameObject();
    if (engine::RectTransform* rect = animatorRectTransform.Get()) return rect->gameObject();
    return nullptr;
}

void GameResultGetRewardGridScrollCell::UpdateContent(const GameResultGetRewardGridScrollCellItem& itemData) {
    // Has to be stored before DoAnimation, which dereferences itemData_ without a check.
    itemData_ = itemData;
    const GameResultGetRewardGridScrollCellItem& item = *itemData_;
    SetActive(firstClearRewardFrame, item.DropType == GameResultGetRewardType::FirstClear);
    SetActive(multiParticipationRewardFrame, item.DropType == GameResultGetRewardType::MultiParticipation);
    SetActive(extraRewardFrame, item.DropType == GameResultGetRewardType::ExtraReward);
    SetActive(pickUpAnimationGameObject, item.IsPickUp);
    // Assigned on every bind, so a recycled cell doesn't keep the red of its former reward. A
    // Normal drop with IsDoubleAp turns red; a FirstClear drop with the same flag does not.
    isAmountRed = item.IsDoubleAp && item.DropType != GameResultGetRewardType::FirstClear;
    DoAnimation();
    EquipmentIcon* equipment = equipIcon.Get();
    ItemIcon* icon = itemIcon.Get();
    // Both conditions are needed because the row is dereferenced below; equipment without a row is
    // handled by its ItemId instead.
    if (item.UnitType == static_cast<int>(::UnitType::Equipment) && item.masterEquipment) {
        if (equipment) {
            equipment->gameObject()->SetActive(true);
            equipment->SetUpWithCount(*item.masterEquipment, item.ItemAmount, item.Rarity, isAmountRed, 0, 0,
                                      false, {}, {}, AssetCrateReleaseLabel::Ingame);
        }
        if (icon) icon->gameObject()->SetActive(false);
    } else if (item.ItemId != 0) {
        if (equipment) equipment->gameObject()->SetActive(false);
        // The experience bonus reddens this item whatever its drop type. Setting the flag after
        // DoAnimation is early enough, because a scheduled pop reads it only once its delay is
        // over.
        if (item.ItemId == kPlayerExpItemId && item.IsExpUp) isAmountRed = true;
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->SetupByUnitType(item.ItemId, item.UnitType, item.ItemAmount, AssetCrateReleaseLabel::Ingame,
                                  isAmountRed);
        }
    }
}

// Waits one frame and animates nothing: the pop itself was already scheduled by DoAnimation when
// the reward was bound.
engine::Task<void> GameResultGetRewardGridScrollCell::InAnimation(engine::CancellationToken ct) {
    co_await engine::NextFrame(ct);
}

// Turns the reward's index into a delay. With a start time of 10.0 s and an interval of 225 ms,
// index 3 is due at 10.675 s: bound at 10.5 s it waits 175 ms, bound at 11.0 s the delay is -325
// ms and it completes at once.
void GameResultGetRewardGridScrollCell::DoAnimation() {
    const GameResultGetRewardGridScrollCellItem& item = *itemData_;
    // Rebinding the same index leaves a running or finished pop as it is; only the content is
    // refreshed.
    if (animatedIndex == item.Index) return;
    animatedIndex = item.Index;
    CancelAnimation();
    IGameResultGetRewardGridScrollCell* owner = item.IGameResultGetRewardGridScrollCell;
    const double moment =
        owner ? owner->AnimationStartTime() + owner->IconAnimationInterval() * item.Index / 1000.0 : 0.0;
    const double delay = (moment - engine::Time::unscaledTime()) * 1000.0;
    if (delay <= 0.0) {
        CompleteAnimation();
        return;
    }
    animationCts = std::make_unique<engine::CancellationTokenSource>();
    PlayAnimation(delay, animationCts->Token()).Forget();
}

// Works in two halves around the delay: first the icon is hidden and masked, then it is revealed
// with scale, sound, particles and count-up.
engine::Task<void> GameResultGetRewardGridScrollCell::PlayAnimation(double delayMilliseconds,
                                                                    engine::CancellationToken token) {
    popIn_ = PopIn::Scheduled;
    engine::GameObject* animationObject = AnimationObject();
    if (animationObject) animationObject->SetActive(false);
    if (engine::SpriteAnimator* animator = inAnimation.Get()) animator->SetEnabled(true);
    // Starting from zero keeps the icon from flashing at full size when its object is activated
    // again, before the tween has made its first step.
    if (engine::RectTransform* rect = animatorRectTransform.Get())
        rect->transform()->SetLocalScale(engine::Vector3::zero);
    if (engine::CanvasGroup* group = effectCanvasGroup.Get()) group->SetAlpha(0.0f);
    SetActive(maskObject, true);
    co_await engine::Delay(static_cast<float>(delayMilliseconds / 1000.0), true,
                           engine::PlayerLoopTiming::Update, token);
    popIn_ = PopIn::Played;
    if (animationObject) animationObject->SetActive(true);
    // An animator lacking this state is skipped, and the scale tween below still gives the icon
    // its pop.
    if (engine::SpriteAnimator* animator = inAnimation.Get();
        animator && animator->HasState(kIconAnimationState))
        animator->Play(kIconAnimationState);
    if (engine::RectTransform* rect = animatorRectTransform.Get()) {
        // The setter resolves this reference on each step, so a rect destroyed during the tween is
        // skipped instead of dereferenced.
        engine::ObjectRef<engine::RectTransform> ref(rect);
        engine::Tween::To(
            [ref](engine::Vector3 scale) {
                if (engine::RectTransform* r = ref.Get()) r->transform()->SetLocalScale(scale);
            },
            engine::Vector3::zero, engine::Vector3::one, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetLink(rect->gameObject());
    }
    SetActive(maskObject, false);
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotOutGameSound(KorvoAudioDefinition::OutGameSound::Kind::RewardItemAcquisition);
    PlayParticles();
    if (isAmountRed) CountUp(token);
}

// Restores everything PlayAnimation may have left halfway, such as an inactive object, zero scale
// or a visible mask, because a recycled cell can arrive here after its earlier pop was cancelled.
// The amount is not counted up.
void GameResultGetRewardGridScrollCell::CompleteAnimation() {
    popIn_ = PopIn::Completed;
    if (engine::GameObject* animationObject = AnimationObject()) animationObject->SetActive(true);
    if (engine::SpriteAnimator* animator = inAnimation.Get()) animator->SetEnabled(false);
    if (engine::RectTransform* rect = animatorRectTransform.Get())
        rect->transform()->SetLocalScale(engine::Vector3::one);
    if (engine::CanvasGroup* group = effectCanvasGroup.Get()) group->SetAlpha(0.0f);
    SetActive(maskObject, false);
    PlayParticles();
}

// Moves the highlight on to the phase of the shared clock, so cells bound at different times glow
// in step. If the clock began at 20.0 s and this runs at 21.5 s, the systems are simulated 1.5 s
// ahead.
void GameResultGetRewardGridScrollCell::PlayParticles() {
    if (!itemData_ || !itemData_->IsPickUp) return;
    IGameResultGetRewardGridScrollCell* owner = itemData_->IGameResultGetRewardGridScrollCell;
    const float t = owner ? engine::Time::time() - owner->ParticleStartTime() : 0.0f;
    for (const engine::ObjectRef<engine::ParticleSystem>& ref : particles) {
        engine::ParticleSystem* system = ref.Get();
        if (!system) continue;
        system->Clear();
        system->Play();
        system->Simulate(t);
        system->Play();
    }
}

// The active object tells which of the two icons UpdateContent chose; the item icon is asked
// first.
void GameResultGetRewardGridScrollCell::CountUp(engine::CancellationToken token) {
    if (ItemIcon* icon = itemIcon.Get(); icon && icon->gameObject()->activeInHierarchy()) {
        icon->CountUpTextAsync(icon->CountValue(), token).Forget();
        return;
    }
    if (EquipmentIcon* equipment = equipIcon.Get(); equipment && equipment->gameObject()->activeInHierarchy())
        equipment->CountUpTextAsync(equipment->CountValue(), token).Forget();
}

// --- Grid view ---

void GameResultGetRewardGridGridScrollView::SetupCellTemplate() {
    Setup(cellPrefab.Get());
}

// The base fills the grid first, so that the cells exist when the first call collects them for
// InAnimation. Later calls leave the collecting out and go to NonAnimationSetup.
void GameResultGetRewardGridGridScrollView::UpdateContents(
    std::vector<GameResultGetRewardGridScrollCellItem> items) {
    KorvoGridScroll::UpdateContents(std::move(items));
    if (!isInitialized) {
        isInitialized = true;
        cellList = GetCellList();
        return;
    }
    NonAnimationSetup();
}

engine::Task<void> GameResultGetRewardGridGridScrollView::InAnimation(engine::CancellationToken ct) {
    // Copied into references because the walk is suspended between cells: a cell destroyed
    // meanwhile resolves to null, and a change to cellList can't upset the loop.
    std::vector<engine::ObjectRef<GameResultGetRewardGridScrollCell>> cells(cellList.begin(), cellList.end());
    for (const engine::ObjectRef<GameResultGetRewardGridScrollCell>& ref : cells) {
        GameResultGetRewardGridScrollCell* cell = ref.Get();
        // Skipped cells cost no interval, so four active cells take about 0.9 s however many
        // inactive ones lie between them.
        if (!cell || !cell->isActiveAndEnabled()) continue;
        cell->InAnimation(ct).Forget();
        if (cell->ItemData())
            ScrollTo(cell->ItemData()->Index, kScrollSeconds, engine::Ease::InOutCubic, 0.0f);
        co_await engine::Delay(static_cast<float>(IconAnimationInterval() / 1000.0), true,
                               engine::PlayerLoopTiming::Update, ct);
    }
    if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetBlocksRaycasts(true);
}
