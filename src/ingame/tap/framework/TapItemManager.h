#pragma once
// The tap items' manager. It keeps the master tap-item rows by id and the lottery rows by lottery
// id (table order) and draws from a lottery; it holds this device's item-skill casts until the
// room sender pulls them; and it is the registry of the inhaling tornadoes, keyed by the 32-bit
// tornado id (owner player id in bits 0-15, a per-device serial 1-65535 in bits 16-31), with their
// life clocks and, between devices, the moment each turned into fire.
//
// Status: None until it starts, WaitMasterData, then Stable once the master data is loaded and its
// rows are set up (never back). Update: while WaitMasterData it only polls the master data; in
// every later frame each tornado's LeftTime falls by GameManager::actionDT (0 while the action is
// paused), never below 0. Tornado infos stay for the whole battle.
//
// While it is the registered instance it is the enemies' tornado registry
// (Installed<IEnemyTatsumakiRegistry>) and the players' tap-item lottery (ITapItemLottery in the
// holder's TapItemManager slot). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/math/Vector3.h"
#include "engine/services/Installed.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "ingame/player/ITapItemLottery.h"
#include "ingame/player/skills/Skill.h"
#include "multiplayer/records/RPCRecords.h"

namespace KorvoMasterData {
class MasterTapItem;
class MasterTapItemLottery;
}  // namespace KorvoMasterData

class ITatsumakiInfoProvider;
class ItemSkillProcesser;

