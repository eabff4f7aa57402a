#pragma once
// The result's reward grid: a recycling grid of reward cells whose icons pop in one after another,
// IconAnimationInterval apart, on the owner's clock. The schedule is absolute: reward i pops at
// AnimationStartTime + interval x i, whenever its cell shows it; a cell that takes a reward whose
// moment has passed shows it completed, without the sound.
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/hud/result/GameResultRewardItem.h"
#include "outgame/ui/lists/KorvoGridScroll.h"

class EquipmentIcon;
class ItemIcon;

namespace engine {
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RectTransform;
class SpriteAnimator;
}  // namespace engine

class GameResultGetRewardGridScrollCell
    : public KorvoGridScrollCell<GameResultGetRewardGridScrollCellItem, KorvoGridScrollContext> {
  public:
    // The pop-in of the reward shown.
    enum class PopIn : int { None = 0, Scheduled = 1, Played = 2, Completed = 3 };
    static constexpr const char* kIconAnimationState = "DIRE_icon_animation";
    // Seconds of the scale-in that stands for the icon animation's pop.
    static constexpr float kPopSeconds = 0.2f;

    engine::ObjectRef<EquipmentIcon> equipIcon;
    engine::ObjectRef<ItemIcon> itemIcon;
    engine::ObjectRef<engine::GameObject> firstClearRewardFrame;
    engine::ObjectRef<engine::GameObject> multiParticipationRewardFrame;
    engine::ObjectRef<engine::GameObject> extraRewardFrame;
    // Plays the pop-in; its object is the animation object. May be absent: the animation object is
    // then the one of animatorRectTransform.
    engine::ObjectRef<engine::SpriteAnimator> inAnimation;
    engine::ObjectRef<engine::CanvasGroup> effectCanvasGroup;
    engine::ObjectRef<engine::GameObject> maskObject;
    engine::ObjectRef<engine::GameObject> pickUpAnimationGameObject;

    void UpdateContent(const GameResultGetRewardGridScrollCellItem& itemData) override;
    engine::Task<void> InAnimation(engine::CancellationToken ct) override;

    const std::optional<GameResultGetRewardGridScrollCellItem>& ItemData() const { return itemData_; }
    bool IsAmountRed() const { return isAmountRed; }
    int AnimatedIndex() const { return animatedIndex; }
    PopIn PopInState() const { return popIn_; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void DoAnimation();
    engine::Task<void> PlayAnimation(double delayMilliseconds, engine::CancellationToken token);
    void CompleteAnimation();
    void PlayParticles();
    void CountUp(engine::CancellationToken token);
    void CancelAnimation();
    engine::GameObject* AnimationObject() const;

    engine::ObjectRef<engine::RectTransform> animatorRectTransform;
    bool isAmountRed = false;
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;
    std::optional<GameResultGetRewardGridScrollCellItem> itemData_;
    int animatedIndex = -1;
    std::unique_ptr<engine::CancellationTokenSource> animationCts;
    PopIn popIn_ = PopIn::None;
};

class GameResultGetRewardGridGridScrollView
    : public KorvoGridScroll<GameResultGetRewardGridScrollCell, GameResultGetRewardGridScrollCellItem,
                             KorvoGridScrollContext> {
  public:
    static constexpr double kIconAnimationIntervalMs = 225.0;
    static constexpr float kScrollSeconds = 0.2f;

    // The cell template (an inactive object of the panel's template).
    engine::ObjectRef<engine::GameObject> cellPrefab;

    void UpdateContents(std::vector<GameResultGetRewardGridScrollCellItem> items) override;
    double IconAnimationInterval() const override { return kIconAnimationIntervalMs; }
    // Walks the collected cells: each pops, the grid scrolls to it, the next one interval later;
    // then the cells take pointers again.
    engine::Task<void> InAnimation(engine::CancellationToken ct) override;
    bool IsInitialized() const { return isInitialized; }

  protected:
    void SetupCellTemplate() override;

  private:
    bool isInitialized = false;
};
