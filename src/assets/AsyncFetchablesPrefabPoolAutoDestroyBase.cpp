#include "assets/AsyncFetchablesPrefabPoolAutoDestroyBase.h"

#include "engine/task/Waits.h"

std::uint64_t AsyncFetchablesPrefabPoolAutoDestroyBase::Key(engine::HandleId handle) {
    return (static_cast<std::uint64_t>(handle.index) << 32) | handle.generation;
}

void AsyncFetchablesPrefabPoolAutoDestroyBase::OnParked(engine::Component& instance) {
    if (!(DestroyTime() > 0.0f)) return;
    // Linked with the pool's own token: no timer outlives the pool.
    engine::CancellationTokenSource& source = destroyDelays[Key(instance.handle())] =
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
    ScheduleDestroyIfUnused(instance.handle(), source.Token()).Forget();
}

void AsyncFetchablesPrefabPoolAutoDestroyBase::OnLeavingQueue(engine::Component& instance) {
    const auto found = destroyDelays.find(Key(instance.handle()));
    if (found == destroyDelays.end()) return;
    found->second.Cancel();
    destroyDelays.erase(found);
}

void AsyncFetchablesPrefabPoolAutoDestroyBase::OnPoolDestroying() {
    for (auto& [key, source] : destroyDelays)
        source.Cancel();
    destroyDelays.clear();
}

engine::Task<void> AsyncFetchablesPrefabPoolAutoDestroyBase::ScheduleDestroyIfUnused(
    engine::HandleId obj, engine::CancellationToken token) {
    co_await engine::Delay(DestroyTime(), false, engine::PlayerLoopTiming::Update, token);
    // Also when the instance left the queue destroyed by someone else: its entry goes.
    destroyDelays.erase(Key(obj));
    if (!RemoveParked(obj)) co_return;
    if (engine::Component* instance = Resolve(obj)) engine::Object::Destroy(instance->gameObject());
}
