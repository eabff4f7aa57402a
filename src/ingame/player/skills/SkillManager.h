#pragma once
// The in-game scene manager of the skill data: indexes the skill master data once it and the
// in-game common resources are ready, answers the skill, effect, support-rate and in-game buff
// queries of the battle, builds level parameters, hands out the attack id counters, adds up the
// current player's damage per skill and holds the level-up selector's times and the roulette's
// attack-skill chance. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/player/skills/SkillMasterIndex.h"
#include "multiplayer/records/RPCRecords.h"

namespace engine {
struct Sprite;
}
class ISkillOwner;
class PlayerSkillUpProcesser;

class SkillManager : public SingletonScenode<SkillManager> {
  public:
    enum class Status : int { None = 0, WaitMasterData = 1, Stable = 2 };

    // Damage totals per skill kind; plain unsigned integers.
    class TotalDamageCalculator {
      public:
        void Initialize() { damageDictionary.clear(); }
        // A negative damage adds nothing.
        void AccumulateSkillDamage(Skill::Kind kind, int damage);
        // 0 for a kind without hits.
        std::uint64_t GetSkillDamageTotal(Skill::Kind kind) const;
        std::uint64_t CalcTotalDamage() const;

      private:
        std::unordered_map<Skill::Kind, std::uint64_t> damageDictionary;
    };

    static constexpr int SortingOrderOffsetSize = 20;
    static constexpr int WeaponRarityValueActivateSpecialSkill = 5;

    SkillManager();
    ~SkillManager() override;

    bool IsStable() const { return status == Status::Stable; }
    Status GetStatus() const { return status; }
    // Why the set-up refused the master data (the manager then stays unstable); empty otherwise.
    const std::string& SetupRefusal() const { return setupRefusal; }

    // Builds the indexes and reads the timers; throws SkillMasterDataException (the indexes stay as
    // they were). Called by the frame update once the master data and the common resources are
    // ready.
    void SetupMasterData();

    // Master queries. The lookups without a default throw MasterRowMissingException naming table
    // and key; before the set-up every table reads as empty.
    const KorvoMasterData::MasterSkill& GetSkillData(Skill::Kind kind) const;
    bool IsExistSkillData(Skill::Kind kind) const;
    // 1 for a kind without row.
    int GetSkillMaxLevel(Skill::Kind kind) const;
    // The main effect of the kind at the level; null when there is none.
    const KorvoMasterData::MasterSkillEffect* GetSkillEffectData(Skill::Kind kind, int level) const;
    // Any effect row, main or sub, by id.
    const KorvoMasterData::MasterSkillEffect& GetSkillEffectMaster(int skillEffectId) const;
    // support_effect / 10000 of the support skill at the level; defaultValue when the pair is no
    // support-skill level.
    float GetSupportSkillEffectRate(Skill::Kind kind, int level, float defaultValue) const;
    // The kinds whose evolution needs the support skill, in table order (a shared empty list).
    const std::vector<Skill::Kind>& GetEvolveAttackSkillListBySupportSkill(Skill::Kind supportSkill) const;
    // None when the kind has no needed support skill or no row.
    Skill::Kind GetRequiredSupportSkill(Skill::Kind skillKind) const;
    const KorvoMasterData::MasterInGameBuff& GetInGameBuff(InGameBuffDefs::Kind kind) const;
    const std::vector<const KorvoMasterData::MasterInGameBuffEffectSet*>& GetInGameBuffEffectList(
        int inGameBuffId) const;
    const KorvoMasterData::MasterInGameBuffEffectDetail& GetInGameBuffKind(
        InGameBuffEffectDetailDefs::Kind kind) const;
    // The icon from the installed icon holder; null without one or without an icon.
    std::shared_ptr<const engine::Sprite> GetIconSkillTexture(Skill::Kind skillKind) const;
    // (table position of the kind's row, -1 without row, plus its extra offset) x 20.
    int GetSkillSortingOrderOffset(Skill::Kind kind) const;
    // The skill rows in table order.
    const std::vector<const KorvoMasterData::MasterSkill*>& GetSkillsInOrder() const {
        return index.skillsInOrder;
    }

