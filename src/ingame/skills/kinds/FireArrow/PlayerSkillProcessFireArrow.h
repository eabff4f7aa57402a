#pragma once
// The fire arrow's process (FireArrow, EvolvedFireArrow). Each shot, one after another: a charge
// (the start attack) in front of the owner that follows its centre and facing for LifeTime frames
// and half a second more; when it ends by its life, an arrow of sub-effect Bullet flies from it
// along the owner's facing at that moment and lays a fire patch of sub-effect FireRoad at its
// launch point and then every DamageRoadIntervalDistance (the FireRoad row's versatile position 0)
// it travels. RepeatTime after each shot and CoolTime after the SkillNum shots of a cycle, each at
// least one fixed step; every wait stands still in the action pause.
//
// The objects in flight reach the process's shot (Shot, held by shared pointer): a charge still
// alive or an arrow still flying when the process is replaced goes on with the shot's last
// parameters. No arrow is fired and no patch laid while an area or the quest is cleared.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillFireArrowStartAttack;
class PlayerSkillProcesser;

class PlayerSkillProcessFireArrow final : public PlayerSkillProcessBase {
  public:
    enum class SubEffectIndex : int { Bullet = 0, FireRoad = 1 };
    enum class FireRoadAttackVersatileIndex : int { DamageRoadIntervalDistance = 0 };
    struct FireRoadAttackExtraParam {
        float DamageRoadIntervalDistance = 0.0f;
    };

    // What the charge and the arrow ask of the process, with the parameters of the last cycle.
    class Shot {
      public:
        // An arrow from the position along the angle (the evolved one for an evolved skill).
        void GenrateFireArrowBullet(engine::Vector3 startPosition, float shotAngle);
        // A fire patch at the position.
        void GenerateFireRoadAttack(engine::Vector3 centerPosition);

        int playerId = 0;
        bool isNormalEvolved = false;
        Skill::Kind kind = Skill::Kind::None;
        const Skill::LevelParams* bulletAttackParam = nullptr;
        const Skill::LevelParams* fireRoadAttackParam = nullptr;
        float damageRoadIntervalDistance = 0.0f;
        engine::ObjectRef<PlayerSkillProcesser> host;
        // Itself, handed to the objects it makes.
        std::weak_ptr<Shot> self;
    };

    static FireRoadAttackExtraParam CreateExtraParam(const Skill::LevelParams& fireRoadLevelParams);
    static SkillProcessTable::Entry TableEntry();

    // A charge at the owner's centre plus ForwardPositionOffset along its facing, turned to it.
    AttackSkillFireArrowStartAttack* GenerateFireArrowStartAttack();
    void GenrateFireArrowBullet(engine::Vector3 startPosition, float shotAngle) {
        shot_->GenrateFireArrowBullet(startPosition, shotAngle);
    }
    void GenerateFireRoadAttack(engine::Vector3 centerPosition) {
        shot_->GenerateFireRoadAttack(centerPosition);
    }
    const std::shared_ptr<Shot>& CurrentShot() const { return shot_; }

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);
    // The sub-effects of the current parameters into the shot; false without them.
    bool RefreshShot();

    std::shared_ptr<Shot> shot_ = std::make_shared<Shot>();
};
