#pragma once
// Out-game sound effects of sequenced presentations. A TimelineOutGameSeTrack on a timeline holds
// clips, each playing its OutGameSound kind once when the play head enters it (silent while the
// track's bound object is inactive); leaving the clip lets it sound again at its next entry (a
// rewind or a replay). A clip's range is [start, start + duration), so a clip ending with the
// timeline is left once the held end is reached. TimelinePlayOutGameSe plays its kind each time
// its object becomes enabled. Kind 0 plays nothing; without an audio player nothing sounds.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/timeline/TimelineTracks.h"

namespace engine {
class GameObject;
}

struct TimelineOutGameSeClip {
    static constexpr float kDefaultDuration = 0.5f;
    // Seconds.
    float start = 0.0f;
    float duration = kDefaultDuration;
    // OutGameSound kind.
    int kind = 0;
};

// A clip's state while the timeline runs.
struct TimelineOutGameSePlayableBehaviour {
    int kind = 0;
    bool played = false;

    // A frame inside the clip; the track's bound object, null when it has none.
    void ProcessFrame(const engine::GameObject* boundObject);
    // The clip stopped being active.
    void OnBehaviourPause() { played = false; }
};

class TimelineOutGameSeTrack : public engine::TimelineTrack {
  public:
    // May be absent (then the clips always sound).
    engine::ObjectRef<engine::GameObject> boundObject;
    std::vector<TimelineOutGameSeClip> clips;

    void Evaluate(double time) override;
    double End() const override;

  private:
    std::vector<TimelineOutGameSePlayableBehaviour> behaviours_;
};

class TimelinePlayOutGameSe : public engine::Behaviour {
  public:
    int kind = 0;

  protected:
    void OnEnable() override;
};
