#pragma once
// HandlerSlot<Args...>: an ordered list of callbacks that a notification calls in the order they
// were added. Observers add their own callback and remove it by the id Add returned; reading the
// slot gives the list, assigning a list replaces every callback at once. A notification calls the
// list as it stood when the notification began: a callback added or removed meanwhile takes
// effect from the next notification. Calls are synchronous, on the caller's thread; an exception
// thrown by a callback stops the notification and reaches its caller. No locking.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class HandlerSlot {
  public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    // One callback of the list with the id that removes it. Ids are unique in the process, so a
    // list read from one slot can be assigned to another without clashing.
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

    HandlerSlot() = default;
    explicit HandlerSlot(HandlerList list) { Assign(std::move(list)); }

    // Appends a callback; the id removes it again. An empty callback is not added (id 0).
    HandlerId Add(Handler handler) {
        if (!handler) return 0;
        auto next = std::make_shared<HandlerList>(*list_);
        next->emplace_back(NextId(), std::move(handler));
        HandlerId id = next->back().id;
        list_ = std::move(next);
        return id;
    }

    // Removes the callback with this id; false when the slot does not hold it.
    bool Remove(HandlerId id) {
        auto next = std::make_shared<HandlerList>(*list_);
        if (std::erase_if(*next, [id](const Entry& e) { return e.id == id; }) == 0) return false;
        list_ = std::move(next);
        return true;
    }

    // The current list (a copy: later changes to the slot do not reach it).
    HandlerList Handlers() const { return *list_; }

    // Replaces the whole list. Empty callbacks in it are dropped.
    void Assign(HandlerList list) {
        std::erase_if(list, [](const Entry& e) { return !e.handler; });
        list_ = std::make_shared<const HandlerList>(std::move(list));
    }
    HandlerSlot& operator=(HandlerList list) {
        Assign(std::move(list));
        return *this;
    }

    void Clear() { list_ = Empty(); }

    bool HasHandlers() const { return !list_->empty(); }
    explicit operator bool() const { return HasHandlers(); }
    std::size_t Count() const { return list_->size(); }

    // Calls every callback of the list as it is now, in order.
    void Invoke(const Args&... args) const {
        std::shared_ptr<const HandlerList> snapshot = list_;
        for (const Entry& entry : *snapshot)
            entry.handler(args...);
    }

  private:
    static HandlerId NextId() {
        static std::atomic<HandlerId> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    static std::shared_ptr<const HandlerList> Empty() {
        static const auto empty = std::make_shared<const HandlerList>();
        return empty;
    }

    std::shared_ptr<const HandlerList> list_ = Empty();
};
