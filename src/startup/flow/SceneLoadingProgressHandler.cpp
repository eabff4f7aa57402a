/*
 * Keeps one list of progress callbacks for the whole program and hands each subscribe, remove,
 * publish and query call on to it.
 */
#include "startup/flow/SceneLoadingProgressHandler.h"

#include <utility>

engine::CallbackList<float>& SceneLoadingProgressHandler::HandleProgressEvent() {
    // Built on the first call, so subscribing needs no earlier set-up.
    static engine::CallbackList<float> event;
    return event;
}

engine::CallbackId SceneLoadingProgressHandler::RaiseEvent(HandleProgress handler) {
    return HandleProgressEvent().Add(std::move(handler));
}

void SceneLoadingProgressHandler::RemoveEvent(engine::CallbackId id) {
    HandleProgressEvent().Remove(id);
}

void SceneLoadingProgressHandler::Publish(float progress) {
    HandleProgressEvent().Invoke(progress);
}

bool SceneLoadingProgressHandler::HasSubscribers() {
    return HandleProgressEvent().HasHandlers();
}
