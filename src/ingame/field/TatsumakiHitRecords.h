#pragma once
// The tornado hits a device sends to the others in the remote call "RPCEnemyTatsumakiHitInfos":
// an int32 array of pairs, in the order of the hits: the packed enemy key (bits 16..23 the spawner
// id, bits 0..15 the enemy instance id), then the tornado id. MapObject names it
// MapObject::TatsumakiHitInfo.
#include <cstdint>
#include <optional>
#include <vector>

namespace MapObjectParts {

class TatsumakiHitInfo {
  public:
    struct Hit {
        int spawnerId = 0;
        std::uint16_t enemyId = 0;
        int tatsumakiId = 0;
    };

    TatsumakiHitInfo() { tatsumakiHitList.reserve(64); }

    void Register(int spawnerId, int enemyId, int tatsumakiId);
    // The hits queued since the last pull (none when there are none); the queue is emptied and
    // keeps its storage.
    std::optional<std::vector<std::int32_t>> PullOut();
    // The hits of a received batch in its order; none for an odd number of values.
    static std::optional<std::vector<Hit>> Read(const std::vector<std::int32_t>& batch);

  private:
    std::vector<std::int32_t> tatsumakiHitList;
};

}  // namespace MapObjectParts
