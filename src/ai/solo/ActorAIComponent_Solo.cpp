/*
 * Plays a solo partner by pressing its tap skill and burst buttons through Player. UpdateActorAI
 * gathers frame time and, when the interval has run out, lets UpdateActorAI_Internal rebuild the
 * situation and decide. The tap skill goes first, through a check for the partner's class that
 * also leaves the target id or angle in members; the burst is considered only if no skill was
 * fired. Initialize and then Activate must have run, or the updates do nothing.
 */
#include "ai/solo/ActorAIComponent_Solo.h"

#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/InGameConstantTables.h"

void ActorAIComponent_Solo::Initialize(int, Player& player) {
    isInitialized = true;
    isActive = false;
    playerId_ = player.PlayerId;
    myPlayer = &player;
    // Both the tap skill's aim and the burst's range check search these categories only, so other
    // enemies trigger neither.
    targetEnemyCategories = {EnemyDefs::Category::EliteZako, EnemyDefs::Category::MapBoss,
                             EnemyDefs::Category::SlaveBoss};
}

void ActorAIComponent_Solo::UpdateActorAI() {
    if (!IsActiveAcotrAI()) return;
    const GameManager* game = GameManager::Instance();
    if (game && game->IsActionPause()) return;
    const float dt = game ? game->GetGameManagerDT() : 1.0f;
    // The count-down starts at 0, so the first step decides at once. After that, with a dt of 1,
    // the 30th step brings it from 30 to 0 and the decision sees a deltaTime of 30. An overshoot
    // is not carried over.
    updateElapsedFrame -= dt;
    deltaTime += dt;
    if (updateElapsedFrame > 0.0f) return;
    updateElapsedFrame = UpdateIntervalFrame;
    UpdateActorAI_Internal();
    // Cleared only after the decision, which passes the gathered time to the actor info and to the
    // burst's count-down.
    deltaTime = 0.0f;
    isFirstUpdate = false;
}

void ActorAIComponent_Solo::UpdateActorAI_Internal() {
    situation.actor.Reset();
    situation.battleInfo.Reset();
    SituationCollector::CollectBattle(situation.battleInfo, isFirstUpdate);
    SituationCollector::CollectSkillInfo(playerId_, situation.actor.skillInfo);
    SituationCollector::CollectStats(playerId_, situation.actor.stats, isFirstUpdate);
    SituationCollector::CollectActorInfo(playerId_, situation.actor.actorInfo, deltaTime);
    // The check follows the collection, so the situation stays current even while the partner is
    // dead.
    if (!myPlayer || myPlayer->IsDead()) return;
    if (situation.actor.skillInfo.tapSkillInfo.StockCount >= 1 && myPlayer->CanUserControl()) {
        // Cleared so that a target from an earlier decision cannot carry over; a check that needs
        // no aim leaves the angle at 0.
        tapSkillTargetPlayerId = 0;
        tapSkillTargetAngle = 0.0f;
        bool ready = false;
        switch (situation.actor.stats.ClassType) {
            case ClassType::Tank:
                ready = IsPossibleActivateTapSkill_Tank();
                break;
            case ClassType::Attacker:
                ready = IsPossibleActivateTapSkill_Attacker();
                break;
            case ClassType::Support:
                ready = IsPossibleActivateTapSkill_Support();
                break;
            default:
                break;
        }
        if (ready) {
            // Target and angle must be set before the button press that uses them. The player id
            // is passed on for the diffusion heal alone.
            if (situation.actor.skillInfo.tapSkillInfo.SkillKind == SkillDefs::Kind::TapSkillDiffusionHeal)
                myPlayer->SetTapSkillTargetPlayerID(tapSkillTargetPlayerId);
            myPlayer->SetTapSkillTargetAngle(tapSkillTargetAngle);
            myPlayer->OnTapSkillButton(true);
            ++tapSkillsFired;
            // One press per decision: a fired skill also skips the burst, whose count-down then
            // stands still.
            return;
        }
    }
    // Draw stands last because it moves the count-down; the conditions before it keep time from
    // counting while no burst is possible.
    if (situation.actor.actorInfo.currentBurstStockCount >= 1 && myPlayer->CanUserControl() &&
        IsPossibleActivateBurstAttack() && burstDraw.Draw(deltaTime)) {
        myPlayer->OnTapBurstAttackButton(true);
        ++burstsFired;
    }
}

