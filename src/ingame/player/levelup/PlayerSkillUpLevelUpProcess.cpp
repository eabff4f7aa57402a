/*
 * Runs the level-ups of an NPC partner and holds the checks and the start wait shared with the
 * user's run. Setup binds the player first, since ProgressAsync completes at once without one.
 * RunAsync then alternates a thinking delay with TakeOneSkill until CanSkillSelect turns false,
 * keeping the player in the skill-select state throughout.
 */
#include "ingame/player/levelup/PlayerSkillUpLevelUpProcess.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/PlayerSkills.h"

bool PlayerSkillUpLevelUpProcess::Base::CanSkillSelect() const {
    const Player* owner = player.Get();
    const PlayerManager* players = PlayerManager::Instance();
    if (!owner || !players) return false;
    const int level = owner->GetStatuses().Level;
    // Both limits are strict: with a cap of 20 and a team level of 5, level 4 may still choose and
    // level 5 may not.
    return level < players->PlayerMaxLevel() && level < players->CurrentTeamLevel();
}

engine::Task<void> PlayerSkillUpLevelUpProcess::NPCLevelUpProcess::ProgressAsync(
    float selectorStartWaitSecond, engine::CancellationToken cancellation) {
    Player* owner = player.Get();
    if (!owner) return engine::CompletedTask();
    // The shared pointer is handed to the coroutine so that the process outlives its waits even if
    // the holder drops it.
    return RunAsync(*owner, std::static_pointer_cast<NPCLevelUpProcess>(shared_from_this()),
                    selectorStartWaitSecond, std::move(cancellation));
}

void PlayerSkillUpLevelUpProcess::Base::Setup(Player& owner) {
    player = engine::ObjectRef<Player>(&owner);
}

void PlayerSkillUpLevelUpProcess::NPCLevelUpProcess::TakeOneSkill(Player& owner) {
    if (owner.playerSkills) {
        std::vector<Skill::Kind> offer;
        owner.playerSkills->GetSelectSkillList(offer, numNpcSkillSelect, owner.GetStatuses().Level);
        if (!offer.empty()) {
            Skill::Kind kind = owner.playerSkills->SearchImportantSkill(offer);
            // When no skill of the offer is picked out as important, the first one is taken, so a
            // non-empty offer always leads to a skill.
            if (kind == Skill::Kind::None) kind = offer.front();
            owner.SkillLevelUp(kind);
        }
    }
    // The level-up stands outside the checks above, so a player with no skills or an empty offer
    // still gets it and isn't held back by having nothing to choose.
    owner.PlayerLevelUp();
}

engine::Task<bool> PlayerSkillUpLevelUpProcess::Base::WaitSelectorStartAsync(
    float seconds, engine::CancellationToken cancellation) {
    if (seconds <= 0.0f) co_return true;
    const engine::WaitResult waited =
        co_await engine::Delay(seconds, false, engine::PlayerLoopTiming::Update, cancellation).OrCanceled();
    co_return waited != engine::WaitResult::Canceled;
}

engine::Task<void> PlayerSkillUpLevelUpProcess::NPCLevelUpProcess::RunAsync(
    Player& owner, std::shared_ptr<NPCLevelUpProcess> self, float selectorStartWaitSecond,
    engine::CancellationToken cancellation) {
    const bool started = co_await WaitSelectorStartAsync(selectorStartWaitSecond, cancellation);
    // Cancelled this early, the run has not entered the skill-select state and has nothing to
    // undo.
    if (!started) co_return;
    owner.SetSkillSelectState(true);
    while (self->CanSkillSelect()) {
        const engine::WaitResult waited =
            co_await engine::Delay(NPCSkillSelectThinkingTimeSecond, false, engine::PlayerLoopTiming::Update,
                                   cancellation)
                .OrCanceled();
        // A stopped run leaves the state too: it would hold the partner's invincibility.
        if (waited == engine::WaitResult::Canceled) break;
        TakeOneSkill(owner);
    }
    owner.SetSkillSelectState(false);
}
