#pragma once
// The body of every regular monster: a sprite enemy that appears (at once, faded in for
// non-common categories, or walked in from outside the map), may wait to be woken, then acts
// through its behaviour (EnemyZakoProcessBase, made from its row's zako_ai_kind). Once per fixed
// step it runs a small phase machine: the phase decides whether the behaviour runs, a damage
// reaction holds the monster, or it dies. It also chooses its target player every step.
//
// Phases 9 to 14 have no member and are plain numbers (HitStopPhase ... DeadPhase). Leaving the
// hit stop by any way clears IsAcitveHitStop and restores the move speed.
#include <memory>

#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/EnemyObject.h"

class EnemyZakoProcessBase;
class EnemyMiddleBossAppearProcesser;
class EnemyForceMoveAppearProcesser;
class IEnemyTatsumakiInfo;

class EnemySpriteSmallObject : public EnemyObject {
  public:
    enum class Phase : int {
        None = 0,
        Appear = 1,
        ForceMoveAppearing = 2,
        WaitWakeUp = 3,
        ActionProcess = 4,
        BlownUp = 5,
        Tatsumaki = 6,
        PushUp = 7,
        WaterBarrierAction = 8,
    };
    // Phase::ActionProcess as the plain number the phase machine keeps.
    static constexpr int ActionPhase = static_cast<int>(Phase::ActionProcess);
    static constexpr int HitStopPhase = 9;
    static constexpr int FearPhase = 10;
    static constexpr int BittenPhase = 11;
    static constexpr int AttractionPhase = 12;
    static constexpr int IncapacitatedPhase = 13;
    static constexpr int DeadPhase = 14;
    static constexpr float NearPlayerSearchIntervalFrame = 8.0f;

    EnemySpriteSmallObject();
    ~EnemySpriteSmallObject() override;

    // True after setup: the dead phase plays the common death sound and removes the monster.
    bool WaitDeadAnim = false;
    // Set by a behaviour that plays its own death: the dead phase neither sounds nor removes.
    bool UseUniqueDeadAnim = false;

    void Reset() override;
    bool Setup(const SetupParam& param) override;
    void Play() override;
    void Release() override;
    void OnStartBlowup() override;
    void OnLandedByBlowup(float landedDamage, SkillDefs::Kind landedDamageSkillKind) override;
    void OnFinishBlowup() override;

    int GetPhase() const { return phase; }
    // The player of hatePlayerId; none when 0 or no such player.
    Player* GetTargetPlayer() const;
    void DisableDefaultDeadAnimation();
    bool CanChangeSpecialPhase() const { return phase > 3 && phase != DeadPhase; }
    // The behaviour, or none.
    EnemyZakoProcessBase* ActionProcesser() const { return actionProcesser.get(); }
    // Replaces the behaviour made at setup (the tests' recording behaviours): Context and
    // Initialize as for the table's.
    void SetActionProcesser(std::shared_ptr<EnemyZakoProcessBase> processer);
    float CheckNearPlayerTimer() const { return checkNearPlayerTimer; }

    // --- Tornado lift (the tornado reaction calls back).
    void OnTatsumakiRepeatDamage(const IEnemyTatsumakiInfo& tatsumaki);
    void OnLandedByTatsumaki(const IEnemyTatsumakiInfo& tatsumaki);
    void OnFinishTatsumaki();

  protected:
    void ProcessByFixedUpdateWhenNotPaused() override;
    void UpdateScale() override;

    virtual void AppearProgress();
    // Stand in for the behaviour's Update and OnDead when the monster has none.
    virtual void MoveProgress() {}
    virtual void OnEnemyDead() {}
    virtual void OnFinishedWaterBarrierCaptureState();
    virtual void OnFinishedFearState();
    virtual void OnFinishedBittenState();
    virtual void OnFinishedPushUpState();
    virtual void OnFinishedAttractionState();

  private:
    using Reaction = EnemyDamageReactionFactory::Reaction;

    void SetPhase(int next);
    int WakeOrActionPhase();
    void ForceMoveAppaerProgress();
    void StartForceMoveAppear();
    void HitStopProgress();
    void DeadProgress();
    void CheckDamageAction();
    void StartHitStop();
    void StartReaction(Reaction reaction, int reactionPhase);
    void OnFinishedReaction();
    void StartTatsumaki();
    void SetBlowupObjectState(bool flag);
    void UpdateHetePlayer(engine::Vector3 position);
    void ExitActionProcesser();
    void DamageByTatsumaki(const Skill::LevelParams* levelParams, const IEnemyTatsumakiInfo& tatsumaki,
                           int attackInstanceId, std::uint8_t attackUid);

    int phase = 0;
    float subTimer = 0.0f;
    float checkNearPlayerTimer = 0.0f;
    std::shared_ptr<EnemyZakoProcessBase> actionProcesser;
    std::unique_ptr<EnemyMiddleBossAppearProcesser> appearProcess;
    std::unique_ptr<EnemyForceMoveAppearProcesser> forceMoveAppearProcesser;
};
