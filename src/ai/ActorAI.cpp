/*
 * Chooses what a partner does next. ReflectionAI_Normal::Thinking tests the situation from most to
 * least urgent and returns the first sequence that fits, while ThinkCogitationAI takes the next
 * one from the script sequencer. Game events enter through NotifyActorEvent: damage is written
 * into the shared situation, where the next Thinking reads it, and other events clear the script
 * or request a stamp. Sequences are prepared with the situation, map object and command cache
 * before the caller gets them.
 */
#include "ai/ActorAI.h"

#include <algorithm>

#include "ingame/field/MapManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IngameManager.h"

using ID = ActionSequence::ActionID;
using Interrupt = ActionSequence::InterruptActionID;

// Makes one sequence per kind on first use and hands out the same object afterwards; the table
// keeps ownership. A kind the factory cannot make is not stored, so it yields null and is tried
// again next time.
ActionSequence* ReflectionAI_Normal::FromCache(ID id) {
    auto it = actionSequenceCacheTable.find(id);
    if (it == actionSequenceCacheTable.end()) {
        std::unique_ptr<ActionSequence> created = ActionSequenceFactory::CreteActionSequence(id);
        if (!created) return nullptr;
        it = actionSequenceCacheTable.emplace(id, std::move(created)).first;
    }
    return it->second.get();
}

// The order of the checks is the priority of the reflexes. When a check holds but its sequence
// cannot be had, the later checks still get their turn.
ActionSequence* ReflectionAI_Normal::Thinking() {
    Situation::Actor& actor = situation_.actor;
    const Situation::EnemyActionPrediction& prediction = situation_.enemyActionPrediction;
    auto answer = [this](ID id, Interrupt interrupt,
                         std::optional<std::uint32_t> parameter) -> ActionSequence* {
        ActionSequence* sequence = FromCache(id);
        if (!sequence) return nullptr;
        sequence->SetNumOfExecutions(1);
        sequence->SetInterruptActionID(interrupt);
        // Without a value the cached sequence's parameter is not touched here.
        if (parameter) sequence->SetActionParameter1(*parameter);
        return sequence;
    };
    if (actor.stats.RemainHPRate <= ActorAISetting::RequireHealThresholdRemainHpRate &&
        situation_.battleInfo.IsExistHealField)
        if (ActionSequence* s = answer(ID::EnterToHealField, Interrupt::EnterToHealField, 30000)) return s;
    if (actor.actorInfo.IsDamaged) {
        // Low remaining health or a heavy hit triggers the escape, and the damage record then
        // stays set. A lesser hit is discarded below, which lets SetDamagedInfo record the next
        // one.
        if (actor.stats.RemainHPRate < ActorAISetting::DamagedReactionThresholdRemainHpRate ||
            actor.actorInfo.LatestDamagedRate > ActorAISetting::DamagedReactionThresholdDamagedRate) {
            if (ActionSequence* s = answer(ID::AvoidDamageCauser, Interrupt::DamagedAction, std::nullopt))
                return s;
        } else {
            actor.actorInfo.IsDamaged = false;
            actor.actorInfo.LatestDamageCauserPosition.reset();
            actor.actorInfo.LatestDamagedRate = 0;
        }
    }
    if (prediction.AttackSignInfo.IsValid())
        if (ActionSequence* s = answer(ID::AvoidAttackSign, Interrupt::AvoidAttackSign, 0)) return s;
    if (prediction.IsTargetting)
        if (ActionSequence* s = answer(ID::RunAwayTargetEnemy, Interrupt::RunAwayTargetEnemy, std::nullopt))
            return s;
    if (prediction.IsSurroundedByFlowerEnemies && !prediction.IsInFlowerEnemyCircle)
        if (ActionSequence* s = answer(ID::FollowPlayer, Interrupt::SurroundedByFlowerEnemies, 5)) return s;
    if (prediction.IsAttacking) {
        ID avoid = ID::None;
        // Dodges away from the side the target is on, and the first half of the name decides:
        // FowradLeft gives AvoidBack, while LeftFowrad gives AvoidRight. A direction outside these
        // eight leaves None, and the dodge is skipped.
        switch (actor.targetEnemyInfo.actorDirection) {
            case Azimuth::FowradLeft:
            case Azimuth::FowradRight:
                avoid = ID::AvoidBack;
                break;
            case Azimuth::LeftFowrad:
            case Azimuth::LeftBack:
                avoid = ID::AvoidRight;
                break;
            case Azimuth::RightFowrad:
            case Azimuth::RightBack:
                avoid = ID::AvoidLeft;
                break;
            case Azimuth::BackLeft:
            case Azimuth::BackRight:
                avoid = ID::AvoidFoward;
                break;
            default:
                break;
        }
        if (avoid != ID::None)
            if (ActionSequence* s = answer(avoid, Interrupt::AvoidAttack, 10000)) return s;
    }
    // A partner below its rescue health rate does not try a rescue. A target of 0 means nobody
    // qualifies, and the check for heal items follows.
    if (!situation_.battleInfo.WaitingForRevivePlayerIds.empty() &&
        actor.stats.RemainHPRate >= actor.stats.PlayerRescueRemainHpRate)
        if (const int target = GetRescueTargetPlayerId(); target != 0)
            if (ActionSequence* s = answer(ID::RescuePlayer, Interrupt::RescuePlayer, target)) return s;
    if (actor.actorInfo.IsPossibleCollectHealItem && situation_.battleInfo.MostNearHealItemCount >= 1)
        if (ActionSequence* s = answer(ID::CollectHealItem, Interrupt::CollectHealItem, std::nullopt))
            return s;
    // Null tells AITask::UpdateActorAI that nothing is urgent, so a running script sequence goes
    // on or a new one may be chosen.
    return nullptr;
}

