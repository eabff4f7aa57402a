#pragma once
// The spawning of one enemy spawner. Partial: its spawner row and ids, which the map object
// reads, and the catch-up of a quest that opens an area part way into its start wave (start time
// and past frames, in 60 Hz frame units); the spawning itself comes with the enemy spawners.
#include <cstdint>

namespace KorvoMasterData {
class MasterEnemySpawner;
}

class EnemySpawnProcesser {
  public:
    void Setup(int mapId, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row, std::uint32_t seed);
    int GetQuestAreaUID() const;
    // True for a spawner activated by its wave's progress whose first enemy was due before
    // waveStartFrame frames of its wave (strictly).
    bool CheckPastActivateTime(float waveStartFrame) const;
    // The frames that have already passed in the wave when the area opens; 0 in network play,
    // where the room's server time gives the spawners their timers.
    void SetWavePastFrame(float frames);
    float WavePastFrame() const { return wavePastFrame; }
    float StartTime() const { return startTime; }

    const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr;
    int MapId = 0;
    int SpawnerId = 0;
    std::uint32_t RandomSeed = 0;

  private:
    // Frames from activation to the first enemy (start_time seconds x 60).
    float startTime = 0.0f;
    float wavePastFrame = 0.0f;
};
