/*
 * Waits on an operation and words type names for cast errors; the waiting coroutine holds the
 * shared state, so the handle may go away meanwhile.
 */
#include "engine/assets/AssetHandle.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace detail {

namespace {

Task<void> AwaitState(std::shared_ptr<AssetHandleState> state, CancellationToken token) {
    co_await state->done.Wait(std::move(token));
    if (state->error) std::rethrow_exception(state->error);
}

}  // namespace

std::string DescribeType(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc; freeing null after a failure does nothing.
    std::free(demangled);
    return name;
}

}  // namespace detail

Task<void> AssetHandle::WaitAsync(CancellationToken token) const {
    // Thrown at the call, not at the await: this function is no coroutine.
    if (!state_) throw std::logic_error("WaitAsync on an invalid asset handle");
    return detail::AwaitState(state_, std::move(token));
}

}  // namespace engine
