#pragma once
// The reduced AI of a solo quest's partner: every 30 frame units it refreshes its own situation
// and decides whether to fire the partner's tap skill (a check by class) or its burst (a 70 %
// draw every 5 s while an important enemy is in burst range). Solo wandering moves the partner.
#include <set>

#include "ai/Situation.h"
#include "masterdata/definitions/EnemyDefs.h"

class Player;

// The burst's draw of a solo partner, counted over the decisions in which the burst is possible:
// due when the count-down reaches 0 (it starts due), then the target frame rate x 5 s again; a
// due draw of 1-100 from the engine random fires at 70 or less.
struct SoloBurstDraw {
    float remain = 0.0f;
    // The count-down moved by the decision's frame units: whether the burst fires now.
    bool Draw(float deltaTime);
};

class ActorAIComponent_Solo {
  public:
    static constexpr float UpdateIntervalFrame = 30.0f;

    void Initialize(int myUserPlayerId, Player& player);
    void Activate() {
        if (!isInitialized) return;
        isActive = true;
        isFirstUpdate = true;
    }
    void Deactivate() {
        if (isInitialized) isActive = false;
    }
    bool IsActiveAcotrAI() const { return isInitialized && isActive; }
    void DestroyActorAI() { isInitialized = false; }
    // One step: nothing while the action is paused.
    void UpdateActorAI();

    // The checks of one decision (the situation is refreshed).
    bool IsPossibleActivateTapSkill_Tank();
    bool IsPossibleActivateTapSkill_Support();
    bool IsPossibleActivateTapSkill_Attacker();
    bool IsPossibleActivateBurstAttack();
    // The living player with the lowest HP rate when it is 70 % or less.
    static Player* FindLowestHPRemainRatePlayer();

    Situation& GetSituation() { return situation; }
    float BurstCheckRemain() const { return burstDraw.remain; }
    float DecisionRemain() const { return updateElapsedFrame; }
    int TapSkillsFired() const { return tapSkillsFired; }
    int BurstsFired() const { return burstsFired; }

  private:
    void UpdateActorAI_Internal();
    bool FindTapSkillTarget();

    Situation situation;
    Player* myPlayer = nullptr;
    int playerId_ = 0;
    SoloBurstDraw burstDraw;
    int tapSkillTargetPlayerId = 0;
    float tapSkillTargetAngle = 0.0f;
    float updateElapsedFrame = 0.0f;
    float deltaTime = 0.0f;
    std::set<EnemyDefs::Category> targetEnemyCategories;
    float burstAttackRadius = 0.0f;
    bool isFirstUpdate = false;
    bool isInitialized = false;
    bool isActive = false;
    int tapSkillsFired = 0;
    int burstsFired = 0;
};
