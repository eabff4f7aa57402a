#pragma once
// Registers the timeline components for templates and clones:
//   PlayableDirector       "playOnAwake" (true), "timeUpdateMode" (0 game time, 1 unscaled, 2 manual),
//                          "initialTime" (seconds), "tracks" (references to track components)
//   ActivationTrack        "target" (object), "start", "end" (seconds, start <= end)
//   CanvasGroupAlphaTrack  "target" (CanvasGroup), "times" (seconds), "values"
//   LocalPositionTrack     "target" (object), "times" (seconds), "positions" ([x, y, z])
// Key times are finite, not negative and in ascending order, one per value; a template that
// breaks this fails its load naming the field.
namespace engine {

class ComponentRegistry;

void RegisterTimelineComponents(ComponentRegistry& registry);

}  // namespace engine
