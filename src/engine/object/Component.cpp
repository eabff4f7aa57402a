#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {

std::uint64_t& NextSequence() {
    static std::uint64_t next = 1;
    return next;
}

}  // namespace

Component::Component() : sequence_(NextSequence()++) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

CancellationToken Component::GetCancellationTokenOnDestroy() const {
    return gameObject_->GetCancellationTokenOnDestroy();
}

void Component::DestroyNow() {
    // Destroy(component) alone; a whole object goes through GameObject::DestroyNow.
    MarkDestroyed();
    OnComponentDestroying(false);
    gameObject_->RemoveComponent(this);
}

}  // namespace engine
