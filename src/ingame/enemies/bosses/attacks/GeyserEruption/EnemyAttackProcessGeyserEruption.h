#pragma once
// The geyser's attack (kind GeyserEruption) for the geyser's whole life: one eruption object over
// the geyser (the row's attack_asset_id, 613 when it names none), erupting num times: at the next
// unpaused step the warning and "yotyou01" to its end, "yotyou02" and the row's sign frames, the
// eruption for the row's life seconds, its end, "idle" and the row's cool time. After the last one
// the geyser goes to its dead state without a defeated boss's notices; it is never handed back.
// The eruption object's destruction ends every task; Exit makes the object disappear.
//
// Row: num the eruptions, versatile_value1 / 10000 the eruption's height.
#include <memory>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/areas/EnemyAttackGeyserEruption.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessGeyserEruption final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* StartSignMotionName = "yotyou01";
    static constexpr const char* SignMotionName = "yotyou02";
    static constexpr float EruptionOffset = 0.8f;

    void Enter() override;
    void Exit() override;

    EnemyAttackGeyserEruption* EruptionAttack() const { return eruptionAttack.Get(); }
    // Eruptions started so far.
    int Eruptions() const { return eruptions; }

  private:
    EnemyAttackGeyserEruption* GenerateEruptionAttack(EnemySpineMiddleBossObject& boss, float eruptionHeight);
    static engine::Task<void> AttackMainAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessGeyserEruption> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<void> SyncPositionAsync(EnemySpineMiddleBossObject& boss,
                                                std::shared_ptr<EnemyAttackProcessGeyserEruption> self,
                                                engine::CancellationToken cancellation);

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    engine::ObjectRef<EnemyAttackGeyserEruption> eruptionAttack;
    std::optional<engine::CancellationTokenSource> cancellationTokenSource;
    int eruptions = 0;
};
