#pragma once
// One skill roulette reel on the GameControll canvas (catalogue kind SkillRouletteUI): reel
// `number` of `totalCount`, 260 units from its neighbours and centred, comes on screen
// (number - 1) x 10 action frames after the first, rises in 24 frames along appearCurve, spins
// over its skills for 120 frames (one icon every 4), stops on the winning skill with a 20-frame pop
// along popupCurve and waits until the reels after it are done too, so that all the reels of one
// roulette finish within one frame. Its timers stand still while the action is paused. It stays
// on screen when finished; its lender takes it off. Main thread.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/player/levelup/SkillRouletteReels.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SkillRoulette : public engine::Behaviour, public ISkillRouletteReel {
  public:
    enum class Phase : int {
        None = 0,
        WaitAppear = 1,
        Appear = 2,
        WaitLot = 3,
        Win = 4,
        WaitEnd = 5,
        Finished = 6
    };
    static constexpr float kSlotSpacing = 260.0f;
    static constexpr float kAppearStepFrames = 10.0f;
    static constexpr float kAppearFrames = 24.0f;
    static constexpr float kLotFrames = 120.0f;
    static constexpr float kSpinFrames = 4.0f;
    static constexpr float kPopupRate = 0.05f;
    static constexpr float kEndWaitFrames = 60.0f;
    static constexpr float kOffScreenY = -20000.0f;

    void Setup(const std::vector<Skill::Kind>& skillList, int winningIndex, int number,
               int totalCount) override;
    bool IsFinished() const override { return phase == Phase::Finished; }
    float CalcYOffset(float t) const { return appearCurve.Evaluate(t) * -1200.0f + 900.0f; }

    Phase GetPhase() const { return phase; }
    int ShownIndex() const { return index; }
    float OffsetX() const { return offsetX; }

    // Template fields.
    engine::AnimationCurve appearCurve;
    engine::AnimationCurve popupCurve;
    engine::ObjectRef<engine::RectTransform> skillSlotTransform;
    engine::ObjectRef<engine::Image> skillIconImage;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowIcon(int shown);
    void PlaceSlot(float y);
    void Spin(float dt);

    Phase phase = Phase::None;
    std::vector<Skill::Kind> skillList;
    int winningIndex = 0;
    int number = 1;
    int totalCount = 1;
    float timer = 0.0f;
    float lotTimer = 0.0f;
    float appearTimer = 0.0f;
    float popupTimer = 0.0f;
    int index = 0;
    float offsetX = 0.0f;
};
