/*
 * Loads the templates named in the in-game resource table, registers them with a manager, builds
 * the pools and then lends and gives back one object per table entry. SweepAsync does this in a
 * fixed order: the pool set is created only after every loaded template is registered, and
 * LendAndReturnEach runs on the finished pools. The table drives both ends, giving the paths to
 * load and the kinds to lend. A kind that cannot be loaded or lent and throws ends the sweep with
 * an error line in place of the count.
 */
#include "devtools/CatalogueSweep.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/task/WhenAll.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"

using namespace engine;

namespace {

using Kind = IngameManagerDefs::LoadedObjects;
using Templates = std::vector<std::shared_ptr<ObjectTemplate>>;

// The experience pools' capacity in the sweep (the master limit is not read here).
constexpr int kSweepExpObjects = 1;

class SweepIngameManager final : public IngameManagerBase {};

class CatalogueSweeper final : public Behaviour {
  protected:
    // The task is not awaited, so SweepAsync catches and logs its own errors.
    void Start() override { SweepAsync().Forget(); }

  private:
    Task<void> SweepAsync();
    int LendAndReturnEach(SweepIngameManager& manager);
};

Task<void> CatalogueSweeper::SweepAsync() {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    auto* manager = gameObject()->GetComponent<SweepIngameManager>();
    try {
        std::vector<std::string> byPath;
        // Entries with a label arrive with their label group below; only those without one need a
        // path of their own.
        for (const auto& [kind, entry] : IngameManagerBase::IngameCommonResources())
            if (entry.label.empty())
                byPath.push_back(std::string(kIngameAssetRoot) + "/" + std::string(entry.address));
        const CancellationToken token = GetCancellationTokenOnDestroy();
        auto ui = assets->LoadAssetsAsync<ObjectTemplate>(std::string("InGameUI"),
                                                          AssetCrateReleaseLabel::Ingame, token);
        auto common = assets->LoadAssetsAsync<ObjectTemplate>(std::string("InGameCommon"),
                                                              AssetCrateReleaseLabel::Ingame, token);
        auto tutorial = assets->LoadAssetsAsync<ObjectTemplate>(std::string("InGameTutorialSkill"),
                                                                AssetCrateReleaseLabel::Ingame, token);
        auto paths =
            assets->LoadAssetsAsync<ObjectTemplate>(std::move(byPath), AssetCrateReleaseLabel::Ingame, token);
        std::vector<Task<Templates>> labelLoads;
        labelLoads.push_back(std::move(ui));
        labelLoads.push_back(std::move(common));
        labelLoads.push_back(std::move(tutorial));
        // The three label loads share one result type and can be awaited together. The path load
        // yields address and template pairs, so it is awaited separately.
        const std::vector<Templates> labelled = co_await WhenAll(std::move(labelLoads));
        const auto byAddress = co_await std::move(paths);
        // Each group is copied into a vector of the manager's own template type, which the
        // register call takes.
        for (const Templates& group : labelled)
            manager->RegisterActualLoadedObjects(
                std::vector<IngameManagerBase::LoadedTemplate>(group.begin(), group.end()));
        for (const auto& [address, loaded] : byAddress)
            manager->RegisterActualLoadedObject(loaded);
        manager->CreatePoolSet(kSweepExpObjects);
        const int swept = LendAndReturnEach(*manager);
        Debug::Log("[CatalogueSweep] " + std::to_string(swept) + " kinds lent and returned");
    } catch (const OperationCanceledException&) {
        // Cancellation is passed on, so ending the scene early is not logged as a failed sweep.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[CatalogueSweep] ") + error.what());
    }
}

// Takes one of three ways back for each kind: to the loaded object pool, to the attack skill pool,
// or destruction for an object that has no pool. Returns the number of table entries handled.
int CatalogueSweeper::LendAndReturnEach(SweepIngameManager& manager) {
    ObjectPools& pools = *manager.Pool();
    int swept = 0;
    for (const auto& [kind, entry] : IngameManagerBase::IngameCommonResources()) {
        if (pools.loadedObjectPools().IsPooled(kind)) {
            manager.ReleasePoolObject(kind, pools.GetObject(kind));
        } else {
            GameObject* lent =
                manager.LendOrInstantiate(kind, Vector3::zero, Quaternion(0, 0, 0, 0), nullptr);
            // Having the poolable component is not enough; the kind must also have a registered
            // attack pool. Otherwise the object is destroyed, so nothing lent stays in the scene.
            auto* attack = lent->GetComponent<ObjectPools::IPoolableAttackSkill>();
            if (attack && pools.IsRegisterAttackPool(kind))
                manager.ReleaseAttackSkillToPool(kind, attack);
            else
                Destroy(lent);
        }
        ++swept;
    }
    return swept;
}

}  // namespace

// The sweeper looks up its manager on its own object, so both components go on the same one. The
// asset manager is created first because the sweep fetches its instance.
void BuildCatalogueSweep(Scene&) {
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    // The in-game actors among the kinds read the scene controller's clock.
    GameObject* controller = GameObject::Create("GameManager");
    controller->AddComponent<GameManager>();
    controller->AddComponent<FirstProcessManager>();
    GameObject* sweep = GameObject::Create("IngameManager");
    sweep->AddComponent<SweepIngameManager>();
    sweep->AddComponent<CatalogueSweeper>();
}
