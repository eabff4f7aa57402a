#pragma once
// The handle of one operation of the asset system (a load, a location query, a scene load or
// unload). Copies share one operation. Its status is None while it runs, then Succeeded or Failed
// for good; the result is readable through a typed view of the result type the operation was
// started for. AssetSystem::Release gives the system's references back; what a caller already
// holds of the result stays valid. Main thread only.
#include <any>
#include <exception>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"

namespace engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

// A handle viewed as a result type other than the one its operation was started for.
class InvalidAssetCastError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

template <class R>
class TypedAssetHandle;

namespace detail {

struct AssetRecord;

struct AssetHandleState {
    explicit AssetHandleState(const std::type_info& type) : resultType(&type) {}
    const std::type_info* resultType;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::any result;
    std::exception_ptr error;
    CompletionSource<void> done;
    // The loaded assets this operation holds until it is released.
    std::vector<std::shared_ptr<AssetRecord>> records;
    bool released = false;
};

std::string DescribeType(const std::type_info& type);

}  // namespace detail

class AssetHandle {
  public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetHandleState> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }
    std::exception_ptr OperationException() const { return state_ ? state_->error : nullptr; }
    // The result type the operation was started for (void for an invalid handle).
    const std::type_info& ResultType() const { return state_ ? *state_->resultType : typeid(void); }

    // Completes when the operation has; throws its failure. The token cancels this wait only.
    Task<void> WaitAsync(CancellationToken token = {}) const;

    // Throws InvalidAssetCastError when the operation was started for another result type.
    template <class R>
    TypedAssetHandle<R> Convert() const;

    const std::shared_ptr<detail::AssetHandleState>& state() const { return state_; }
    friend bool operator==(const AssetHandle&, const AssetHandle&) = default;

  private:
    std::shared_ptr<detail::AssetHandleState> state_;
};

template <class R>
class TypedAssetHandle {
  public:
    TypedAssetHandle() = default;

    bool IsValid() const { return handle_.IsValid(); }
    AsyncOperationStatus Status() const { return handle_.Status(); }
    bool IsDone() const { return handle_.IsDone(); }
    // The untyped view of the same operation.
    const AssetHandle& Untyped() const { return handle_; }

    // The result once the operation has succeeded; an empty R before and after a failure.
    R Result() const {
        const auto& state = handle_.state();
        if (!state || !state->result.has_value()) return R{};
        return std::any_cast<R>(state->result);
    }

    // Awaits the operation and gives its result; throws its failure.
    Task<R> WaitAsync(CancellationToken token = {}) const { return Await(handle_, std::move(token)); }

  private:
    friend class AssetHandle;
    explicit TypedAssetHandle(AssetHandle handle) : handle_(std::move(handle)) {}
    static Task<R> Await(AssetHandle handle, CancellationToken token) {
        co_await handle.WaitAsync(std::move(token));
        co_return TypedAssetHandle(handle).Result();
    }
    AssetHandle handle_;
};

template <class R>
TypedAssetHandle<R> AssetHandle::Convert() const {
    if (state_ && *state_->resultType != typeid(R))
        throw InvalidAssetCastError("An asset handle started for " +
                                    detail::DescribeType(*state_->resultType) + " cannot be viewed as " +
                                    detail::DescribeType(typeid(R)));
    return TypedAssetHandle<R>(*this);
}

}  // namespace engine
