#pragma once
// Subscription: the handle of one observer; Dispose (or destruction) removes it. It outlives
// its source safely.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto fn = std::exchange(unsubscribe_, {})) fn();
    }
    // Keeps the observer for the life of its source.
    void Release() { unsubscribe_ = {}; }

  private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
