#pragma once
// One share of a small record that counts its shares itself (an atomic `refs`, 1 for the first
// share): a pointer wide, for what waits and frames keep (a token's state, an owner's lifetime).
// `Free` releases the record when its last share goes. Shares may go on any thread.
#include <atomic>
#include <utility>

namespace engine::detail {

template <class T, void (*Free)(T*) noexcept>
class SharedRef {
  public:
    SharedRef() = default;
    // Adopts the first share of a new record.
    explicit SharedRef(T* adopted) noexcept : record_(adopted) {}
    SharedRef(const SharedRef& other) noexcept : record_(other.record_) {
        if (record_) record_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    SharedRef(SharedRef&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    SharedRef& operator=(SharedRef other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~SharedRef() {
        if (record_ && record_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(record_);
    }
    // Hands the share to the caller, who adopts it back with the constructor.
    T* Release() noexcept { return std::exchange(record_, nullptr); }
    T* get() const noexcept { return record_; }
    T* operator->() const noexcept { return record_; }
    explicit operator bool() const noexcept { return record_ != nullptr; }

  private:
    T* record_ = nullptr;
};

}  // namespace engine::detail
