#pragma once
// Per-type execution order of behaviour callbacks: in every callback phase (Start, FixedUpdate,
// Update, LateUpdate, the deferred Awake/OnEnable of a scene build, application pause) behaviours
// of a lower order run first; equal orders keep creation order. The order of a behaviour is that
// of its concrete type (a base's order is not inherited); types never set have order 0.
#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace engine {

class ExecutionOrder {
  public:
    template <class T>
    static void Set(int order) {
        Set(std::type_index(typeid(T)), order);
    }
    template <class T>
    static int Get() {
        return Get(std::type_index(typeid(T)));
    }

    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
    // Back to all zero (tests).
    static void Clear();
    // Changes at every Set/Clear; the phase lists re-sort when it moves.
    static std::uint64_t version();
};

}  // namespace engine
