#pragma once
// ValidValue<VALUE>: an optional value that keeps the stored value whatever its flag says.
// Value() returns the stored value also when IsValid() is false (a default-made value after
// creation without one or after Clear, or the value given with a false flag). It has an identity
// and no equality: holders share one object (std::shared_ptr) instead of copying it.
// Main thread only.
#include <utility>

template <class VALUE>
class ValidValue {
  public:
    ValidValue() : isValid_(false), value_() {}
    explicit ValidValue(VALUE value) : isValid_(true), value_(std::move(value)) {}
    ValidValue(bool isValid, VALUE value) : isValid_(isValid), value_(std::move(value)) {}
    ValidValue(const ValidValue&) = delete;
    ValidValue& operator=(const ValidValue&) = delete;

    bool IsValid() const { return isValid_; }
    bool IsInvalid() const { return !isValid_; }
    const VALUE& Value() const { return value_; }

    void SetValue(VALUE value) {
        value_ = std::move(value);
        isValid_ = true;
    }
    void Clear() {
        value_ = VALUE();
        isValid_ = false;
    }

    explicit operator bool() const { return isValid_; }

  private:
    bool isValid_;
    VALUE value_;
};
