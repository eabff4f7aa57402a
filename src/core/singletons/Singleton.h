#pragma once
// Singleton<T>: the base of a plain (non-scene) class that exists once per process; T derives
// from Singleton<T> and has a public parameterless constructor.
//
//   Instance()    the single T, created on the first read. Concurrent first reads create one T.
//   HasInstance() true once Instance has created the T, until Destroy.
//   Destroy()     nothing when no T exists; otherwise calls Dispose() on it when T has one, and
//                 forgets it, so the next Instance() creates a new T.
//
// The instance is held by std::shared_ptr: a holder of an earlier Instance() keeps its object
// alive and valid after Destroy (it is not touched again). HasInstance and Destroy take no lock;
// call them from the main thread.
#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

template <class T>
class Singleton {
  public:
    Singleton() = default;

    static std::shared_ptr<T> Instance() {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Singleton<T>");
        std::shared_ptr<LazyCell> cell = instance();
        std::call_once(cell->once, [&cell] {
            cell->value = std::make_shared<T>();
            cell->created.store(true, std::memory_order_release);
        });
        return cell->value;
    }

    static bool HasInstance() { return instance()->created.load(std::memory_order_acquire); }

    static void Destroy() {
        std::shared_ptr<LazyCell>& cell = instance();
        if (!cell->created.load(std::memory_order_acquire)) return;
        if constexpr (requires(T & object) { object.Dispose(); }) cell->value->Dispose();
        cell = std::make_shared<LazyCell>();
    }

  private:
    // Runs the factory at most once, on its first read.
    struct LazyCell {
        std::once_flag once;
        std::atomic<bool> created{false};
        std::shared_ptr<T> value;
    };

    // The cell of this T, made on first use of the class; Destroy puts a fresh one in its place.
    static std::shared_ptr<LazyCell>& instance() {
        static std::shared_ptr<LazyCell> cell = std::make_shared<LazyCell>();
        return cell;
    }
};
