/*
 * Keeps one process-wide registration, an owner and its pause query, which the four static methods
 * read or replace.
 */
#include "audio/ActionPauseSource.h"

#include <utility>

#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"

namespace KorvoAudioDefinition {
namespace {

struct Registration {
    engine::ObjectRef<const engine::Component> owner;
    std::function<bool()> isActionPause;
};

// Created on first use, so registering does not depend on the initialisation order of other
// statics.
Registration& Current() {
    static Registration registration;
    return registration;
}

}  // namespace

void ActionPauseSource::Register(const engine::Component* owner, std::function<bool()> isActionPause) {
    Current() = Registration{owner, std::move(isActionPause)};
}

void ActionPauseSource::Unregister(const engine::Component* owner) {
    // A late call from a replaced owner leaves the newer registration alone.
    if (Current().owner == owner) Current() = Registration{};
}

bool ActionPauseSource::Exists() {
    return Current().owner.Get() != nullptr && Current().isActionPause != nullptr;
}

bool ActionPauseSource::IsActionPause() {
    // Exists is tested first, so an expired owner's query is not called.
    return Exists() && Current().isActionPause();
}

}  // namespace KorvoAudioDefinition
