#pragma once
// The animations of a skeleton's data played on numbered tracks (looping or once), with
// completion and event callbacks: the timing the game waits on. It poses no bones.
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

    bool IsComplete() const { return trackTime >= duration; }
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Replaces the track's animation; nullptr (and a warning) for an unknown animation.
    TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntry* GetCurrent(int trackIndex);
    void ClearTrack(int trackIndex);
    void ClearTracks() { tracks_.clear(); }

    // Advances every track by seconds * timeScale, firing events and completions crossed.
    void Update(float seconds);
    float timeScale = 1.0f;

    // Called for every track's completions and events.
    std::function<void(TrackEntry&)> Complete;
    std::function<void(TrackEntry&, const std::string& eventName)> Event;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::map<int, std::unique_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
