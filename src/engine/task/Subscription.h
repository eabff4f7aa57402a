#pragma once
// Subscription: the handle of one observer; Dispose (or destruction) removes it. It outlives
// its source safely. A source kept by a shared state may hand over that state (weakly) and a
// plain function that removes the observer's ids from it: such a handle takes no memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Subscription {
  public:
    // Removes the observer of the two ids from the live source state.
    using Remover = void (*)(void* source, std::uint64_t first, std::uint64_t second);

    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(std::weak_ptr<void> source, Remover remover, std::uint64_t first, std::uint64_t second)
        : source_(std::move(source)), remover_(remover), first_(first), second_(second) {}
    Subscription(Subscription&& other) noexcept { TakeFrom(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            TakeFrom(other);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto fn = std::exchange(unsubscribe_, {})) fn();
        if (Remover remover = std::exchange(remover_, nullptr))
            if (std::shared_ptr<void> source = std::exchange(source_, {}).lock())
                remover(source.get(), first_, second_);
    }
    // Keeps the observer for the life of its source.
    void Release() {
        unsubscribe_ = {};
        source_.reset();
        remover_ = nullptr;
    }

  private:
    void TakeFrom(Subscription& other) noexcept {
        unsubscribe_ = std::exchange(other.unsubscribe_, {});
        source_ = std::exchange(other.source_, {});
        remover_ = std::exchange(other.remover_, nullptr);
        first_ = other.first_;
        second_ = other.second_;
    }

    std::function<void()> unsubscribe_;
    std::weak_ptr<void> source_;
    Remover remover_ = nullptr;
    std::uint64_t first_ = 0;
    std::uint64_t second_ = 0;
};

}  // namespace engine
