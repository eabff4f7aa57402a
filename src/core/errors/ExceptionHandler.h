#pragma once
// ExceptionHandler<TException>: a static hub that carries published exceptions to its
// subscribers. One independent hub exists per TException; the game uses
// ExceptionHandler<KorvoCriticalException>, so detectors (back-end client, asset download, game
// clock) only publish and never know who presents the error.
//
//   RaiseEvent(handler)  subscribes handler (the name is historical: it raises nothing).
//   RemoveEvent(handler) unsubscribes the last subscription equal to handler. Handlers compare by
//                        target object and method, so a handler built again on the same object
//                        and method removes the one added earlier.
//   Publish(ex)          calls the subscribers as they stand when Publish starts, in subscription
//                        order, on the caller's thread; nothing when there are none. It adds no
//                        error of its own; an exception thrown by a subscriber reaches the caller.
//
// Subscribing and unsubscribing swap the whole subscriber list atomically (read, combine,
// compare-and-swap, retry), so they are safe from any thread.
//
// Subscribers receive the exception as a shared pointer to its full (derived) type, so they may
// keep it beyond the call and test its class.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class TException>
class ExceptionHandler {
  public:
    using ExceptionPtr = std::shared_ptr<const TException>;

    // A subscriber: a free function, or a member function bound to its object. Equal when both
    // name the same function on the same object.
    class HandleException {
      public:
        using Function = void (*)(const ExceptionPtr& ex);

        explicit HandleException(Function function) : function_(function) {}

        // Binds a member function `void Target::Method(const ExceptionPtr& ex)` to `target`, which
        // must outlive its subscription.
        template <auto Method, class Target>
        static HandleException Bind(Target& target) {
            HandleException handler(nullptr);
            handler.target_ = &target;
            handler.method_ = &MethodKey<Method>::key;
            handler.thunk_ = [](void* object, const ExceptionPtr& ex) {
                (static_cast<Target*>(object)->*Method)(ex);
            };
            return handler;
        }

        void operator()(const ExceptionPtr& ex) const {
            if (thunk_ != nullptr)
                thunk_(target_, ex);
            else if (function_ != nullptr)
                function_(ex);
        }

        friend bool operator==(const HandleException& a, const HandleException& b) {
            return a.function_ == b.function_ && a.target_ == b.target_ && a.method_ == b.method_;
        }

      private:
        // One distinct address per bound method.
        template <auto Method>
        struct MethodKey {
            static inline const char key = 0;
        };

        Function function_ = nullptr;
        void* target_ = nullptr;
        const void* method_ = nullptr;
        void (*thunk_)(void* object, const ExceptionPtr& ex) = nullptr;
    };

    static void RaiseEvent(const HandleException& handler) {
        Update([&handler](const List& current) {
            auto next = std::make_shared<List>(current);
            next->push_back(handler);
            return next;
        });
    }

    static void RemoveEvent(const HandleException& handler) {
        Update([&handler](const List& current) -> std::shared_ptr<List> {
            for (auto it = current.rbegin(); it != current.rend(); ++it) {
                if (*it == handler) {
                    auto next = std::make_shared<List>(current);
                    next->erase(next->begin() + (current.rend() - it - 1));
                    return next;
                }
            }
            return nullptr;  // not subscribed: no change
        });
    }

    static void Publish(const ExceptionPtr& ex) {
        std::shared_ptr<const List> subscribers = Event().load();
        for (const HandleException& handler : *subscribers)
            handler(ex);
    }

    // Publishes a copy of ex that keeps its derived type.
    template <class E>
    requires std::derived_from<E, TException>
    static void Publish(const E& ex) { Publish(ExceptionPtr(std::make_shared<const E>(ex))); }

    // The current subscribers, in subscription order.
    static std::vector<HandleException> HandleExceptionEvent() { return *Event().load(); }

  private:
    using List = std::vector<HandleException>;

    static std::atomic<std::shared_ptr<const List>>& Event() {
        static std::atomic<std::shared_ptr<const List>> event{std::make_shared<const List>()};
        return event;
    }

    // Replaces the list with combine(current) until no other thread changed it meanwhile; a null
    // result leaves the list as it is.
    template <class Combine>
    static void Update(Combine combine) {
        std::atomic<std::shared_ptr<const List>>& event = Event();
        std::shared_ptr<const List> current = event.load();
        for (;;) {
            std::shared_ptr<const List> next = combine(*current);
            if (next == nullptr) return;
            if (event.compare_exchange_weak(current, next)) return;
        }
    }
};
