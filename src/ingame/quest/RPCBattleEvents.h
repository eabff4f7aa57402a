#pragma once
// The battle's event pools as the remote-call manager reads and feeds them, on the managers of
// this device (its ManagerHolder). Partial: the pools of the tap-skill and enemy peer sync that
// later work adds (enemy damage, shields, heals, appearances, attack processes, tap skills and
// their cut-ins, forced hate, boss special-attack cut-ins) give no batch yet, and their arguments
// are checked and handed to no manager.
#include <cstdint>
#include <optional>
#include <vector>

#include "ingame/core/ManagerHolder.h"
#include "ingame/quest/RPCManager.h"

class RPCBattleEvents final : public IRPCBattleEvents {
  public:
    explicit RPCBattleEvents(ManagerHolder managers) : managers_(std::move(managers)) {}

    std::optional<KorvoRoomWire::RoomValue> PullOut(RPCCall call) override;
    void Reflect(RPCCall call, const KorvoRoomWire::RoomValue& argument, int senderActorId) override;

  private:
    std::optional<KorvoRoomWire::RoomValue> PullOutPlayerInfo() const;

    ManagerHolder managers_;
};
