#pragma once
// ReactiveProperty<T>: a value that publishes every assignment (also of an equal value) to its
// subscribers. Subscribe hears later assignments only; SubscribeWithCurrent hears the current
// value first. Dispose ends every subscription. Main thread only.
#include <utility>

#include "engine/task/Subject.h"

namespace engine {

template <class T>
class ReactiveProperty {
  public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        // A copy: an observer that assigns again must not change what the others hear.
        const T published = value_;
        subject_.OnNext(published);
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    operator const T&() const { return value_; }

    [[nodiscard]] Subscription Subscribe(typename Subject<T>::Observer onNext) {
        return subject_.Subscribe(std::move(onNext));
    }
    [[nodiscard]] Subscription SubscribeWithCurrent(typename Subject<T>::Observer onNext) {
        onNext(value_);
        return subject_.Subscribe(std::move(onNext));
    }
    // The next assigned value.
    Task<T> WaitAsync(CancellationToken token = {}) { return subject_.WaitNextAsync(std::move(token)); }

    void Dispose() { subject_.Dispose(); }

  private:
    T value_{};
    Subject<T> subject_;
};

}  // namespace engine
