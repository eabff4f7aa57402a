#pragma once
// The animations of a skeleton's data played on numbered tracks (looping or once), with
// completion and event callbacks: the timing the game waits on. It poses no bones.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    float duration = 0;
    bool loop = false;
    // Seconds played (keeps growing while looping).
    float trackTime = 0;
    // Time multiplier of this entry.
    float timeScale = 1.0f;
    // Called at the end of each pass (every loop, or once for a one-shot).
    std::function<void(TrackEntry&)> complete;
    // The SetAnimation that made the entry (an entry is reused once replaced).
    std::uint64_t serial = 0;

    bool IsComplete() const { return trackTime >= duration; }
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Replaces the track's animation; nullptr (and a warning) for an unknown animation. The entry
    // lives until the track is replaced or cleared.
    TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntry* GetCurrent(int trackIndex);
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // Advances every track by seconds * timeScale, firing events and completions crossed.
    void Update(float seconds);
    float timeScale = 1.0f;

    // Called for every track's completions and events.
    std::function<void(TrackEntry&)> Complete;
    std::function<void(TrackEntry&, const std::string& eventName)> Event;

  private:
    // Keeps a replaced or cleared entry for the next SetAnimation.
    void Retire(std::unique_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> data_;
    // A cleared track keeps its slot (empty), so that a character switching its animations again
    // and again takes no memory once it has used its tracks.
    std::map<int, std::unique_ptr<TrackEntry>> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> spareEntries_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
