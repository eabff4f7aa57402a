/*
 * Describes the timeline director and its tracks to the component registry: which template fields
 * fill which members, and which values are refused. The fields map straight to members, and a
 * reader for each component then checks the values they hold. The two keyed tracks share one
 * check, which guarantees the order and pairing of keys that their sampling relies on.
 */
#include "engine/timeline/TimelineComponents.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineTracks.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// The finite test is needed for infinity, which would pass the comparison alone. Zero is a valid
// time.
bool IsTime(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f;
}

// Checks a keyed track's times against the number of values beside them; valueName appears only in
// the message, so one function serves both alphas and positions.
void CheckKeys(const FieldReader& fields, const std::vector<float>& times, std::size_t valueCount,
               const char* valueName) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        // This runs before the order test because a NaN would slip through there: comparing it
        // with its neighbour is false either way.
        if (!IsTime(times[i]))
            fields.Fail("times", "holds " + std::to_string(times[i]) + ", not a time in seconds");
        // Equal neighbours are allowed and make a jump: 0, 1, 1, 2 passes, while 0, 2, 1 is
        // refused at the third key.
        if (i > 0 && times[i] < times[i - 1]) fields.Fail("times", "is not in ascending order");
    }
    // Sampling pairs the two lists up to the shorter one, so a mismatch would otherwise go
    // unnoticed and drop keys.
    if (times.size() != valueCount)
        fields.Fail("times", "has " + std::to_string(times.size()) + " keys for " +
                                 std::to_string(valueCount) + " " + valueName);
}

}  // namespace

void RegisterTimelineComponents(ComponentRegistry& registry) {
    registry.Register<PlayableDirector>(
        "PlayableDirector",
        ComponentFields<PlayableDirector>()
            .Field("playOnAwake", &PlayableDirector::playOnAwake)
            .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
            .Property(
                "initialTime", [](const PlayableDirector& d) { return static_cast<float>(d.initialTime); },
                [](PlayableDirector& d, float seconds) { d.initialTime = seconds; })
            .Field("tracks", &PlayableDirector::tracks)
            .Reader([](PlayableDirector& director, const FieldReader& fields) {
                // The member is a double but is filled through a float property, so the cast back
                // loses nothing. The check reads the member and not the field, and so depends on
                // the property being set before the reader runs.
                if (!IsTime(static_cast<float>(director.initialTime)))
                    fields.Fail("initialTime", "is not a time in seconds");
            }));
    registry.Register<ActivationTrack>(
        "ActivationTrack", ComponentFields<ActivationTrack>()
                               .Field("target", &ActivationTrack::target)
                               .Field("start", &ActivationTrack::start)
                               .Field("end", &ActivationTrack::end)
                               .Reader([](ActivationTrack& track, const FieldReader& fields) {
                                   if (!IsTime(track.start)) fields.Fail("start", "is not a time in seconds");
                                   // An end equal to the start is accepted, since the track counts
                                   // both ends as active: start 2 with end 2 passes, end 1.5 is
                                   // refused.
                                   if (!IsTime(track.end) || track.end < track.start)
                                       fields.Fail("end", "is not a time in seconds from the start on");
                               }));
    registry.Register<CanvasGroupAlphaTrack>(
        "CanvasGroupAlphaTrack", ComponentFields<CanvasGroupAlphaTrack>()
                                     .Field("target", &CanvasGroupAlphaTrack::target)
                                     .Field("times", &CanvasGroupAlphaTrack::times)
                                     .Field("values", &CanvasGroupAlphaTrack::values)
                                     .Reader([](CanvasGroupAlphaTrack& track, const FieldReader& fields) {
                                         CheckKeys(fields, track.times, track.values.size(), "values");
                                     }));
    registry.Register<LocalPositionTrack>(
        "LocalPositionTrack", ComponentFields<LocalPositionTrack>()
                                  .Field("target", &LocalPositionTrack::target)
                                  .Field("times", &LocalPositionTrack::times)
                                  .Field("positions", &LocalPositionTrack::positions)
                                  .Reader([](LocalPositionTrack& track, const FieldReader& fields) {
                                      CheckKeys(fields, track.times, track.positions.size(), "positions");
                                  }));
}

}  // namespace engine
