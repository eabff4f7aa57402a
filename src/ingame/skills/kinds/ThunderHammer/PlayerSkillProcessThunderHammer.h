#pragma once
// The thunder hammer's process (ThunderHammer, EvolvedThunderHammer). Its hammer parent, an empty
// object, stands on the owner's centre turned to the owner's last move angle - 90 every frame, so
// the hammers (its children while they swing) move and turn with the owner. Each cycle waits until
// an attack is possible, plays the appear sound, lends SkillNum hammers (read again before each; only
// the second is the left one) ImpactOffset in front of the owner, plays the spark sound, waits until
// the first hammer has struck, then CoolTime. Each hammer that strikes leaves a shockwave (the row's
// sub-effect 0) where it stood, the first of a cycle with the shockwave sound, and for the evolved
// form an ice crash (sub-effect 1) 6 action frames later. Sounds are for this device's player only.
// Destroying the process sends its swinging hammers back to their pools without their shockwaves
// and destroys the parent.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/MasterDataParamReaders.h"

namespace engine {
class GameObject;
}
class AttackSkillObject;

class PlayerSkillProcessThunderHammer final : public PlayerSkillProcessBase {
  public:
    static constexpr float IceCrashStartDelaySec = 0.1f;
    enum class VersatileIndex : int {
        HammerSpawnOffset = 0,
        ImpactOffset = 1,
        HammerSlant = 2,
        SwingDownStartDealy = 3,
        SwingDownSec = 4,
        ShakePower = 5,
    };
    enum class SubEffectIndex : int { Shockwave = 0 };
    enum class SubEffectIndexEvolved : int { EvolvedSwingDown = 0, Crash = 1 };
    struct ExtraParam {
        float HammerSpawnOffset = 0.0f;
        float ImpactOffset = 0.0f;
        float HammerSlant = 0.0f;
        // Frames.
        float SwingDownStartDealy = 0.0f;
        float SwingDownFrame = 0.0f;
        int ShakePower = 0;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    void SetupThunderHammer(bool isLeft, const ExtraParam& extraParam);
    // A hammer that struck: the shockwave (and the ice crash) at its position.
    void GenerateShockwave(AttackSkillObject& attackSkillObject);
    engine::GameObject* HammerParent() const { return hammerParentObject.Get(); }
    int ShockwaveGenerateCount() const { return shockwaveGenerateCount; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> UpdateHammerParentLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> ThunderHummerLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> DelayGenerateIceCrashAsync(float delayFrame, engine::Vector3 impactPosition,
                                                  engine::CancellationToken cancel);
    void PlaceHammerParent();

    engine::ObjectRef<engine::GameObject> hammerParentObject;
    bool isAlreadyGenerateShockwave = false;
    int shockwaveGenerateCount = 0;
};
