#pragma once
// The mitigation shield's process (MitigationShield, EvolvedMitigationShield), on the device that
// runs its owner only (elsewhere the owner's shields are replays of its status). Each cycle, once
// the owner may attack: a copy the owner holds is taken away (durability 0) and one fixed step
// later the owner gets its own shield, during which it takes no copies; when that shield has
// disappeared it may take copies again through CoolTime. The shield's parameters are those the
// process was set up with (a level change replaces the process); a shield still up when the
// process ends stays until it breaks.
//
// The statics are the shield generator shared by own shields, copies and replays (installed for
// the player library as its IMitigationShieldGenerator, ShieldGenerator()): the
// parameter sets of (kind, copy) - the level's own, or its sub-effects 0 (copy) for the normal
// kind and 0, 1 (own) or 2, 3, 4 (copy) for the evolved one - and the durability
// ceil(owner's MaxHp x EffectiveRate / 100) in single precision.
#include <optional>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillMitigationShieldCopyEffect;
class MitigationShield;

class PlayerSkillProcessMitigationShield final : public PlayerSkillProcessBase {
  public:
    enum class SubEffectIndex : int { CopiedShield = 0 };
    enum class EvolvedSubEffectIndex : int {
        DamagedShockwave = 0,
        DestroyExplosion = 1,
        CopiedShield = 2,
        CopiedShieldDamagedShockwave = 3,
        CopiedShieldDestroyExplosion = 4,
    };
    // The parameter sets and the pool kind of one shield; shield is null when the level lacks it.
    struct ShieldParams {
        const Skill::LevelParams* shield = nullptr;
        const Skill::LevelParams* damagedShockwave = nullptr;
        const Skill::LevelParams* destroyExplosion = nullptr;
        IngameManagerDefs::LoadedObjects kind = IngameManagerDefs::LoadedObjects::AttackSkillMitigationShield;
    };

    static SkillProcessTable::Entry TableEntry();
    // The statics below as the player library's shield generator, for the battle's installation.
    static IMitigationShieldGenerator& ShieldGenerator();

    static ShieldParams SelectShieldParams(const Skill::LevelParams& originalShieldLevelParam,
                                           bool isCopyShield);
    // ceil(MaxHp x EffectiveRate / 100), in single precision.
    static int CalcStartDurability(int ownerMaxHp, const Skill::LevelParams& shieldParams);
    // A shield on the target (sound for this device's current player); null without its parameters.
    static MitigationShield* GenerateMitigationShield(Player& skillOwnerPlayer,
                                                      const Skill::LevelParams& originalShieldLevelParam,
                                                      Player& skillTargetPlayer, bool isCopyShield,
                                                      std::function<void(int)> onDisappearShield);
    static void GenerateMitigationShieldCopyEffect(engine::Vector3 centerPosition,
                                                   const Skill::LevelParams& originalShieldLevelParam);
    // The copy effect lent at its place shown at the copied shield's ScaleRate (nothing without it).
    static void ShowCopyEffect(AttackSkillMitigationShieldCopyEffect& effect,
                               const Skill::LevelParams& originalShieldLevelParam);
    // The shield another device made, shown here as a non-copy that reads the bearer's status; no
    // sound. Nothing for a missing player, an owner without this process or missing parameters.
    static void ReflectRPCGenerateMitigationShield(int rpcSkillOwnerPlayerId, int rpcSkillTargetPlayerId,
                                                   int startDurability, bool isCopyShield);

    // The owner's own shield while it is in play, else null.
    MitigationShield* OriginalMitigationShield() const;
    bool IsLoopRunning() const { return cancelBySkillLevelUpSource.has_value(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GenerateShieldLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateMitigationShieldAsync(engine::CancellationToken cancel);

    std::optional<engine::CancellationTokenSource> cancelBySkillLevelUpSource;
    engine::ObjectRef<MitigationShield> originalMitigationShield;
};
