#pragma once
// The salamander's objects.
// - AttackSkillSalamander (AttackSkillSalamander, AttackSkillEvolvedSalamander,
//   AttackAssistSkillEvolvedSalamander): the common object running straight along its angle at
//   SpeedRate, its art (facing -x) turned to the angle minus 180 and mirrored vertically when its
//   image is inverted. Its first damaged enemy, its first wall or its LifeTime turns it into its
//   bomb (the row's sub-effect 0; the assist form's own, else the evolved one's), once a lending.
// - AttackSkillSalamanderBomb (AttackSkillEvolvedSalamanderBomb,
//   AttackAssistSkillEvolvedSalamanderBomb): hits entering enemies by the common rule until its
//   LifeTime ends.
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillSalamander final : public AttackSkillCommonBase {
  public:
    void Setup(bool isImageInverted, int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, OnDisappeared onDestroy);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Lends the bomb and leaves, once a lending.
    void SetBomb();

    bool IsImageInverted() const { return isImageInverted; }

  protected:
    void FixedUpdate() override;

  private:
    float movePerFrame = 0.0f;
    bool isGeneratedBomb = false;
    bool isImageInverted = false;
};

class AttackSkillSalamanderBomb final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }
};
