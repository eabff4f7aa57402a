#pragma once
// The battle's remote-call manager of a network play. Every device owns one (made from the
// template "Manager/RPCManager" through the room service when the in-game scene starts a network
// play) and holds a copy of every other device's. The own instance empties the battle's event
// pools every 4.0 frame units and sends each non-empty batch as one named call carrying an array,
// in the order of RPCCalls(): burst damage to the master client only, everything else to the
// other devices; a copy never sends. A call that arrives at a copy is handed to this device's
// managers; an argument that does not decode is refused with one warning naming call and sender,
// and no manager is called.
//
// The timer keeps what is left after whole batches: while it is at 4.0 or more, 4.0 is taken off,
// so a frame clock of 1.0 sends every 4th frame (never two frames running).
//
// When the quest ends the own instance sends what its pools hold at once, then the call
// "RPCQuestEndMark" (no argument). The service keeps each sender's calls in order, so a copy that
// has received the mark has applied every batch its owner sent before it. The end report waits
// until the copy of every other device still in the room has its mark: both devices then hold the
// same enemies.
//
// With state hashes on (CoopStateHash), the master client's batch ends with the second's mark,
// and the marks that arrive go to the hashes.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ManagerHolder.h"
#include "multiplayer/gateway/NetworkView.h"
#include "multiplayer/transport/RoomWire.h"

class CoopStateHash;

// The remote calls of the battle, in send order.
enum class RPCCall : int {
    PlayerInfo,
    PlayerHealInfo,
    EnemyDamageInfo,
    EnemyShieldDamageInfos,
    EnemyTatsumakiHitInfos,
    SkillInfo,
    TapSkillInfo,
    TapSkillCutInInfo,
    ItemSkillInfo,
    BossEnemyStateInfo,
    ForceHateInfo,
    DropSkillPointEffectInfos,
    TapItemTatsumakiFlame,
    BurstDamageInfos,
    BurstAttackEffectInfos,
    EnemyAttackProcessInfos,
    AppearEnemyInfos,
    EnemyHealInfos,
    ExpMannet,
    BossEnemySpecialAttackCutIn,
    StampInfo,
    Count,
};

struct RPCCallEntry {
    RPCCall call;
    // The name on the wire.
    const char* name;
    KorvoRoomWire::CallTarget target;
};
const std::array<RPCCallEntry, static_cast<std::size_t>(RPCCall::Count)>& RPCCalls();

// The battle's event pools as the manager reads and feeds them.
class IRPCBattleEvents {
  public:
    virtual ~IRPCBattleEvents() = default;
    // The call's batch from this device's pools (what is read is emptied); none when there is
    // nothing to send. A value of kind 0 without bytes is a call without argument.
    virtual std::optional<KorvoRoomWire::RoomValue> PullOut(RPCCall call) = 0;
    // Hands an argument received from actor `senderActorId` to this device's managers; raises
    // KorvoRoomWire::RoomWireError when it does not decode (nothing handed on then).
    virtual void Reflect(RPCCall call, const KorvoRoomWire::RoomValue& argument, int senderActorId) = 0;
};

class RPCManager : public engine::Behaviour, public INetworkCallReceiver {
  public:
    static constexpr float kBatchFrames = 4.0f;
    static constexpr const char* kQuestEndMark = "RPCQuestEndMark";

    // The pools read and fed; by default those of this device's managers, made at Start.
    void SetBattleEvents(std::shared_ptr<IRPCBattleEvents> events) { events_ = std::move(events); }
    float Timer() const { return timer; }
    int SentBatches() const { return sentBatches_; }
    int ReceivedCalls() const { return receivedCalls_; }
    // The owner of this instance (0 before its view is set up).
    int OwnerActorNumber() const;
    bool IsMine() const;
    // Own instance: the quest has ended and every other device's batches were drained (then the
    // end report was written). Copy: its owner's end mark arrived.
    bool QuestEndDrained() const { return IsMine() ? reported_ : endMarked_; }

    void OnRemoteCall(const RemoteCallInfo& call) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SendBatch();
    // The state-hash mark of a new whole second, when this device is the master client and its
    // quest has not ended.
    void SendStateHashMark(NetworkView& view);
    // This device's quest is cleared or over.
    bool QuestEnded() const;
    // The state hashes beside this manager's gateway; none when they are off.
    CoopStateHash* StateHash() const;
    // The quest has ended: the last batch and the end mark leave once, then the report waits for
    // the other devices' marks.
    void EndQuest();
    bool OtherDevicesEnded() const;
    // Once, when the quest has ended: the batches sent and the calls the copies received.
    void ReportQuestEnd();

    ManagerHolder managerHolder;
    float timer = 0.0f;
    std::shared_ptr<IRPCBattleEvents> events_;
    engine::ObjectRef<NetworkView> view_;
    int sentBatches_ = 0;
    int receivedCalls_ = 0;
    bool reported_ = false;
    // Own instance: the end mark was sent; copy: it was received.
    bool endMarked_ = false;
};
