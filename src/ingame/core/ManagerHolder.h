#pragma once
// One-step access to the manager singletons an in-game object needs, taken once when the holder
// is made (a manager missing then stays none: make a new holder to see a later one). Weak
// handles: a manager destroyed meanwhile reads as none, never as a dangling pointer.
//
// The holder copies slots keyed by ManagerId. Each in-game manager fills its own slot in its
// Awake, once it is the registered instance (ManagerHolder::Fill(this)), and declares its slot
// beside its class:
//
//   template <> struct ManagerSlot<PlayerManager> { static constexpr ManagerId id = ManagerId::PlayerManager;
//   };
//
// The managers of the libraries below the battle (master data, assets, audio) are taken from
// their Instance. Typed access (Get<M>, and the named accessors, whose type is a template
// argument) is instantiated where the manager's type is included, so this library names no
// library above it.
#include <array>

#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ManagerId.h"

template <class Manager>
struct ManagerSlot;

class MasterDataManager;
class AssetCrateManager;
namespace KorvoAudioDefinition {
class AudioManager;
}
class KorvoPhotonManager;
class GameManager;
class IngameManager;
class PlayerManager;
class SkillManager;
class TapSkillManager;
class MapManager;
class EnemyManager;
class CanvasManager;
class DropItemObjecctManager;
class BreakableObjectManager;
class TapItemManager;
class EnemyBulletManager;

template <>
struct ManagerSlot<MasterDataManager> {
    static constexpr ManagerId id = ManagerId::MasterDataManager;
};
template <>
struct ManagerSlot<AssetCrateManager> {
    static constexpr ManagerId id = ManagerId::AssetCrateManager;
};
template <>
struct ManagerSlot<KorvoAudioDefinition::AudioManager> {
    static constexpr ManagerId id = ManagerId::AudioManager;
};
template <>
struct ManagerSlot<KorvoPhotonManager> {
    static constexpr ManagerId id = ManagerId::KorvoPhotonManager;
};
template <>
struct ManagerSlot<GameManager> {
    static constexpr ManagerId id = ManagerId::GameManager;
};

class ManagerHolder {
  public:
    static constexpr int kNumManagers = static_cast<int>(ManagerId::NumManagers);

    ManagerHolder();

    // The manager of the slot when the holder was made, or nullptr (none then, or destroyed).
    template <class M>
    M* Get() const {
        return static_cast<M*>(slots_[static_cast<int>(ManagerSlot<M>::id)].Get());
    }

    template <class M = ::MasterDataManager>
    M* MasterDataManager() const {
        return Get<M>();
    }
    template <class M = ::AssetCrateManager>
    M* AssetCrateManager() const {
        return Get<M>();
    }
    template <class M = KorvoAudioDefinition::AudioManager>
    M* AudioManager() const {
        return Get<M>();
    }
    template <class M = ::KorvoPhotonManager>
    M* KorvoPhotonManager() const {
        return Get<M>();
    }
    template <class M = ::GameManager>
    M* GameManager() const {
        return Get<M>();
    }
    template <class M = ::IngameManager>
    M* IngameManager() const {
        return Get<M>();
    }
    template <class M = ::PlayerManager>
    M* PlayerManager() const {
        return Get<M>();
    }
    template <class M = ::SkillManager>
    M* SkillManager() const {
        return Get<M>();
    }
    template <class M = ::TapSkillManager>
    M* TapSkillManager() const {
        return Get<M>();
    }
    template <class M = ::MapManager>
    M* MapManager() const {
        return Get<M>();
    }
    template <class M = ::EnemyManager>
    M* EnemyManager() const {
        return Get<M>();
    }
    template <class M = ::CanvasManager>
    M* CanvasManager() const {
        return Get<M>();
    }
    template <class M = ::DropItemObjecctManager>
    M* DropItemObjecctManager() const {
        return Get<M>();
    }
    template <class M = ::BreakableObjectManager>
    M* BreakableObjectManager() const {
        return Get<M>();
    }
    template <class M = ::TapItemManager>
    M* TapItemManager() const {
        return Get<M>();
    }
    template <class M = ::EnemyBulletManager>
    M* EnemyBulletManager() const {
        return Get<M>();
    }

    // The manager of a slot as the contract I it implements, or nullptr (none, destroyed, or not an
    // I): how the libraries below a manager reach it.
    template <class I>
    I* GetAs(ManagerId id) const {
        return dynamic_cast<I*>(slots_[static_cast<int>(id)].Get());
    }

    // Puts `manager` in its slot, for the holders made from now on; a manager calls it in its
    // Awake once it is the registered instance.
    template <class M>
    static void Fill(M* manager) {
        FillSlot(ManagerSlot<M>::id, manager);
    }
    static void FillSlot(ManagerId id, engine::Component* manager);

  private:
    std::array<engine::ObjectRef<engine::Component>, kNumManagers> slots_;
};
