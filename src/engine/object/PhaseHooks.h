#pragma once
// The per-frame hooks of a behaviour (FixedUpdate, Update, LateUpdate) and which of them a
// behaviour type overrides, read from the type where the behaviour is added: the runner lists a
// behaviour only in the phases whose hook it overrides.
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum class Phase : std::uint8_t { FixedUpdate, Update, LateUpdate };

class PhaseHooks {
  public:
    static constexpr int kCount = 3;
    static constexpr std::uint8_t kAll = 0b111;

    static constexpr std::uint8_t Bit(Phase phase) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(phase));
    }

    // The phases whose hook T overrides. A hook is left out only when T's name for it is
    // Behaviour's own; one T hides (private or protected) counts as overridden.
    template <class T>
    static constexpr std::uint8_t Of() {
        if constexpr (!std::is_base_of_v<Behaviour, T>) {
            return 0;
        } else {
            using BaseHook = void (Behaviour::*)();
            std::uint8_t hooks = kAll;
            if constexpr (requires { &T::FixedUpdate; })
                if (std::is_same_v<decltype(&T::FixedUpdate), BaseHook>) hooks &= ~Bit(Phase::FixedUpdate);
            if constexpr (requires { &T::Update; })
                if (std::is_same_v<decltype(&T::Update), BaseHook>) hooks &= ~Bit(Phase::Update);
            if constexpr (requires { &T::LateUpdate; })
                if (std::is_same_v<decltype(&T::LateUpdate), BaseHook>) hooks &= ~Bit(Phase::LateUpdate);
            return hooks;
        }
    }
};

}  // namespace engine
