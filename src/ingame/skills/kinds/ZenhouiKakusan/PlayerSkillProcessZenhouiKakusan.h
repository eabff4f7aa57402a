#pragma once
// The omnidirectional diffusion's process (ZenhouiKakusan; EvolvedZenhouiKakusan and
// AssistEvolvedZenhouiKakusan fire inward). Each cycle reads BulletCount b once and fires SkillNum
// volleys (read again before each) RepeatTime apart, then waits CoolTime. A volley plays its sound
// (for this device's player only), takes the owner's centre P and places b bullets ForwardPositionOffset
// from P at 90 - 360 / b + 360 / b x j degrees: the normal form's plain shots fly outward, the
// evolved forms' converging bullets fly toward P, and the first of them to arrive sets off the
// explosion (the row's sub-effect 0, none without it) at P.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/ZenhouiKakusan/AttackSkillEvolvedZenhouiKakusan.h"

class PlayerSkillProcessZenhouiKakusan final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { BulletCount = 0 };
    enum class SubEffectIndex : int { Explosion = 0 };
    struct ExtraParam {
        int BulletCount = 0;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();
    // The angle of bullet j of a ring of `count`, degrees.
    static float RingAngle(int j, int count);

    void SetupZenhouiKakusan(engine::Vector3 position, float angle);
    void SetupEvolvedZenhouiKakusan(engine::Vector3 position, float angle, engine::Vector3 goalPosition,
                                    AttackSkillEvolvedZenhouiKakusan::OnArrival onArrivalPosition);
    void CreateEvolvedZenhouiKakusanExplosion(engine::Vector3 centerPosition);

  protected:
    void Start() override;

  private:
    engine::Task<void> ZenhouiKakusanLoopAsync(engine::CancellationToken cancel);
    void FireRing(int bulletCount);
};
