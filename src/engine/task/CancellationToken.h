#pragma once
// Cancellation: a source cancels, tokens observe. Cancel() only records the request and
// notifies registrations; a waiting coroutine is resumed later by the scheduler, never inside
// Cancel(). Main thread only.
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/task/IntrusiveList.h"
#include "engine/task/SharedRef.h"

namespace engine {

// Thrown out of an await whose token was cancelled.
// Not a std::runtime_error, so that handlers of ordinary failures do not swallow it.
class OperationCanceledException : public std::exception {
  public:
    const char* what() const noexcept override { return "the operation was canceled"; }
};

struct CancelState;

namespace detail {
// The count of the tokens and sources that share a cancellation state (the state derives from it).
struct CancelShare {
    std::atomic<int> refs{1};
};
void FreeCancelState(CancelShare* state) noexcept;

// One share of a cancellation state: a pointer wide, so that a token costs a wait 8 bytes.
using CancelRef = SharedRef<CancelShare, FreeCancelState>;
}  // namespace detail

// A registration on a token; OnCanceled runs inside Cancel() and must not resume coroutines. An
// exception it throws is logged as an exception entry and the other registrations still run.
class CancelHook : public ListHook {
  public:
    virtual ~CancelHook() = default;
    virtual void OnCanceled() = 0;
};

class CancellationToken {
  public:
    CancellationToken() = default;  // the none token: never cancelled
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const;

    // Links `hook` to this token; if the token is already cancelled, OnCanceled runs at once.
    // The hook unlinks itself when destroyed.
    void Register(CancelHook& hook) const;

    bool operator==(const CancellationToken& other) const { return state_.get() == other.state_.get(); }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(detail::CancelRef state) : state_(std::move(state)) {}
    detail::CancelRef state_;
};

// A callback registration that is undone when the object goes away.
class CancellationRegistration : public CancelHook {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(const CancellationToken& token, std::function<void()> callback);
    void OnCanceled() override;

  private:
    std::function<void()> callback_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;

    // A source that is cancelled when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(std::span<const CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    void Cancel();

  private:
    struct Link;
    void FreeLinks() noexcept;
    // The state and the links to the parents live in recycled blocks (BlockPool.h): a source
    // made for each use of a pooled object takes nothing from the heap once warm.
    detail::CancelRef state_;
    Link* links_ = nullptr;
};

}  // namespace engine
