#pragma once
// WhenAll: completes when every task has completed, or at the first failure (the others go on
// on their own; a later failure reaches the log as an unobserved exception). WhenAny: completes with the
// index of the first task to complete; its result or exception is the winner's. Given a
// CancellationTokenSource, WhenAny cancels it as soon as a winner is known, so that losers started with its
// token stop at their next wait.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/BlockPool.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"

namespace engine {

namespace detail {

// The state of one WhenAll, in pooled blocks (a battle waiting on its volleys again and again
// takes no memory from the heap once it has waited on as many).
template <class T>
struct AllState {
    using Result = std::optional<StoredResult<T>>;
    explicit AllState(std::size_t n) : remaining(n), results(n) {}
    static std::shared_ptr<AllState> Make(std::size_t n) {
        return std::allocate_shared<AllState>(BlockAllocator<AllState>(), n);
    }
    std::size_t remaining;
    std::vector<Result, BlockAllocator<Result>> results;
    bool failed = false;
    CompletionSource<void> done;
};

template <class T>
Task<void> WatchForAll(Task<T> task, std::shared_ptr<AllState<T>> state, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            state->results[index].emplace();
        } else {
            state->results[index].emplace(co_await task);
        }
    } catch (...) {
        if (state->failed) {
            ReportUnobserved(std::current_exception());
        } else {
            state->failed = true;
            state->done.TrySetException(std::current_exception());
        }
        co_return;
    }
    if (--state->remaining == 0 && !state->failed) state->done.TrySetResult();
}

template <class T>
struct AnyState {
    bool decided = false;
    CancellationTokenSource* losers = nullptr;
    CompletionSource<std::pair<std::size_t, StoredResult<T>>> done;
};

template <class T>
Task<void> WatchForAny(Task<T> task, std::shared_ptr<AnyState<T>> state, std::size_t index) {
    std::optional<StoredResult<T>> result;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            result.emplace();
        } else {
            result.emplace(co_await task);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (state->decided) {
        if (failure) ReportUnobserved(failure);
        co_return;
    }
    state->decided = true;
    // Cancel before completing: completing may resume the caller, which may free the source.
    if (state->losers) std::exchange(state->losers, nullptr)->Cancel();
    if (failure) {
        state->done.TrySetException(failure);
    } else {
        state->done.TrySetResult(std::make_pair(index, std::move(*result)));
    }
}

}  // namespace detail

// A list of void tasks in pooled blocks, for a loop that waits on a new list each round.
using TaskList = std::vector<Task<void>, detail::BlockAllocator<Task<void>>>;

template <class T, class Allocator>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(
    std::vector<Task<T>, Allocator> tasks) {
    if (tasks.empty()) {
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return std::vector<T>{};
    }
    auto state = detail::AllState<T>::Make(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchForAll(std::move(tasks[i]), state, i).Forget();
    co_await state->done.Wait();
    if constexpr (std::is_void_v<T>) {
        co_return;
    } else {
        std::vector<T> out;
        out.reserve(state->results.size());
        for (auto& r : state->results)
            out.push_back(std::move(*r));
        co_return out;
    }
}

template <class... Ts>
Task<void> WhenAll(Task<void> first, Task<Ts>... rest) requires(std::is_void_v<Ts>&&...) {
    auto state = detail::AllState<void>::Make(1 + sizeof...(rest));
    std::size_t index = 0;
    detail::WatchForAll(std::move(first), state, index++).Forget();
    (detail::WatchForAll(std::move(rest), state, index++).Forget(), ...);
    co_await state->done.Wait();
}

// Index of the winner (void tasks) or (index, result).
template <class T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, std::pair<std::size_t, T>>> WhenAny(
    std::vector<Task<T>> tasks, CancellationTokenSource* losers = nullptr) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<detail::AnyState<T>>();
    state->losers = losers;
    for (std::size_t i = 0; i < tasks.size() && !state->decided; ++i)
        detail::WatchForAny(std::move(tasks[i]), state, i).Forget();
    auto outcome = co_await state->done.Wait();
    if constexpr (std::is_void_v<T>) {
        co_return outcome.first;
    } else {
        co_return std::make_pair(outcome.first, std::move(outcome.second));
    }
}

template <class... Ts>
Task<std::size_t> WhenAny(CancellationTokenSource* losers, Task<void> first,
                          Task<Ts>... rest) requires(std::is_void_v<Ts>&&...) {
    std::vector<Task<void>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    co_return co_await WhenAny(std::move(tasks), losers);
}

}  // namespace engine
