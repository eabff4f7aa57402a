#pragma once
// The focus heal's process (FocusHeal, EvolvedFocusHeal): its light balls send heal lasers to the
// nearest living team-mates; while any of its lasers is out it heals its damaged owner every
// SelfHealHPIntervalSec. It finds the team-mates, lends the lasers and gives the evolved buff.
#include <vector>

#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessFocusBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillFocusHealLaser;

class PlayerSkillProcessFocusHeal final : public PlayerSkillProcessFocusBase {
  public:
    // The invincibility frames of a hit that carries a buff.
    static constexpr int HitRepeatFrame = 20;

    // Its own versatile positions after the shared ones.
    enum class SelfHealIndex : int {
        SelfHealHPRate = 7,
        SelfHealHPIntervalSec = 8,
    };
    struct ExtraParam : FocusParam {
        float SelfHealHPRate = 0.0f;
        float SelfHealHPIntervalSec = 0.0f;
    };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The common parameter added to every heal of the skill; 0 without its row.
    static int ReadFixedHealValue();

    // Refills the list with the living team-mates within the radius of the centre (the edge in),
    // the owner left out; whether any was found.
    bool GetTargetPlayerList(engine::Vector3 centerPosition, float limitRadius,
                             std::vector<::Player*>& targetPlayerList) const;
    // A copy of the list, nearest the position first.
    static void SortTargetPlayerListByDistance(engine::Vector3 basePosition,
                                               const std::vector<::Player*>& targetPlayerList,
                                               std::vector<::Player*>& sortedTargetPlayerList);
    // A heal laser lent and set up on the team-mate, or null.
    AttackSkillFocusHealLaser* GenerateLaserSingle(::Player& targetPlayer, engine::Vector3 initialPosition,
                                                   engine::CancellationToken cancellation);
    // A zero-damage hit from the owner carrying the buff, for a targetable player only.
    void AddInGameBuff(::Player& targetPlayer, InGameBuffDefs::Kind inGameBuffId);
    // Counted in the host's tally of this kind.
    void CountHeal();

  protected:
    void Start() override;

  private:
    AttackSkillFocusLightBallBase* GenerateLightBallSingle(float positionAngle) override;
    void OnLightBallsMade() override;
    void DestroyLightBall() override;
    bool IsAnyLaserOut() const;
    engine::Task<void> HealSelfPlayerHPAsync(engine::CancellationToken cancel);

    engine::CancellationTokenSource selfHealCancellation;
    int fixedHealValue = 0;
};
