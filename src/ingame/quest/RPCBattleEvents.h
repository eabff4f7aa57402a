#pragma once
// The battle's event pools as the remote-call manager reads and feeds them, on the managers of
// this device (its ManagerHolder). The enemy calls go to the enemy manager's queues and receivers,
// the boss ones through BossPeerRecords, the tap-skill ones to the tap-skill manager once their
// records are checked (TapSkillPeerRecords: a malformed one refuses the whole call).
#include <cstdint>
#include <optional>
#include <vector>

#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/bosses/framework/BossPeerRecords.h"
#include "ingame/quest/RPCManager.h"

class EnemyManager;
class IEnemySpawnerMapHost;

class RPCBattleEvents final : public IRPCBattleEvents {
  public:
    explicit RPCBattleEvents(ManagerHolder managers) : managers_(std::move(managers)) {}

    std::optional<KorvoRoomWire::RoomValue> PullOut(RPCCall call) override;
    void Reflect(RPCCall call, const KorvoRoomWire::RoomValue& argument, int senderActorId) override;

  private:
    std::optional<KorvoRoomWire::RoomValue> PullOutPlayerInfo() const;
    // The current map's shield hits; the whole table is cleared (none without a current map).
    std::optional<KorvoRoomWire::RoomValue> PullOutShieldDamages(EnemyManager& enemies) const;
    void ReflectEnemyCall(RPCCall call, const KorvoRoomWire::RoomValue& argument, int senderActorId);
    IEnemySpawnerMapHost* CurrentEnemyMap() const;

    ManagerHolder managers_;
    BossPeerRecords bossRecords_;
};
