#pragma once
// The timeline player: a clock from 0 to the end of its tracks that, while playing, advances by
// the frame's delta at the Update point and applies every track at the new time. At the end it
// holds: the time stays at the duration, the last state stays applied, and it goes on playing.
//
// The time is read and set freely; a new time is applied at the next playing frame or by
// Evaluate(). Tracks are components (TimelineTrack) that the director references; a track that
// has been destroyed is skipped. The director lives and dies with its game object: nothing runs
// after it is destroyed, and an inactive object's director does not advance.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/timeline/TimelineTracks.h"

namespace engine {

enum class PlayState { Paused, Playing };

enum class DirectorUpdateMode {
    GameTime,          // the scaled frame delta
    UnscaledGameTime,  // the real frame delta
    Manual,            // the time moves only when set
};

class PlayableDirector : public Behaviour {
  public:
    // Plays when the object first becomes active.
    bool playOnAwake = true;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    // Seconds; where the first Play starts.
    double initialTime = 0.0;
    std::vector<ObjectRef<TimelineTrack>> tracks;

    // Seconds.
    double time() const { return time_; }
    // Clamped to [0, duration].
    void SetTime(double seconds);
    // The end of the last track, in seconds; 0 without tracks.
    double duration() const;
    PlayState state() const { return state_; }

    // The first Play starts at initialTime; after a Pause it goes on from the current time; while
    // playing it does nothing.
    void Play();
    void Pause();
    // Play again after a Pause, from the current time.
    void Resume();
    // Applies every track at the current time, now.
    void Evaluate();

  protected:
    void Awake() override;
    void Update() override;

  private:
    double time_ = 0.0;
    PlayState state_ = PlayState::Paused;
    bool played_ = false;
};

}  // namespace engine
