#include "assets/FetchablesDownloadProgressHandler.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

using Listeners = std::vector<FetchablesDownloadProgressHandler::Listener>;

std::atomic<std::shared_ptr<const Listeners>>& HandleProgressEvent() {
    static std::atomic<std::shared_ptr<const Listeners>> listeners{std::make_shared<const Listeners>()};
    return listeners;
}

// Replaces the list with change(list) until no other thread replaced it meanwhile.
template <class Change>
void Replace(Change change) {
    auto& event = HandleProgressEvent();
    std::shared_ptr<const Listeners> current = event.load();
    for (;;) {
        auto next = std::make_shared<Listeners>(*current);
        change(*next);
        if (event.compare_exchange_weak(current, std::shared_ptr<const Listeners>(std::move(next)))) return;
    }
}

}  // namespace

void FetchablesDownloadProgressHandler::RaiseEvent(Listener handleProgress) {
    if (!handleProgress) return;
    Replace([&](Listeners& listeners) { listeners.push_back(handleProgress); });
}

void FetchablesDownloadProgressHandler::RemoveEvent(const Listener& handleProgress) {
    Replace([&](Listeners& listeners) {
        auto last = std::find(listeners.rbegin(), listeners.rend(), handleProgress);
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
    });
}

void FetchablesDownloadProgressHandler::Publish(std::int64_t expectedTotalDownloadBytes,
                                                std::int64_t downloadedBytes) {
    const std::shared_ptr<const Listeners> listeners = HandleProgressEvent().load();
    for (const Listener& listener : *listeners)
        (*listener)(expectedTotalDownloadBytes, downloadedBytes);
}