bool SoloBurstDraw::Draw(float deltaTime) {
    remain -= deltaTime;
    if (remain > 0.0f) return false;
    // At a target of 60 frames this is 300 units, or ten decisions of 30. It is set before the
    // roll, so a failed roll waits the full interval too.
    remain = engine::Time::targetFrameRate() * ActorAISetting::BurstActivateCheckIntervalSecond;
    return engine::Random::Range(1, 101) <= ActorAISetting::BurstActivateThreshold;
}

bool ActorAIComponent_Solo::FindTapSkillTarget() {
    const MapObject* map = SituationCollector::CurrentMap();
    if (!map) return false;
    const Situation::ActorInfo& actor = situation.actor.actorInfo;
    const EnemyObject* enemy =
        map->GetMostNearObject(nullptr, nullptr, &targetEnemyCategories, nullptr, nullptr, nullptr, false,
                               actor.ActorPosition, actor.TapSkillAttackRange.value_or(0.0f), true);
    if (!enemy) return false;
    tapSkillTargetAngle = MathMisc::CalcAngle(enemy->GetCenterPosition() - actor.ActorPosition);
    return true;
}

bool ActorAIComponent_Solo::IsPossibleActivateTapSkill_Tank() {
    // A tank holds its skill below the HP threshold; a rate exactly on it passes.
    if (situation.actor.stats.RemainHPRate < ActorAISetting::TapSkillActivateHPRemainRate_Tank) return false;
    return FindTapSkillTarget();
}

bool ActorAIComponent_Solo::IsPossibleActivateTapSkill_Attacker() {
    // This buff needs no enemy, so it fires as soon as it is in stock.
    if (situation.actor.skillInfo.tapSkillInfo.SkillKind == SkillDefs::Kind::TapSkillBuffForIvret)
        return true;
    return FindTapSkillTarget();
}

bool ActorAIComponent_Solo::IsPossibleActivateTapSkill_Support() {
    const Player* target = FindLowestHPRemainRatePlayer();
    if (!target || target->IsDead()) return false;
    // The squared limit 1e-10 is a distance of 0.00001 units: a diffusion heal is held back when
    // its target stands practically on the partner's own position. Other skill kinds skip this
    // test.
    if (situation.actor.skillInfo.tapSkillInfo.SkillKind == SkillDefs::Kind::TapSkillDiffusionHeal &&
        (target->GetCenterPosition() - situation.actor.actorInfo.ActorPosition).sqrMagnitude() < 1e-10f)
        return false;
    tapSkillTargetPlayerId = target->PlayerId;
    return true;
}

bool ActorAIComponent_Solo::IsPossibleActivateBurstAttack() {
    // 0 means not read yet. The radius is scaled down by 10000, so 25000 becomes 2.5, and is then
    // kept; while the parameters are absent the next decision tries again.
    if (burstAttackRadius == 0.0f && myPlayer && myPlayer->GetBurstAttackParams())
        burstAttackRadius = myPlayer->GetBurstAttackParams()->radius / 10000.0f;
    const MapObject* map = SituationCollector::CurrentMap();
    if (!map || burstAttackRadius <= 0.0f) return false;
    return map->GetMostNearObject(nullptr, nullptr, &targetEnemyCategories, nullptr, nullptr, nullptr, false,
                                  situation.actor.actorInfo.ActorPosition, burstAttackRadius,
                                  true) != nullptr;
}

Player* ActorAIComponent_Solo::FindLowestHPRemainRatePlayer() {
    const SituationCollector::LowestHp lowest = SituationCollector::FindLowestHpRatePlayer(0);
    // The limit is inclusive: a lowest rate of 70 is returned, 70.5 gives null and the support
    // skill waits.
    return lowest.player && lowest.rate <= 70.0f ? lowest.player : nullptr;
}
