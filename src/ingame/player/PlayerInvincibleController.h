#pragma once
// The invincibilities of one player (replaced at every map start): its debug hook (read through
// the player, which may replace it), the tap-item barriers it stands in, the skill selection of a
// multi quest and 2 s after it, the raging-demon tap skill, the post-revive timer, burst attacks
// and tap-skill starts, and the one-time damage negation.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/OneTimeDamageNegatationStateRunner.h"

class Player;

class PlayerInvincibleController {
  public:
    enum class State : int {
        NotInvincible = 0,
        InvincibleByOther = 1,
        InvincibleByOneTimeDamageNegation = 2
    };
    static constexpr int InvincibleSecAfterSkillSelect = 2;

    // Reads ReviveInvincibleSec and NPCReviveInvincibleSec of the in-game constants.
    explicit PlayerInvincibleController(Player& player);
    ~PlayerInvincibleController();
    PlayerInvincibleController(const PlayerInvincibleController&) = delete;
    PlayerInvincibleController& operator=(const PlayerInvincibleController&) = delete;

    State GetState() const;
    bool IsInvincible() const { return GetState() != State::NotInvincible; }
    bool IsInvincibleByOneTimeDamageNegation() const {
        return GetState() == State::InvincibleByOneTimeDamageNegation;
    }
    bool IsInvincibleByTapItemBarrier() const { return !overlappingTapItemBarrierIds.empty(); }
    // True when the id was added (false when already present).
    bool EnteringTapItemBarrier(std::uint8_t barrierInstanceId);
    // True when the id was present and removed.
    bool RemoveTapItemBarrier(std::uint8_t barrierInstanceId);
    // The skill selection of a multi quest: invincible from its start to 2 s of engine time after
    // its end; a new selection cancels a pending end.
    void StartInvincibleByAfterSkillSelect();
    void DelayResetInvincibleByAfterSkillSelect(engine::CancellationToken cancellation);
    // Replaces the negation runner by one of the skill row and starts its cycle.
    void UpdateOneTimeDamageNegationRunner(const KorvoMasterData::MasterSkillEffect& master);
    const OneTimeDamageNegatationStateRunner* OneTimeDamageNegationState() const { return runner_.get(); }
    void InterceptDamage();
    void Dispose();

    float ReviveInvincibleFrame() const { return reviveInvincibleFrame_; }
    float NPCReviveInvincibleFrame() const { return npcReviveInvincibleFrame_; }
    bool IsInvincibleByAfterSkilllSelect = false;
    bool IsInvincibleByTapSkillRagingDemon = false;

  private:
    static engine::Task<void> DelayResetAsync(Player& player, engine::CancellationToken token);

    Player& player_;
    std::set<std::uint8_t> overlappingTapItemBarrierIds;
    std::unique_ptr<OneTimeDamageNegatationStateRunner> runner_;
    std::optional<engine::CancellationTokenSource> cancelBySkillSelect_;
    float reviveInvincibleFrame_ = 0.0f;
    float npcReviveInvincibleFrame_ = 0.0f;
};
