#pragma once
// The host of a player's attack-skill processes, a component on the player's object. While it
// follows the owned attack skills (PlayerSkills::AttackSkills) it keeps one process per owned kind,
// made from the kind table (ProcessTypesByKind, built from SkillProcessTable) and replaced or ended
// when the owned levels change. The quest flow (Gaming begins, AreaClear and QuestClear end), the
// player's death (a Control step at zero HP ends) and revival (begins) switch the following on
// and off; disabling the player's object ends it. Once per fixed step in the player's Control
// state it caches the nearest enemy and breakable object and the player's attack power and
// shield-damage rate, which the target queries, the processes and their objects read.
//
// A kind without a class gets no process: one error names it. The host also holds the level
// parameters it hands out (one object per (kind, level), alive as long as the host) and the tally
// of objects lent and enemies hit per kind.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/ReactiveOrderedDictionary.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/skills/framework/PlayerSkillHostEvents.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillObject;
class EnemyObject;
class IBreakableObject;
class Player;
class PlayerSkillProcessBase;
class PlayerSkills;

class PlayerSkillProcesser final : public ActionObject {
  public:
    using Kind = Skill::Kind;
    using SkillMap = ReactiveOrderedDictionary<Kind, int>;
    using ProcessTypes = std::unordered_map<Kind, const SkillProcessTable::Entry*>;

    struct TargetObject {
        bool found = false;
        EnemyObject* enemy = nullptr;
        IBreakableObject* breakable = nullptr;
    };
    struct TargetPosition {
        bool found = false;
        engine::Vector3 position;
        bool isEnemy = false;
    };
    // Objects lent, enemies hit, damage absorbed and heals given by the processes of one kind since
    // the host was made.
    struct Tally {
        int lent = 0;
        int hits = 0;
        // Damage the kind's shields took off their bearers.
        int absorbed = 0;
        int heals = 0;
    };

    PlayerSkillProcesser();
    ~PlayerSkillProcesser() override;

    // The kind -> class table of SkillProcessTable::Default().
    static const ProcessTypes& ProcessTypesByKind();
    // Adds the host and the resonance host to the player's object and binds them (the factory of
    // the player's set-up).
    static void AddTo(Player& player);
    // Registers AddTo as the player's skill-process host factory.
    static void InstallAsHostFactory();

    void Setup(Player& player);

    void BeginProcessorsSync();
    void EndProcessorsSync();
    bool IsSyncing() const { return static_cast<bool>(collectionChangedId_); }
    void ActivateProcesser(Kind kind, int level);
    void RemoveSkillProcesser(Kind kind);
    void RemoveAllSkillProcesser();
    void RemoveAllSkillProcesserWithEndEndSync();
    void ActivateOrRemoveProcesser(const SkillMap::OptionalPair& added,
                                   const SkillMap::OptionalPair& removed);
    void ActivateOrLevelUp(const std::pair<Kind, SkillMap::ValueChange>& change);

    // The live process of the kind, or null.
    PlayerSkillProcessBase* GetProcess(Kind kind) const;
    int ProcessCount() const { return static_cast<int>(activatedProcessedByKind.size()); }

    EnemyObject* GetNearEnemyObject() const;
    IBreakableObject* GetNearBreakableObject() const;
    // A limit above 0 bounds the search (squared distance at most its square); 0 or less is none.
    TargetObject GetSkillTargetObject(float limitRadius) const;
    TargetObject GetSkillTargetObject(engine::Vector3 centerPosition, float limitRadius) const;
    TargetPosition GetSkillTargetPosition(float limitRadius) const;
    TargetPosition GetSkillTargetPosition(engine::Vector3 centerPosition, float limitRadius) const;
    // Test once per frame at the update until a target is found.
    engine::Task<TargetObject> GetSkillTargetObjectAsync(float limitRadius, engine::CancellationToken cancel);
    engine::Task<TargetObject> GetSkillTargetObjectAsync(engine::Vector3 centerPosition, float limitRadius,
                                                         engine::CancellationToken cancel);
    engine::Task<engine::Vector3> GetSkillTargetPositionAsync(engine::CancellationToken cancel);
    engine::Task<engine::Vector3> GetSkillTargetPositionAsync(engine::Vector3 centerPosition,
                                                              float limitRadius,
                                                              engine::CancellationToken cancel);
    // The player may act and a nearest enemy exists.
    bool IsPossibleSkillAttack() const;
    // A random enemy within the radius or breakable object inside the map; (1, 0, 0) without one.
    engine::Vector3 GetRandomSkillTargetPosition(engine::Vector3 centerPosition, float radius) const;
    float GetPlayerAttackPower() const { return cachedPlayerAttackPower; }
    float GetPlayerShieldDamageRate() const { return cachedPlayerShieldDamageRate; }
    // The per-step refresh (run by the host at each unpaused fixed step of the Control state).
    void SkillProgress();

    // The parameters of (kind, level) for this player: one object per pair, alive with the host;
    // null when the kind has no row at the level.
    const Skill::LevelParams* GetLevelParams(Kind kind, int level);
    const Tally& GetTally(Kind kind) const;
    void CountLent(Kind kind) { ++tallies_[kind].lent; }
    void CountHit(Kind kind) { ++tallies_[kind].hits; }
    void CountAbsorbed(Kind kind, int damage) { tallies_[kind].absorbed += damage; }
    void CountHeal(Kind kind) { ++tallies_[kind].heals; }
    // Counts the object's enemy hits in the host's tally of the kind, after the object's own hit
    // callback (its hitTally); the count stops with the host.
    static void CountHitsOf(PlayerSkillProcesser& host, Kind kind, AttackSkillObject& object);
    // An enemy hit of the object, in the tally of its host if it has one.
    static void CountHitOf(const AttackSkillObject& object);

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct TargetQuery;

    std::map<Kind, engine::ObjectRef<PlayerSkillProcessBase>> activatedProcessedByKind;
    engine::ObjectRef<EnemyObject> nearEnemyObject;
    std::uint16_t nearBreakableObjectUUID = 0;
    float cachedPlayerAttackPower = 0.0f;
    float cachedPlayerShieldDamageRate = 1.0f;
    SkillMap* attackSkills = nullptr;
    PlayerSkills* playerSkills = nullptr;
    engine::ObjectRef<Player> myPlayer;
    int playerId = 0;

    std::optional<engine::CallbackId> collectionChangedId_;
    std::optional<engine::CallbackId> valueChangedId_;
    std::optional<engine::CallbackId> collectionClearedId_;
    PlayerSkillHostEvents hostEvents_;
    std::map<std::pair<Kind, int>, std::unique_ptr<Skill::LevelParams>> levelParamsCache_;
    std::map<Kind, Tally> tallies_;
    // GetRandomSkillTargetPosition's list, kept between its calls (asked every shot).
    mutable std::vector<engine::Vector3> randomTargetCandidates_;
};