void ReflectionAI_Normal::SetDamagedInfo(bool isDamaged, std::optional<engine::Vector3> causer,
                                         int damageValue) {
    Situation::ActorInfo& info = situation_.actor.actorInfo;
    // The first hit is kept until the record is cleared; later hits, even heavier ones, do not
    // overwrite it.
    if (info.IsDamaged) return;
    info.IsDamaged = isDamaged;
    info.LatestDamageCauserPosition = causer;
    const int max = situation_.actor.stats.MaxHP;
    // The rate is a whole percentage of the maximum health, rounded down: 50 damage of 400 is 12.5
    // and becomes 12, while 3 of 400 is 0.75 and becomes 0. The test on max avoids a division by
    // zero.
    const float rate = max > 0 ? static_cast<float>(damageValue) / max * 100.0f : 0.0f;
    info.LatestDamagedRate = rate < 1.0f ? 0 : static_cast<int>(rate);
}

// Returns the nearest waiting player whose revive time qualifies, or 0 for none. It sorts a copy,
// leaving the situation's list in its own order.
int ReflectionAI_Normal::GetRescueTargetPlayerId() {
    const std::vector<int>& waiting = situation_.battleInfo.WaitingForRevivePlayerIds;
    const PlayerManager* manager = PlayerManager::Instance();
    if (waiting.empty() || !manager) return 0;
    sortedWaitingForReviePlayerIds.assign(waiting.begin(), waiting.end());
    const engine::Vector3 from = situation_.actor.actorInfo.ActorPosition;
    auto distance = [&](int id) {
        const Player* player = manager->GetPlayerById(id);
        // Squared distances are enough for ordering. An id without a player gets a huge distance
        // and sorts to the end.
        return player ? (player->GetCenterPosition() - from).sqrMagnitude() : 1e30f;
    };
    std::sort(sortedWaitingForReviePlayerIds.begin(), sortedWaitingForReviePlayerIds.end(),
              [&](int a, int b) { return distance(a) < distance(b); });
    for (const int id : sortedWaitingForReviePlayerIds)
        if (const Player* player = manager->GetPlayerById(id);
            player && player->GetReviveRemainSecond() <= 29)
            return id;
    return 0;
}