class TapItemManager : public SingletonScenode<TapItemManager>,
                       public IEnemyTatsumakiRegistry,
                       public ITapItemLottery {
  public:
    enum class Status : int { None = 0, WaitMasterData = 1, Stable = 2 };
    using Lottery = std::vector<const KorvoMasterData::MasterTapItemLottery*>;

    // One registered tornado: a snapshot of its parameters, its fire state and its remaining life.
    class TatsumakiInfo final : public IEnemyTatsumakiInfo {
      public:
        // What a tornado says of itself when it registers (and when its parameters change).
        class Parameter {
          public:
            int PlayerId = 0;
            bool IsLocalPlayer = false;
            engine::Vector3 Position;
            // Half of the tornado's scale.
            float Radius = 0.0f;
            int FixedDamage = 0;
            std::uint8_t AttackUID = 0;
            // Frames of the enemies' blow-up phase.
            float BlowUpStartTime = 0.0f;
            int ZakoEnemyInhaleLimitCount = 0;
            // Rows the skill manager keeps (they outlive the tornado). Any of the four may be
            // none: the enemies then skip that damage.
            const Skill::LevelParams* RepeatDamageLevelParams = nullptr;
            const Skill::LevelParams* FireRepeatDamageLevelParams = nullptr;
            const Skill::LevelParams* LandedDamageLevelParams = nullptr;
            const Skill::LevelParams* FireLandedDamageLevelParams = nullptr;
        };

        // timestamp: the cast's server time (ms) for a tornado replayed from another device.
        TatsumakiInfo(ITatsumakiInfoProvider& context, int timestamp);

        void UpdateParam(ITatsumakiInfoProvider& context, int timestamp);
        // LeftTime = the provider's initial life, less the frames since `timestamp` when the owner
        // is not simulated here (none for a stamp ahead of this device's clock; 0 or less:
        // finished).
        void SetTatsumakiTime(bool isLocalPlayer, int timestamp);
        void SetFlame() { IsFlame = true; }
        void Progress(float dt);

        int PlayerId() const { return TatsumakiParams.PlayerId; }

        // IEnemyTatsumakiInfo.
        engine::Vector3 Position() const override { return TatsumakiParams.Position; }
        bool IsFinished() const override { return LeftTime <= 0.0f; }
        // Asks the live provider (its current form); 0 once the provider is gone.
        float GetInhalePower(const EnemyObject& enemy) const override;
        float Radius() const override { return TatsumakiParams.Radius; }
        float BlowUpStartTime() const override { return TatsumakiParams.BlowUpStartTime; }
        int ZakoEnemyInhaleLimitCount() const override { return TatsumakiParams.ZakoEnemyInhaleLimitCount; }
        std::uint8_t AttackUID() const override { return TatsumakiParams.AttackUID; }
        int FixedDamage() const override { return TatsumakiParams.FixedDamage; }
        // The fire rows once IsFlame, else the normal ones.
        const Skill::LevelParams* RepeatDamageLevelParams() const override;
        const Skill::LevelParams* LandedDamageLevelParams() const override;

        Parameter TatsumakiParams;
        bool IsFlame = false;
        // Frames; never below 0 after a Progress.
        float LeftTime = 0.0f;

      private:
        void Take(ITatsumakiInfoProvider& context);
        // The provider as long as it lives (ITatsumakiInfoProvider clears it when destroyed).
        std::shared_ptr<ITatsumakiInfoProvider* const> tatumakiInfoProviderInterface;
    };

    bool IsStable() const { return status == Status::Stable; }
    Status GetStatus() const { return status; }

    // The row of that id; KeyNotFoundException for an id without one.
    const KorvoMasterData::MasterTapItem& GetTapItemData(int tapItemId) const;
    // The lottery's rows in table order, or null when the id has none. The manager's own list.
    const Lottery* GetTapItemLotteryList(int lotId) const;
    // A row drawn by rate with the engine's random generator (not synchronised between devices):
    // r in [0, total rate), the row whose rate range holds r; the first row when every rate is 0;
    // null without rows.
    const KorvoMasterData::MasterTapItemLottery* LotTapItem(int lotId) override;

    void ResetItemSkillRPCPool() { itemSkillRPCPool.clear(); }
    // Queues one cast in network play only (Versatile 0, VersatileInt = versatile).
    void RegisterItemSkillForRPCPool(int playerId, Skill::Kind kind, int startTimeStamp,
                                     engine::Vector3 position, float direction, int versatile);
    // The queued casts in order (possibly none); the pool is empty afterwards.
    std::vector<RPCSkillNetworkObject> PullOutItemSkillRPCPool();
    // The replay of received casts (from actor `senderActorId`): each record on its owner's item
    // processer (the tornado with its owner's tornado id); a record whose player id names no
    // player is skipped with one warning. The two forms answer whether a process was built.
    void ReflectRPCItemSkill(const std::vector<RPCSkillNetworkObject>& itemSkillArray, int senderActorId = 0);
    static bool ReflectRPCTapItemTatsumaki(const RPCSkillNetworkObject& tapItem);
    static bool ReflectRPCItemSkillCommon(const RPCSkillNetworkObject& tapItem);

    // playerId | serial << 16, computed unsigned; the serial runs 1 ... 65535, then 1 again.
    int NumberTatsumakiId(int playerId);
    // timestamp: the cast's server time for a replayed tornado, 0 for one simulated here. A second
    // registration of an id is ignored.
    void RegisterTatsumaki(ITatsumakiInfoProvider& context, int timestamp);
    // Takes a new snapshot of a registered tornado; ignored for an id not registered or registered
    // by another owner. The fire state stays.
    void UpdateTatsumakiParam(ITatsumakiInfoProvider& context, int timestamp);
    TatsumakiInfo* GetTatsumakiInfoOf(int tatsumakiId);
    // IEnemyTatsumakiRegistry.
    const IEnemyTatsumakiInfo* GetTatsumakiInfo(int tatsumakiId) const override;

    // Network play only: the tornado turned into fire on this device at that server time.
    void SetTatsumakiFlameTimestamp(int tatsumakiId, int timestamp);
    // id, timestamp, id, timestamp ...; none when nothing waits. The map is empty afterwards.
    std::optional<std::vector<std::int32_t>> PullOutTatsumakiFlameTimestampDictionary();
    // Received fire stamps: each pair's tornado counts its life from the stamp and burns. A pair
    // whose tornado is unknown here or already burning is skipped; the others still apply. A
    // trailing odd entry is ignored.
    void ReflectTatsumakiFleameTimestamp(const std::vector<std::int32_t>& array, int senderActorId = 0);
    // What was replayed from one device.
    struct Replays {
        int items = 0;
        int fireStamps = 0;
    };
    const std::map<int, Replays>& ReplaysByActor() const { return replaysByActor; }
    // In network play: "[TapItemManager] Replayed from actor M: items I, fire stamps S" per device
    // that sent any.
    void ReportReplays() const;
    void ResetTatsumakiInfo();

    std::size_t TatsumakiCount() const { return tatsumakiInfoDictionary.size(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The refusal of a lottery row naming an item without a tap-item row; empty when the rows agree.
    std::string SetupMasterData();
    static ItemSkillProcesser* ProcesserOf(const RPCSkillNetworkObject& record);
    void ProgressTatsumakiClocks(float dt);

    std::vector<RPCSkillNetworkObject> itemSkillRPCPool;
    std::unordered_map<int, const KorvoMasterData::MasterTapItem*> masterDataTapItemDictionary;
    std::unordered_map<int, Lottery> masterLotDictionary;
    std::uint16_t baseTatsumakiId = 0;
    // The records of the battle's tornadoes, kept until the reset: their memory comes in growing
    // blocks from the arena (a registration seldom takes any from the heap), released by the reset.
    std::pmr::monotonic_buffer_resource tatsumakiArena;
    std::pmr::unordered_map<int, TatsumakiInfo> tatsumakiInfoDictionary{&tatsumakiArena};
    // Insertion order, so that a pull-out sends the pairs as they happened.
    std::vector<std::pair<std::int32_t, std::int32_t>> tatsumakiFlameTimestampDictionary;
    Status status = Status::None;
    bool masterDataRefused = false;
    std::set<int> warnedPlayerIds;
    std::map<int, Replays> replaysByActor;
    engine::Installed<IEnemyTatsumakiRegistry>::Installation installation_;
};

template <>
struct ManagerSlot<TapItemManager> {
    static constexpr ManagerId id = ManagerId::TapItemManager;
};
