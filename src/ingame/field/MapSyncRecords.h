#pragma once
// The small records a map object shares with the other devices of a co-op room, and their
// packing. MapObject names them as its own (MapObject::WaveTimings, ...).
//
// Wave timings: int32 array of 2 x maxWave + 1, the value of the room property "mwt" + map id.
// Slot 0 is the progress marker (index of the last slot the host wrote), slot 2w - 1 the host's
// start timestamp of wave w, slot 2w its end. A slot counts as written when the marker is at or
// above its index; a written 0 counts as not received. Reads of a received array never go past
// its end, whatever its marker says.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "ingame/core/AreaBoundsInt.h"

class KorvoPhotonManager;

namespace MapObjectParts {

class WaveTimings {
  public:
    explicit WaveTimings(int maxWave);

    const std::vector<std::int32_t>& WaveTimingArray() const { return waveTimingArray; }
    static int WaveStartIndex(int wave) { return 2 * wave - 1; }
    static int WaveEndIndex(int wave) { return 2 * wave; }

    // The quest starts at this wave: earlier slots count as written (and hold 0).
    void SetStartWave(int wave);
    // Writes the slot and moves the marker to it; false (nothing written) for a wave beyond the
    // array's capacity.
    bool SetStartTime(int wave, std::int32_t timestamp);
    bool SetEndTime(int wave, std::int32_t timestamp);
    // The array has the wave's two slots (a map without spawners has none).
    bool HasSlotsOf(int wave) const;

    std::optional<std::int32_t> GetStartTimeByHostArray(int wave) const;
    std::optional<std::int32_t> GetEndTimeByHostArray(int wave) const;
    static std::optional<std::int32_t> GetStartTimeByHostArray(const std::vector<std::int32_t>& array,
                                                               int wave);
    static std::optional<std::int32_t> GetEndTimeByHostArray(const std::vector<std::int32_t>& array,
                                                             int wave);

    // Copies a received array over the own one; false, nothing copied, when its length differs.
    bool ReflectWaveTimingArray(const std::vector<std::int32_t>& array);

  private:
    bool Write(int index, std::int32_t timestamp);
    static std::optional<std::int32_t> Slot(const std::vector<std::int32_t>& array, int index);

    std::vector<std::int32_t> waveTimingArray;
};

// The bosses this device saw die on a map, published as its player property "bds" + map id.
class BossDeadInfo {
  public:
    BossDeadInfo() { bossDeadList.reserve(32); }

    // Bits 16..23 the spawner id, bits 0..15 the enemy instance id.
    static std::int32_t GetIntParam(int spawnerId, int enemyId);
    // Appends the packed id unless known and publishes the whole list through the gateway (when
    // one is given); true when it was new.
    bool Register(int mapId, int spawnerId, int enemyId, KorvoPhotonManager* photon);
    static bool CheckByArray(const std::vector<std::int32_t>& array, int spawnerId, int enemyId);
    const std::vector<std::int32_t>& BossDeadList() const { return bossDeadList; }

  private:
    std::vector<std::int32_t> bossDeadList;
};

// (drop item id, player id) in one int32: bits 8..15 the drop item, bits 0..7 the player.
class DropItemSyncDataPacker {
  public:
    static std::int32_t Serialize(int dropItemId, int playerId);
    // (drop item id, player id).
    static std::pair<int, int> Deserialize(std::int32_t value);
};

// "bros" + map id: one value per breakable a device broke, (spawner id << 16) | (breakable id <<
// 8) | status; the breakable id carries 8 bits.
class BreakableObjectStatuses {
  public:
    static std::int32_t Pack(int spawnerId, int breakableObjectId, int status);
};

// The "bros" arrays of the other devices, indexed: the first status 0 or 1 a breakable has, the
// senders in reading order and each array in its order. The arrays are
// kept as last seen and the index is rebuilt only when one of them differs.
class PeerBreakableObjectStatuses {
  public:
    // A sender's array as it stands now.
    using SenderArray = std::pair<int, const std::vector<std::int32_t>*>;
    // (sender, status) of a value skipped for a status other than 0 and 1.
    using SkippedStatus = std::pair<int, int>;

    // Takes the senders' arrays in reading order (a sender without one left out); the values a
    // rebuild skips, none when nothing changed.
    std::vector<SkippedStatus> Reflect(const std::vector<SenderArray>& arrays);
    std::optional<int> Find(int spawnerId, int breakableObjectId) const;

  private:
    std::vector<std::pair<int, std::vector<std::int32_t>>> seen;
    // Bits 8..23 of a value (spawner, breakable) to its first status 0 or 1.
    std::unordered_map<std::int32_t, int> firstStatus;
};

// "esat" + map id: (spawner id, activation server stamp) pairs in activation order, flat.
class SpawnerActivateStamps {
  public:
    // The stamp of the spawner's first pair; none without one. A trailing half pair is no pair.
    static std::optional<std::int32_t> Find(const std::vector<std::int32_t>& pairs, int spawnerId);
};

// A skill-point drop effect for the other devices ("RPCDropSkillPointEffectInfos"): four ints a
// drop, map id, wave, x x 100 and y x 100 truncated toward zero (saturated to the int range); z is
// not sent.
struct DropSkillPointEffectInfo {
    static constexpr std::size_t ArraySize = 4;
    int mapId = 0;
    int wave = 0;
    engine::Vector3 position;

    void AppendTo(std::vector<std::int32_t>& array) const;
    // The complete groups of the array in order (a trailing incomplete group is left out).
    static std::vector<DropSkillPointEffectInfo> ReadAll(const std::vector<std::int32_t>& array);
};

// The spawner's movement area of its enemies (shared with the enemy core).
using AreaBoundsInt = ::AreaBoundsInt;

}  // namespace MapObjectParts
