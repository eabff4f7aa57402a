#pragma once
// The tap skills' manager: the master rows by id, what a cast exchanges with the peers (the casts
// and cut-ins to send, the forced-hate entries to send with their integer-list format), the queue
// of tap-skill cut-ins and the routine that shows them one after the other, the replay of what the
// other devices sent (their casts through the tap-skill table's replay column, their cut-ins, their
// forced hate), and the casting slot of the players (ITapSkillCaster: the tap-skill table's
// classes, signs and forms).
//
// Status: None until it starts, WaitMasterData, then Stable once the master data is loaded (never
// back). The cast, cut-in and forced-hate stores fill only in network play: outside a room no
// sender drains them. While it is the registered instance it is the players' casting slot
// (Installed<ITapSkillCaster>) and the enemies' forced-hate registry (Installed<IForceHateRegistry>);
// it fills its ManagerHolder slot in its Awake. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/IForceHateRegistry.h"
#include "ingame/player/PlayerSeams.h"
#include "multiplayer/records/RPCRecords.h"

namespace KorvoMasterData {
class MasterTapSkill;
}

class TapSkillCutInUI;

class TapSkillManager : public SingletonScenode<TapSkillManager>,
                        public ITapSkillCaster,
                        public IForceHateRegistry {
  public:
    enum class Status : int { None = 0, WaitMasterData = 1, Stable = 2 };
    // Integers of a group header in the forced-hate list.
    static constexpr int HeaderSize = 3;
    static constexpr std::size_t ForceHateCapacity = 128;

    // One enemy a player's tap skill taunted.
    class ForceHatePrams {
      public:
        int PlayerId = 0;
        int MapId = 0;
        // Server time stamp of the taunt (ms); the taunt lasts EffectFrame 60 Hz frames from it.
        int Timestamp = 0;
        int EffectFrame = 0;
        std::uint8_t SpawnerId = 0;
        std::uint16_t EnemyId = 0;

        // Map, player, time stamp and frames equal: one taunt (spawner and enemy not compared).
        bool IsSameAttack(const ForceHatePrams& other) const;
        bool operator==(const ForceHatePrams&) const = default;
    };

    bool IsStable() const { return status == Status::Stable; }
    Status GetStatus() const { return status; }
    // The row of the id (a tap skill's kind value); MasterRowMissingException naming table and id
    // when there is none.
    const KorvoMasterData::MasterTapSkill& GetTapSkillData(int tapSkillId) const;
    // Null when there is none.
    const KorvoMasterData::MasterTapSkill* FindTapSkillData(int tapSkillId) const;

    // --- The stores for the peers.
    void ResetTapSkillRPCPool();
    // In network play: one cast record; nothing otherwise.
    void RegisterTapSkillForRPCPool(int playerId, SkillDefs::Kind kind, int startTimeStamp,
                                    engine::Vector3 position, engine::Vector3 subPosition, float direction);
    void RegisterTapSkillCutInForRPCPool(int playerId);
    const std::vector<RPCTapSkillNetworkObject>& TapSkillRPCPool() const { return tapSkillRPCPool; }
    const std::vector<RPCTapSkillCutInNetworkObject>& TapSkillCutInRPCPool() const {
        return tapSkillCutInRPCPool;
    }
    // In network play: one forced-hate entry (the caller applies the taunt itself).
    void RegisterForceHateParams(int mapId, int playerId, int timestamp, int leftTimeFrame,
                                 std::uint8_t spawnerId, std::uint16_t enemyId) override;
    const std::vector<ForceHatePrams>& ForceHateParamsList() const { return forceHateParamsList; }
    // The stores' contents in order of registration (possibly none); each store is empty afterwards
    // (the forced-hate list keeps its capacity). The forced-hate list in its integer form, none when
    // empty.
    std::vector<RPCTapSkillNetworkObject> PullOutTapSkillRPCPool();
    std::vector<RPCTapSkillCutInNetworkObject> PullOutTapSkillCutInRPCPool();
    std::optional<std::vector<std::int32_t>> PulloutForceHateParams();

    // --- The replay of what the other devices sent (actor `senderActorId`), nothing registered for
    // sending. Casts in array order, each a new process object of its kind set up from the record
    // (the table's replay: its voice once, attack power 0 or the caster's current one here, shield
    // rate 0); a kind outside the table is skipped silently, a heal whose caster is not on this
    // device with one warning naming kind and player. Cut-ins join the queue in array order.
    // Forced hate: each entry of the current map with frames left (those since its stamp taken
    // off, a stamp ahead of this device's clock counting as none) sets its live, stable enemy's
    // hate player and timer.
    void ReflectRPCTapSkill(std::span<const RPCTapSkillNetworkObject> tapSkillArray, int senderActorId = 0);
    void ReflectRPCTapSkillCutIn(std::span<const RPCTapSkillCutInNetworkObject> tapSkillCutInArray,
                                 int senderActorId = 0);
    void ReflectRPCForceHateInfos(std::span<const std::int32_t> array, int senderActorId = 0);
    // What was replayed from one device.
    struct Replays {
        int casts = 0;
        int cutIns = 0;
        int forcedHate = 0;
    };
    const std::map<int, Replays>& ReplaysByActor() const { return replaysByActor; }
    // In network play: "[TapSkillManager] Replayed from actor M: casts C, cut-ins U, forced hate F"
    // per device that sent any.
    void ReportReplays() const;

    // The forced-hate list's integer form: groups of one taunt (a header of MapId | PlayerId << 16,
    // Timestamp, EffectFrame, then SpawnerId << 16 | EnemyId per enemy) separated by a 0. Empty:
    // none. An entry of spawner 0 and enemy 0 would read as a separator: it is dropped, with one
    // warning each.
    static std::optional<std::vector<std::int32_t>> SerializeForceHateInfoList(
        std::span<const ForceHatePrams> list);
    // None for an array shorter than HeaderSize + 1.
    static std::optional<std::vector<ForceHatePrams>> DeserializeForceHateInfoList(
        std::span<const std::int32_t> array);

    // --- Cut-ins: queued player ids, shown one at a time once the common resources are loaded, each
    // on the one cut-in object the first made; a queued player that is gone is skipped with one
    // warning.
    void StartTapSkillCutIn(int playerId) override;
    int QueuedCutIns() const { return static_cast<int>(tapSkillCutInQueue.size()); }
    // The player whose cut-in shows now, 0 while none does.
    int ShowingCutInPlayerId() const { return showingCutInPlayerId; }

    // --- The casting slot (the tap-skill table's forms).
    const std::map<SkillDefs::Kind, std::string_view>& TapSkillTypesByKind() const override;
    bool HasSign(SkillDefs::Kind kind) const override;
    void ShowSign(Player& caster, SlideableButtonObject& button, float initialAngle,
                  const KorvoMasterData::MasterTapSkill& row) override;
    bool StartTapSkillProcess(const Cast& cast) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetupMasterData();
    engine::Task<void> ObserveTapSkillCutInAsync();
    engine::Task<void> ShowTapSkillCutInAsync(int playerId);
    // One peer's cast; false when nothing was built.
    bool ReflectRPCTapSkill(const RPCTapSkillNetworkObject& record);

    Status status = Status::None;
    std::unordered_map<int, const KorvoMasterData::MasterTapSkill*> masterDataTapSkillDictionary;
    std::vector<RPCTapSkillNetworkObject> tapSkillRPCPool;
    std::vector<RPCTapSkillCutInNetworkObject> tapSkillCutInRPCPool;
    std::vector<ForceHatePrams> forceHateParamsList;
    std::deque<int> tapSkillCutInQueue;
    int showingCutInPlayerId = 0;
    std::map<int, Replays> replaysByActor;
    engine::ObjectRef<TapSkillCutInUI> cutInUI;
    engine::Installed<ITapSkillCaster>::Installation casterInstallation_;
    engine::Installed<IForceHateRegistry>::Installation forceHateInstallation_;
};

template <>
struct ManagerSlot<TapSkillManager> {
    static constexpr ManagerId id = ManagerId::TapSkillManager;
};
