#pragma once
// The base of the battle's IngameManager: what the libraries below the quest use of it. The
// catalogue is static: it exists without an instance. An instance holds the quest's loaded
// templates and its pool set, and lends the battle's objects: attack kinds from their pools,
// every other kind newly made from its template. Main thread only.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameBridgeManager.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace engine {
class ObjectTemplate;
struct Sprite;
class Transform;
}  // namespace engine
class LoadedObjectPairs;  // ingame/catalogue/LoadedObjectPairs.h

class IngameManagerBase : public SingletonScenode<IngameManagerBase> {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;
    using LoadedTemplate = std::shared_ptr<const engine::ObjectTemplate>;
    // Kind -> capacity, in order of first entry; each kind once.
    using CapacityTable = std::vector<std::pair<LoadedObjects, int>>;
    // The attack-object demand of a quest, registered by InitializePools in this order.
    struct PoolDemand {
        CapacityTable tapSkills;
        CapacityTable mainSkills;
        CapacityTable subSkills;
        CapacityTable resonanceSkills;  // kinds with a pool already keep their capacity
        CapacityTable tapItems;
        CapacityTable equipmentBuffs;
    };

    // The catalogue: kind -> (address, component type, label); 700 entries.
    static const IngameCommonResourceTable& IngameCommonResources();
    // Asset name -> kind, built from the catalogue on the first read (names compared exactly).
    static const std::unordered_map<std::string, LoadedObjects>& LoadedObjectsByAssetName();

    ~IngameManagerBase() override;

    // --- The quest, as the in-game start sets it
    // The four party slots.
    std::vector<InitialPlayerParamNetworkObject> decks;
    // 10001 is the first tutorial quest.
    int startQuestId = 0;
    // The developer start settings; none in every ordinary start.
    std::shared_ptr<const GameManager::IngameDebugSetting> DebugSetting;
    // Player number -> pre-set skills of a damage-ranking battle; none when there are none.
    std::shared_ptr<const std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>
        PlayerDamageRankingSkillDictionary;

    // --- Templates, pools and lending
    // The quest's pool set; null until InitializePools.
    ObjectPools* Pool() const { return pool_.get(); }
    // Creates the pool set (the experience pools keep maxInGameMapExpObjects) and registers the
    // attack pools of the demand, then the two burst pools (4 PlayerBurstAttack, 15
    // PlayerBurstAttackIndirect). Runs once per quest.
    void InitializePools(const PoolDemand& demand, int maxInGameMapExpObjects);
    // The first step of InitializePools alone: the pool set with its loaded-object pools and no
    // attack pool (the developer sweep over the stand-in templates, which carry no attack object).
    void CreatePoolSet(int maxInGameMapExpObjects);

    // An attack object lent from its pool when the kind has one, else a new object of the
    // loaded template at that world placement under parent (null: the scene root). Before
    // InitializePools it throws InvalidOperationException; a kind without a loaded template
    // throws KeyNotFoundException naming it.
    engine::GameObject* LendOrInstantiate(LoadedObjects kind, engine::Vector3 position,
                                          engine::Quaternion quaternion, engine::Transform* parent);
    // The T component of the lent or made object, or null (the object is made all the same).
    template <class T>
    T* LendOrInstantiate(LoadedObjects kind, engine::Vector3 position, engine::Quaternion quaternion,
                         engine::Transform* parent) {
        return ComponentOf<T>(LendOrInstantiate(kind, position, quaternion, parent));
    }
    // Always a new object of the loaded template; works before InitializePools.
    engine::GameObject* InstantiateLoadedObject(LoadedObjects kind, engine::Vector3 position,
                                                engine::Quaternion quaternion, engine::Transform* parent);
    template <class T>
    T* InstantiateLoadedObject(LoadedObjects kind, engine::Vector3 position, engine::Quaternion quaternion,
                               engine::Transform* parent) {
        return ComponentOf<T>(InstantiateLoadedObject(kind, position, quaternion, parent));
    }
    // A null object is ignored; without a pool set the object is destroyed.
    void ReleasePoolObject(LoadedObjects loaded, engine::GameObject* obj);
    // Back to the kind's attack pool (ignored when already returned); an object of a kind without
    // a pool is destroyed, with one warning per kind; without a pool set it is destroyed.
    void ReleaseAttackSkillToPool(LoadedObjects loaded, ObjectPools::IPoolableAttackSkill* attack);

    // Files each template under its kind by asset name; a name the catalogue does not know is
    // skipped, a kind registered twice throws ArgumentException naming it.
    void RegisterActualLoadedObjects(std::span<const LoadedTemplate> targets);
    void RegisterActualLoadedObject(const LoadedTemplate& target);
    // The loaded template of a kind, or null.
    LoadedTemplate LoadedObject(LoadedObjects kind) const;

    // The sprite of a digit (0-9) or suffix (10-12 for K, M, B) of a number type
    // (DamageNumberSprites::DamageNumberType; any other: the plain sprites); null without a sheet.
    std::shared_ptr<const engine::Sprite> GetDamageNumberSprite(int number, int type) const;

  protected:
    IngameManagerBase();

    // --- The skill lookups of the demand calculations (static data only)
    // The objects of a tap skill's process class (Player.tapSkillTypesByKind): its attackTable row
    // itself, the same array on every call; with onlyAttack a new array of the row's pairs whose
    // kind's component type is an AttackSkillObject, in row order. Null for a kind without a
    // process class or a class without a row.
    LoadedObjectPairs GetLoadedObjectsByTapSkillKind(SkillDefs::Kind skillKind, bool onlyAttack) const;
    // The same through ItemSkillProcesser's process table when isItemSkill, else
    // PlayerSkillProcesser's.
    LoadedObjectPairs GetLoadedObjects(SkillDefs::Kind skillKind, bool onlyAttack, bool isItemSkill) const;

    template <class T>
    static T* ComponentOf(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The digit sprite sheet, set by the HUD set-up.
    engine::ObjectRef<DamageNumberSprites> loadedDamageNumberSprites;

  private:
    std::unordered_map<LoadedObjects, LoadedTemplate> loadedObjects;
    std::unique_ptr<ObjectPools> pool_;
};
