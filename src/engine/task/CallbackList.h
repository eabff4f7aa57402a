#pragma once
// CallbackList<Args...>: an ordered list of callbacks, called in the order they were added.
// Observers add their own callback and remove it by the id Add returned (in constant time, so a
// list of many observers loses one cheaply); reading the list gives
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
#include <iterator>
#include <list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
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

    // Removes the callback with this id (the first one added, should an assignment have given
    // the id twice); false when the list does not hold it. Constant time.
    bool Remove(HandlerId id) {
        if (!state_) return false;
        auto found = state_->byId.find(id);
        if (found == state_->byId.end()) return false;
        const NodeIt node = found->second.first;
        if (node->sameIdNext == state_->nodes.end())
            state_->RecycleId(found);
        else
            found->second.first = node->sameIdNext;
        Drop(node);
        return true;
    }

    // The current entries.
    HandlerList Handlers() const {
        HandlerList list;
        if (!state_) return list;
        for (const Node& node : state_->nodes)
            if (!node.removed) list.emplace_back(node.id, node.handler);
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
        state_->byId.clear();
        for (NodeIt node = state_->nodes.begin(); node != state_->nodes.end();) {
            const NodeIt next = std::next(node);
            if (!node->removed) Drop(node);
            node = next;
        }
    }

    std::size_t Count() const { return state_ ? state_->live : 0; }
    bool HasHandlers() const { return Count() > 0; }
    explicit operator bool() const { return HasHandlers(); }

    // Calls every callback; each exception is logged and the rest still run.
    void Invoke(const Args&... args) const { Run<false>(args...); }
    // Calls the callbacks until one throws; its exception reaches the caller.
    void InvokeOrThrow(const Args&... args) const { Run<true>(args...); }

  private:
    struct Node;
    using NodeIt = typename std::list<Node>::iterator;
    struct Node {
        HandlerId id;
        Handler handler;
        bool removed = false;
        // The next live node with the same id (the list's end when none).
        NodeIt sameIdNext;
    };
    // The first and last live node of one id.
    struct SameId {
        NodeIt first;
        NodeIt last;
    };
    using IdMap = std::unordered_map<HandlerId, SameId>;
    struct State {
        std::list<Node> nodes;
        IdMap byId;
        // Nodes removed during a notification, erased when the last walk ends.
        std::vector<NodeIt> dropped;
        // Removed nodes and id entries kept for the next additions, so that observers that come
        // and go (pooled objects) take no memory once the list has held as many.
        std::list<Node> spareNodes;
        std::vector<typename IdMap::node_type> spareIds;
        std::size_t live = 0;
        int running = 0;

        // Takes the node out of the list; its callback goes at once.
        void Recycle(NodeIt node) {
            node->handler = nullptr;
            spareNodes.splice(spareNodes.end(), nodes, node);
        }
        void RecycleId(typename IdMap::iterator entry) {
            typename IdMap::node_type handle = byId.extract(entry);
            try {
                spareIds.push_back(std::move(handle));
            } catch (...) {
                // Without room to keep it the entry is simply freed.
            }
        }
    };

    static HandlerId NextId() {
        static std::atomic<HandlerId> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    void Append(HandlerId id, Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        State& state = *state_;
        NodeIt node;
        if (state.spareNodes.empty()) {
            node =
                state.nodes.insert(state.nodes.end(), Node{id, std::move(handler), false, state.nodes.end()});
        } else {
            node = state.spareNodes.begin();
            state.nodes.splice(state.nodes.end(), state.spareNodes, node);
            *node = Node{id, std::move(handler), false, state.nodes.end()};
        }
        typename IdMap::iterator same;
        bool added;
        if (state.spareIds.empty()) {
            std::tie(same, added) = state.byId.try_emplace(id, SameId{node, node});
        } else {
            typename IdMap::node_type entry = std::move(state.spareIds.back());
            state.spareIds.pop_back();
            entry.key() = id;
            entry.mapped() = SameId{node, node};
            auto inserted = state.byId.insert(std::move(entry));
            same = inserted.position;
            added = inserted.inserted;
            if (!added) state.spareIds.push_back(std::move(inserted.node));
        }
        if (!added) {
            same->second.last->sameIdNext = node;
            same->second.last = node;
        }
        ++state.live;
    }

    // Removes the node now, or marks it while a notification walks the nodes.
    void Drop(NodeIt node) {
        --state_->live;
        if (state_->running > 0) {
            node->removed = true;
            state_->dropped.push_back(node);
        } else {
            state_->Recycle(node);
        }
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
                if (--state.running > 0) return;
                for (NodeIt node : state.dropped)
                    state.Recycle(node);
                state.dropped.clear();
            }
        } walk(*state);
        // Nodes added meanwhile come after `last`; removed ones stay in place until the walk ends.
        const NodeIt last = std::prev(state->nodes.end());
        for (NodeIt node = state->nodes.begin();; ++node) {
            if (!node->removed) {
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
            if (node == last) break;
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
