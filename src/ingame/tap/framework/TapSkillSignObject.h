#pragma once
// The aiming preview of a tap skill: the sign a long push of the tap-skill button shows. It
// follows the caster and the button's drag every frame, borrows its guide shapes (rectangles and
// circles) from the battle's sign pool, and when the button is released it hands the final aim to
// the caster and removes itself; a sign never outlives one press. The current aim is the button's
// drag angle while the press is a slide, else the caster's last move angle at the sign's creation.
//
// Hooks: StartSign runs once when the object starts (after the base placed it at the caster's
// centre, turned to the current aim); UpdatePosture runs at once and then once a frame (update
// timing) while the button is down. A kind that aims at a point stores it with
// Player::SetTapSkillSignPosition. Main thread.
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/player/skills/Skill.h"

namespace KorvoMasterData {
class MasterTapSkill;
}
class Player;
class SlideableButtonObject;

class TapSkillSignObject : public engine::Behaviour {
  public:
    // The button slide (pixels) that means full reach.
    static constexpr float MaxButtonSlideDistance = 100.0f;
    // A guide's colours from the battle's palette (none without one: the sign's own defaults).
    struct GuideColors {
        std::optional<engine::Color> base;
        std::optional<engine::Color> timeLimit;
        std::optional<engine::Color> line;
    };
    static GuideColors AttackGuideColors();
    static GuideColors HealGuideColors();

    TapSkillSignObject();
    ~TapSkillSignObject() override;

    // Once, right after the sign is made: the caster, the held button, the caster's last move
    // angle, the caster's row; starts watching for the release.
    virtual void Setup(Player& caster, SlideableButtonObject& slideButtonObject, float initialAngle,
                       const KorvoMasterData::MasterTapSkill& masterTapSkill);

    float CurrentAim() const;
    Player* GetPlayer() const;
    SlideableButtonObject* GetButton() const;
    const Skill::LevelParams* LevelParams() const { return levelParams; }
    AttackingSignRect* TakeSignRect() { return signs_.TakeSignRect(); }
    EnemyAttackAreaCircle* TakeSignCircle() { return signs_.TakeSignCircle(); }
    void ReturnSigns() { signs_.ReturnSigns(); }
    int RectCount() const { return signs_.RectCount(); }
    int CircleCount() const { return signs_.CircleCount(); }
    // The straight distance to the first wall from the position along the angle.
    static float CalcDistanceToWall(engine::Vector3 startPosition, float angle);

  protected:
    void Start() final;
    void OnDestroy() override;
    virtual void StartSign() {}
    virtual void UpdatePosture() {}

    engine::ObjectRef<Player> player;
    engine::ObjectRef<SlideableButtonObject> button;
    float initialAngle = 0.0f;
    const KorvoMasterData::MasterTapSkill* masterTapSkill = nullptr;
    const Skill::LevelParams* levelParams = nullptr;

  private:
    engine::Task<void> ObserveButtonDown();
    engine::Task<void> PostureLoop();
    bool IsButtonDown() const;

    SignPool signs_;
};
