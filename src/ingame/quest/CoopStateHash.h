#pragma once
// The state hashes of a co-op developer run (korvo --state-hash). At each whole second S of the
// battle clock (the shared server clock minus the room status' ServerTime) the master client's
// remote-call manager ends its batch with the call "RPCStateHashMark" (S) to every device, its own
// included. The service orders the mark among every table change and call of the room, and a
// device takes what arrives in that order, so when the mark arrives here this device has applied
// every message ordered before it. It hashes the shared state it holds then and logs
// "[StateHash] Second S: H (messages M)", M the messages the service ordered before the mark: the
// room's and members' tables (the players' statuses and skill levels, "igs" and "tds" among them:
// the player objects of peers take them only at the next frame), the enemies alive with their
// HP and shields, and the drop owners. This device's own enemy HP changes that the service has
// not yet ordered (CoopOwnChanges) are taken out again, as the others do not hold them yet; an
// enemy dead in that state is left out, as its object may be gone on one device and not yet on
// another.
// Once the quest has ended and every device's last batch is drained it logs "[StateHash] Final: H"
// over the live battle state. H is the 64-bit FNV-1a of the state's canonical bytes, each part
// sorted (map, spawner, enemy; player; key).
//
// It sits beside the device's gateway (on the gateway's object), whose remote-call managers use it.
// A mark from an actor that is not the master, whose argument is not a second, or whose S is not
// above the last taken, is refused with one warning and changes nothing. A mark of a second this
// device spent in the background (its loop stood still) is taken but not hashed: the device held
// no state of that second, only the messages it applies on its return.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/object/Behaviour.h"
#include "ingame/quest/CoopOwnChanges.h"
#include "ingame/quest/CoopStateBytes.h"
#include "multiplayer/gateway/IRoomService.h"

class KorvoPhotonManager;

class CoopStateHash : public engine::Behaviour {
  public:
    static constexpr const char* kMarkCall = "RPCStateHashMark";
    // Milliseconds of the battle clock; none while it is unknown.
    using BattleClock = std::function<std::optional<std::int64_t>(const KorvoPhotonManager&)>;

    // Replaces the battle clock read from the gateway (the shared clock minus the room status'
    // ServerTime).
    void SetBattleClock(BattleClock clock) { battleClock_ = std::move(clock); }
    // On the master client at the end of a batch: the second its mark carries, once for each
    // whole second above the last marked; none otherwise.
    std::optional<std::int32_t> NextMarkSecond(const KorvoPhotonManager& gateway);
    // The hashes beside the gateway; none when they are off.
    static CoopStateHash* Of(const KorvoPhotonManager& gateway);
    // A mark as it arrived on the gateway's device; after this device's quest has ended it is
    // taken but not hashed (the devices end some frames apart: the final hash compares the end).
    void OnMark(const RemoteCallInfo& call, const KorvoPhotonManager& gateway, bool questEnded);
    // Once the quest has ended and no batch is in flight.
    void LogFinal() const;

    // The last second taken (0 before the first mark).
    std::int32_t LastSecond() const { return lastSecond_; }
    // This device's enemy HP changes, noted as they happen and as their batches leave.
    CoopOwnChanges& OwnChanges() { return ownChanges_; }
    // The shared state this device holds: tables, the enemies alive with shields (without this
    // device's changes not yet ordered), drop owners.
    CoopStateBytes SecondState(const KorvoPhotonManager& gateway) const;
    // The live battle state of the end: enemies, players, drop owners.
    static CoopStateBytes FinalState();

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    void Refuse(const RemoteCallInfo& call, const std::string& why) const;
    std::optional<std::int64_t> BattleMs(const KorvoPhotonManager& gateway) const;
    bool WasInTheBackground(std::int32_t second) const;

    BattleClock battleClock_;
    CoopOwnChanges ownChanges_;
    std::int32_t lastSecond_ = 0;
    std::int32_t lastSent_ = 0;
    // The battle clock when this device last went to the background and came back.
    std::optional<std::int64_t> pausedAtMs_;
    std::optional<std::int64_t> resumedAtMs_;
};