void ActorAI_Normal::SetActive(bool isActive) {
    if (isActive) {
        currentActorAIState = AIState::Start;
        isActive_ = true;
        const MapManager* maps = MapManager::Instance();
        // The map object is read once per activation and given to later sequences, so after a
        // change of map the AI must be activated again to pick up the new one.
        currentMapObject = maps ? maps->GetCurrentMapObject() : nullptr;
        return;
    }
    currentMapObject = nullptr;
    isActive_ = false;
    // Invalid makes NotifyActorEvent drop events until the next activation.
    currentActorAIState = AIState::Invalid;
}

// Cached sequences are reused, so they are initialised anew for each use. They receive pointers
// into this object, which therefore must not move; tasks hold it by unique_ptr, so a growing task
// list leaves it in place.
void ActorAI_Normal::Prepare(ActionSequence& sequence) {
    sequence.Initialize(&situation_, currentMapObject, &commmandCache);
}

ActionSequence* ActorAI_Normal::ThinkReflectionAI() {
    // An actor that cannot move gets no reflex, but ThinkCogitationAI has no such test and can
    // still supply a script sequence.
    if (!situation_.actor.actorInfo.CanMove) return nullptr;
    ActionSequence* sequence = reflection_.Thinking();
    if (!sequence) return nullptr;
    Prepare(*sequence);
    // The interrupt mark is what stops UpdateActorAI from replacing this sequence with another
    // reflex while it is current.
    sequence->SetInterruptAction();
    return sequence;
}

ActionSequence* ActorAI_Normal::ThinkCogitationAI() {
    ActionSequence* sequence = sequencer_.GetNextActionSequence(situation_);
    if (sequence) Prepare(*sequence);
    return sequence;
}

void ActorAI_Normal::NotifyActorEvent(int playerId, ActorEvent actorEvent,
                                      std::optional<engine::Vector3> causer, int value) {
    if (currentActorAIState == AIState::Invalid) return;
    switch (actorEvent) {
        case ActorEvent::Dead:
            // Only the script sequencer is cleared; the sequence the task currently holds is not
            // touched here.
            sequencer_.Clear();
            break;
        case ActorEvent::Damaged:
            reflection_.SetDamagedInfo(true, causer, value);
            break;
        default:
            RequestAutoStamp(playerId, actorEvent);
            break;
    }
}

void ActorAI_Normal::RequestAutoStamp(int playerId, ActorEvent actorEvent) {
    using Timing = ActorAIDefs::AutoStampTiming;
    struct StampMoment {
        ActorEvent event;
        Timing timing;
        float startDelaySecond;
    };
    // A rescue of the downed partner beginning answers with the stamp of its death.
    static constexpr StampMoment kMoments[] = {
        {ActorEvent::QuestStart, Timing::QuestStart, 1.0f},
        {ActorEvent::AreaClear, Timing::AreaClear, 0.0f},
        {ActorEvent::DefeatedMapBoss, Timing::DefeatedBoss, 0.0f},
        {ActorEvent::HealByOtherPlayer, Timing::HealByOtherPlayer, 0.0f},
        {ActorEvent::RevivedByRescue, Timing::RevivedByRescue, 1.0f},
        {ActorEvent::StartRescue, Timing::Dead, 1.0f},
    };
    const IngameManager* ingame = IngameManager::Instance();
    IAutoStampTaskManager* stamps = ingame ? ingame->AutoStampTaskManager() : nullptr;
    if (!stamps) return;
    // An event without a row, or a missing stamp manager above, simply requests nothing.
    for (const StampMoment& moment : kMoments)
        if (moment.event == actorEvent)
            stamps->RequestPlayStamp(playerId, moment.timing, moment.startDelaySecond);
}
