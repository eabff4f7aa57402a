#pragma once
// CallbackList<Args...>: an ordered list of callbacks, called in the order they were added.
// Observers add their own callback and remove it by the id Add returned; reading the list gives
// its entries, assigning a list of entries replaces every callback at once (ids are unique in the
// process, so entries read from one list keep their ids in another).
//
// During a notification: a callback added meanwhile is first called by the next notification;
// one removed (or dropped by Clear or an assignment) meanwhile is not called any more, so an
// observer may remove its callback as it goes away. A callback may free the list itself.
//
// Exceptions: Invoke calls every callback; an exception thrown by one is logged as an exception
// entry and the others still run (frame hooks, render hooks, observers). InvokeOrThrow is for
// notifications whose caller must see the failure: the first exception stops the notification
// and reaches the caller. Calls are synchronous, on the caller's thread; no locking.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

using CallbackId = std::uint64_t;

template <class... Args>
class CallbackList {
  public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = CallbackId;

    // One callback of the list with the id that removes it.
    struct Entry {
        HandlerId id;
        Handler handler;

        template <class F>
        requires(std::constructible_from<Handler, F> && !std::same_as<std::remove_cvref_t<F>, Entry>)
            Entry(F&& callback)
            : id(NextId()), handler(std::forward<F>(callback)) {}
        Entry(HandlerId entryId, Handler callback) : id(entryId), handler(std::move(callback)) {}
    };
    using HandlerList = std::vector<Entry>;

    CallbackList() = default;
    explicit CallbackList(HandlerList list) { Assign(std::move(list)); }
    // A copy holds the same callbacks (with their ids) and goes its own way from there.
    CallbackList(const CallbackList& other) { Assign(other.Handlers()); }
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) Assign(other.Handlers());
        return *this;
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    // Appends a callback; the id removes it again. An empty callback is not added (id 0).
    HandlerId Add(Handler handler) {
        if (!handler) return 0;
        const HandlerId id = NextId();
        Append(id, std::move(handler));
        return id;
    }

    // Removes the callback with this id; false when the list does not hold it.
    bool Remove(HandlerId id) {
        if (!state_) return false;
        for (std::size_t i = 0; i < state_->nodes.size(); ++i) {
            Node& node = *state_->nodes[i];
            if (node.id != id || node.removed) continue;
            Drop(i);
            return true;
        }
        return false;
    }

    // The current entries.
    HandlerList Handlers() const {
        HandlerList list;
        if (!state_) return list;
        for (const auto& node : state_->nodes)
            if (!node->removed) list.emplace_back(node->id, node->handler);
        return list;
    }

    // Replaces the whole list. Empty callbacks in it are dropped.
    void Assign(HandlerList list) {
        Clear();
        for (Entry& entry : list)
            if (entry.handler) Append(entry.id, std::move(entry.handler));
    }
    CallbackList& operator=(HandlerList list) {
        Assign(std::move(list));
        return *this;
    }

    void Clear() {
        if (!state_) return;
        for (std::size_t i = state_->nodes.size(); i-- > 0;)
            if (!state_->nodes[i]->removed) Drop(i);
    }

    std::size_t Count() const { return state_ ? state_->live : 0; }
    bool HasHandlers() const { return Count() > 0; }
    explicit operator bool() const { return HasHandlers(); }

    // Calls every callback; each exception is logged and the rest still run.
    void Invoke(const Args&... args) const { Run<false>(args...); }
    // Calls the callbacks until one throws; its exception reaches the caller.
    void InvokeOrThrow(const Args&... args) const { Run<true>(args...); }

  private:
    struct Node {
        HandlerId id;
        Handler handler;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Node>> nodes;
        std::size_t live = 0;
        int running = 0;
    };

    static HandlerId NextId() {
        static std::atomic<HandlerId> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    void Append(HandlerId id, Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        state_->nodes.push_back(std::make_unique<Node>(Node{id, std::move(handler)}));
        ++state_->live;
    }

    // Removes node i now, or marks it while a notification walks the nodes.
    void Drop(std::size_t i) {
        --state_->live;
        if (state_->running > 0)
            state_->nodes[i]->removed = true;
        else
            state_->nodes.erase(state_->nodes.begin() + static_cast<std::ptrdiff_t>(i));
    }

    template <bool Rethrow>
    void Run(const Args&... args) const {
        if (!state_ || state_->live == 0) return;
        // A callback may free this list: the state stays until the walk is over.
        std::shared_ptr<State> state = state_;
        struct Walk {
            State& state;
            explicit Walk(State& s) : state(s) { ++state.running; }
            ~Walk() {
                if (--state.running == 0)
                    std::erase_if(state.nodes,
                                  [](const std::unique_ptr<Node>& node) { return node->removed; });
            }
        } walk(*state);
        const std::size_t count = state->nodes.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = state->nodes[i].get();
            if (node->removed) continue;
            if constexpr (Rethrow) {
                node->handler(args...);
            } else {
                try {
                    node->handler(args...);
                } catch (...) {
                    Debug::LogException(std::current_exception());
                }
            }
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
