#pragma once
// The process-wide hub through which the asset download reports its byte progress to whatever
// screen shows it. Subscribing and unsubscribing replace the listener list as a whole (atomically,
// from any thread); Publish calls the listeners of that moment on the calling thread, in
// subscription order. An exception a listener throws leaves Publish and the remaining listeners
// are not called.
#include <cstdint>
#include <functional>
#include <memory>

class FetchablesDownloadProgressHandler {
  public:
    using HandleProgress =
        std::function<void(std::int64_t expectedTotalDownloadBytes, std::int64_t downloadedBytes)>;
    // A subscribed listener is known by this pointer; the same one subscribed twice is called twice.
    using Listener = std::shared_ptr<const HandleProgress>;

    static void RaiseEvent(Listener handleProgress);
    // Unsubscribes the last subscription of that listener; nothing when it is not subscribed.
    static void RemoveEvent(const Listener& handleProgress);
    static void Publish(std::int64_t expectedTotalDownloadBytes, std::int64_t downloadedBytes);
};
