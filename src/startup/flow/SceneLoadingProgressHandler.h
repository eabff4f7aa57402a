#pragma once
// The progress channel of scene changes: the scene loader publishes 0..1, the loading overlay
// listens. Main thread only.
#include <functional>

#include "engine/task/CallbackList.h"

class SceneLoadingProgressHandler {
  public:
    using HandleProgress = std::function<void(float progress)>;

    // Subscribes the handler; the id removes it.
    static engine::CallbackId RaiseEvent(HandleProgress handler);
    static void RemoveEvent(engine::CallbackId id);
    // Calls every subscriber with the progress; nothing when there is none.
    static void Publish(float progress);
    static bool HasSubscribers();

  private:
    static engine::CallbackList<float>& HandleProgressEvent();
};
