#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/task/Scheduler.h"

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
    if (!destroyCancellation_) {
        // Linked: the object's destruction cancels it with the object's own token.
        destroyCancellation_ = std::make_unique<CancellationTokenSource>(
            gameObject_ ? CancellationTokenSource::CreateLinkedTokenSource(
                              {gameObject_->GetCancellationTokenOnDestroy()})
                        : CancellationTokenSource());
        // Asked for during its own destruction (e.g. in OnDestroy): already cancelled.
        if (IsDestroyed()) destroyCancellation_->Cancel();
    }
    return destroyCancellation_->Token();
}

void Component::CancelDestroyToken() {
    if (!destroyCancellation_) return;
    destroyCancellation_->Cancel();
    Scheduler::Main().DrainCanceled();
}

void Component::EndTasks() {
    EndBoundTasks();
    Scheduler::Main().DrainCanceled();
}

void Component::DestroyNow() {
    // Destroy(component) alone; a whole object goes through GameObject::DestroyNow.
    MarkDestroyed();
    // Coroutines waiting on the component's token end now, while it is still alive; then those
    // bound to it end without resuming.
    CancelDestroyToken();
    EndTasks();
    OnComponentDestroying(false);
    // Waits those callbacks began on the cancelled token, and coroutines they bound, end too
    // before the memory goes.
    Scheduler::Main().DrainCanceled();
    EndTasks();
    gameObject_->RemoveComponent(this);
}

}  // namespace engine
