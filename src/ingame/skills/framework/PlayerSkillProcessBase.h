#pragma once
// The base of every attack-skill process: the skill's identity and buffed level parameters, its
// sound access object, the level-change hooks the host calls, the lending of its attack objects
// (counted in the host's tally) and the target positions in a radius.
//
// Level parameters are held by the host (PlayerSkillProcesser::GetLevelParams), so the attack
// objects a process has lent keep valid parameters after the process is replaced or removed.
#include <memory>
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/framework/SkillProcessBase.h"

class AttackSkillObject;
class InGamePlayerSoundAccessHelper;
class ManagerHolder;
class PlayerSkills;

class PlayerSkillProcessBase : public SkillProcessBase {
  public:
    using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

    PlayerSkillProcessBase();
    ~PlayerSkillProcessBase() override;

    // Whether a change of the owned level replaces the process (true) or calls OnUpdateSkillLevel.
    virtual bool CanDestroyByLevelUp() const { return true; }
    // Binds the process to the player and reads the parameters of (kind, level). Called by the
    // host right after it adds the process.
    virtual void Setup(Player& player, Skill::Kind kind, int level);
    // Re-reads the parameters; both arguments are ignored.
    virtual void OnUpdateSkillLevel(Skill::Kind skillKind, int skillLevel);

    // The owned (kind, level) of this process's skill; (None, 0) when it is no longer owned.
    std::pair<Skill::Kind, int> GetKindAndLevel() const;
    // Takes the parameters of the owned level when it differs from theirs; an unowned skill keeps
    // its last parameters. The loops call it at the top of each cycle.
    void UpdateSkillLevelParams();

    const Skill::LevelParams* LevelParams() const { return levelParams; }
    Skill::Kind MatchSkillKind() const;
    int Level() const;
    bool IsEvolvedAny() const;
    bool IsNormalEvolved() const;
    bool IsAssistEvolved() const;
    bool IsResonance() const;
    bool IsNormalEvolvedOrResonance() const;
    int PlayerId() const { return playerId; }
    InGamePlayerSoundAccessHelper* SoundAccessHelper() const { return soundAccessHelper.get(); }
    // The attack power and shield-damage rate the host cached this step (0 and 1 without a host).
    float AttackPower() const;
    float ShieldDamageRate() const;

    // The sub-effect at the index of the parameters, or null when the row has none there.
    static const Skill::LevelParams* SubEffect(const Skill::LevelParams& params, int index);
    // The versatile rate (integer / 10000) or integer at the index of the parameters; 0 when the
    // row has no versatile parameters or the entry does not parse.
    static float VersatileRateOrZero(const Skill::LevelParams& params, int index);
    static int VersatileIntOrZero(const Skill::LevelParams& params, int index);

    // Empties the list, then adds the breakable objects within the radius (boundary in), then the
    // centres of the alive targetable enemies of the current map strictly inside it (a radius of 0
    // or less admits every enemy); whether any position was added.
    static bool GetTargetPositionsInRange(const ManagerHolder& managerHolder, engine::Vector3 centerPosition,
                                          float limitRadius,
                                          std::vector<engine::Vector3>& targetPositionList);
    // Queues a cast for the other devices of a network play (stamped with the room's server
    // time); does nothing in solo play.
    static void RegisterSkillForRPCPool(const ManagerHolder& managerHolder, int playerId,
                                        Skill::Kind skillKind, engine::Vector3 position, float angle,
                                        std::uint8_t versatile, int versatileInt);

    // The replay of a peer's cast for the skill manager (installed as its ISkillAttackReplay for
    // the battle): the kind's object lent and set up by its attack-object table entry.
    static ISkillAttackReplay& AttackReplay();

  protected:
    void Start() override;
    // Waits, testing once a pass of `timing` (once a frame at the update unless given), until the
    // host's IsPossibleSkillAttack holds outside the action pause; a wait of its own, no coroutine
    // (nothing allocated for the loops that wait at every pass).
    engine::PredicateWait WaitUntilPossibleSkillAttackAsync(
        engine::CancellationToken cancel, engine::PlayerLoopTiming timing = engine::PlayerLoopTiming::Update);
    // The head of an attack cycle: waits until an attack is possible, then refreshes the
    // parameters (UpdateSkillLevelParams); null without parameters.
    engine::Task<const Skill::LevelParams*> BeginCycleAsync(engine::CancellationToken cancel);
    // The quest flow stands at an area or quest clear: objects that end then set nothing off.
    bool IsAreaCleared() const;
    // The quest flow stands in its Gaming state.
    bool IsGaming() const;
    // The sound through the sound access helper: for this device's player only.
    void PlaySound(SoundKind kind);
    // The T of an object lent (or made) from the pools at the position with no rotation, counted as
    // lent for this process's kind, its enemy hits counted too (onDamage, set after Setup by
    // CountHits); null when no object was lent.
    template <class T>
    T* LendAttackObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position) {
        IngameManagerBase* manager = IngameManagerBase::Instance();
        if (!manager) return nullptr;
        T* object = manager->LendOrInstantiate<T>(kind, position, engine::Quaternion(0, 0, 0, 0), nullptr);
        if (object) CountLent();
        return object;
    }
    // Counts the object's enemy hits for this process's kind; call after the object's set-up.
    void CountHits(AttackSkillObject& object);
    // Waits for an object's disappearance; a wait abandoned with its object (destroyed without
    // disappearing) or cancelled ends too, without ending the caller.
    static engine::Task<void> AwaitDisappeared(engine::Task<void> task);

    int playerId = 0;
    const Skill::LevelParams* levelParams = nullptr;
    PlayerSkills* playerSkills = nullptr;
    std::unique_ptr<InGamePlayerSoundAccessHelper> soundAccessHelper;
    bool isTapSkill = false;

  private:
    void CountLent();
};
