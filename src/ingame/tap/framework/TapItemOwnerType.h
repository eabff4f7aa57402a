#pragma once
// Whether this device simulates a tap item's object or replays another device's cast: local
// activations pass LocalCurrentPlayer, replays RPCPlayer (LocalNpcPlayer is passed by no caller).
// The tap-item object base brings it in as TapItemObject::OwnerType.
namespace TapItemObjectDefs {
enum class OwnerType : int { None = 0, LocalCurrentPlayer = 1, LocalNpcPlayer = 2, RPCPlayer = 3 };
}
