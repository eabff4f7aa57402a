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

detail::ComponentRecord::~ComponentRecord() = default;

Component::Component() : sequence_(NextSequence()++) {}

Component::Component(std::unique_ptr<detail::ComponentRecord> record)
    : sequence_(NextSequence()++), record_(std::move(record)) {}

Component::~Component() = default;

detail::ComponentRecord& Component::MakeRecord() const {
    record_ = std::make_unique<detail::ComponentRecord>();
    return *record_;
}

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
    std::optional<CancellationTokenSource>& source = record().destroyCancellation;
    if (!source) {
        // Linked: the object's destruction cancels it with the object's own token.
        source.emplace(gameObject_ ? CancellationTokenSource::CreateLinkedTokenSource(
                                         {gameObject_->GetCancellationTokenOnDestroy()})
                                   : CancellationTokenSource());
        // Asked for during its own destruction (e.g. in OnDestroy): already cancelled.
        if (IsDestroyed()) source->Cancel();
    }
    return source->Token();
}

void Component::CancelDestroyToken() {
    if (!record_ || !record_->destroyCancellation) return;
    record_->destroyCancellation->Cancel();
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