    // The level parameters of (player, kind, level); null when the kind has no main effect at the
    // level. A new object (and one per sub-effect) on each call.
    std::unique_ptr<Skill::LevelParams> GetSkillLevelParams(const ISkillOwner* player, Skill::Kind kind,
                                                            int level) const;
    static std::unique_ptr<Skill::LevelParams> GetLevelParams(
        const ISkillOwner* player, const KorvoMasterData::MasterSkillEffect& master, Skill::Kind kind,
        int level);
    // The same parameters made once and kept while the manager lives, for users that point at
    // them past their own end (replayed strikes, item objects); null as above.
    const Skill::LevelParams* KeptSkillLevelParams(const ISkillOwner* player, Skill::Kind kind, int level);

    // 1, 2, ..., 255, 1, ...: never 0.
    std::uint8_t GetAttackUid();
    // playerId | (counter << 16), the counter running 1 ... 65535, 1, ...
    int GetAttackInstanceUID(int playerId);

    // --- The casts replayed on the other devices ("RPCSkillInfo", SkillManagerRPC.cpp).
    void ResetSkillRPCPool() { skillRPCPool.clear(); }
    // Appends the cast in network play; nothing otherwise.
    void RegisterSkillForRPCPool(int playerId, Skill::Kind kind, int startTimeStamp, engine::Vector3 position,
                                 float direction, std::uint8_t versatile, int versatileInt);
    // The pending casts in the order registered; the pool is empty afterwards.
    std::vector<RPCSkillNetworkObject> PullOutSkillRPCPool();
    // A peer's casts in order: Thunder and ThunderStorm strike again here; other kinds are ignored.
    void ReflectRPCSkill(std::span<const RPCSkillNetworkObject> skillArray);
    // One strike of the record's kind at its position for its player, at the level this device has
    // received for that player (through the installed ISkillAttackReplay); nothing for a player not
    // here or without that level.
    void ReflectRPCSkillThunder(const RPCSkillNetworkObject& skill);
    int ReplayedThunderStrikes() const { return replayedThunderStrikes_; }
    // Once at the quest's end in network play: the strikes replayed.
    void ReportReplays() const;

    void AccumulateSkillDamage(Skill::Kind kind, int damage) {
        currentPlayerTotalDamageCalculator.AccumulateSkillDamage(kind, damage);
    }
    std::uint64_t GetSkillDamageTotal(Skill::Kind kind) const {
        return currentPlayerTotalDamageCalculator.GetSkillDamageTotal(kind);
    }

    // The level-up processers, one per player in the player registry's order: made once the
    // players exist (start-up off), stopped, continued and reset together for the quest flow.
    void InitializeSkillUpProcessers();
    void StopSkillProcessers();
    void ContinueSkillProcessers();
    void ResetSkillProcessers();
    bool NowSkillRouletteProcessing() const;
    void EnableStartUpSkillUp(bool flag);
    const std::vector<std::shared_ptr<PlayerSkillUpProcesser>>& SkillUpProcessers() const {
        return skillUpProcesserList;
    }
    bool EnableStartUpSkillUpFlag = false;

    // Frames, and the rate of the roulette's attack-skill draw; read from master data at set-up.
    float SkillSelectInitialAndMaxTime = 0.0f;
    float SkillSelectRepeatExtraTime = 0.0f;
    float SkillSelectTimerFrameForVariableNpc = 60.0f;
    float SkillRouletteAttackSkillChance = 0.7f;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Status status = Status::None;
    std::string setupRefusal;
    SkillMasterIndex index;
    std::unordered_map<Skill::Kind, int> skillKindOffsetMap;
    std::uint8_t attackUId = 0;
    std::uint16_t baseAttackIntanceUID = 0;
    TotalDamageCalculator currentPlayerTotalDamageCalculator;
    std::vector<std::shared_ptr<PlayerSkillUpProcesser>> skillUpProcesserList;
    std::vector<RPCSkillNetworkObject> skillRPCPool;
    // KeptSkillLevelParams' parameters by owner, kind and level.
    std::map<std::tuple<const ISkillOwner*, Skill::Kind, int>, std::unique_ptr<Skill::LevelParams>>
        keptParams_;
    int replayedThunderStrikes_ = 0;
};

template <>
struct ManagerSlot<SkillManager> {
    static constexpr ManagerId id = ManagerId::SkillManager;
};
