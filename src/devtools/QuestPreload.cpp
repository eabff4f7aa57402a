/*
 * Runs the preloading of one quest for the sample deck and logs either what was loaded or why it
 * failed. QuestPreloadManager opens the master data, collects the quest's area rows, preloads the
 * templates, works out the pool demand from the rows and checks it against what was loaded before
 * making pools and loading audio. Problems found on the way are thrown as exceptions, so a single
 * handler at the end reports them.
 */
#include "devtools/QuestPreload.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/utility/EnumExtensions.h"
#include "devtools/DevAudio.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/slot/SampleDeck.h"

using KorvoAudioDefinition::AudioManager;

namespace {

// The experience pools' capacity here (the map's limit comes with the map manager).
constexpr int kExpObjects = 32;
// The slot this device plays.
constexpr int kCurrentPlayerId = 1;

class QuestPreloadManager final : public IngameManagerBase {
  public:
    // Replaced by BuildQuestPreload after AddComponent; it must have its value before Start, as
    // RunAsync reads it from there on.
    int questId = kQuestPreloadDefaultQuest;

  protected:
    void Start() override { RunAsync().Forget(); }

  private:
    engine::Task<void> RunAsync();
    // The demand's kinds the preloading left out, by name.
    std::string MissingKinds(const PoolDemand& demand) const;
};

engine::Task<void> QuestPreloadManager::RunAsync() {
    const std::string tag = "[IngameManager] ";
    try {
        ProjectDefinition::LoadProjectConfig();
        MasterDataManager::Instance()->LoadDatabaseFile(KORVO_SAMPLE_MASTER_DATABASE,
                                                        ProjectDefinition::ProjectConfig->Password);
        AudioManager::Instance()->Initialize();
        // The quest and decks are fields of the base class, filled before the base's loading and
        // demand steps are called.
        startQuestId = questId;
        decks = SampleDeck();
        std::vector<const KorvoMasterData::MasterQuestAreaResource*> areas;
        // Copies pointers, not rows, so the list depends on the loaded master database staying in
        // place.
        for (const auto* row : MasterDataManager::Instance()->GetMasterQuestAreaResources(questId))
            areas.push_back(row);
        // A quest id without area rows stops here, before any template is loaded, and ends up in
        // the error line below.
        if (areas.empty()) throw std::runtime_error("quest " + std::to_string(questId) + " has no area rows");

        co_await PreInitializeAsync();
        const PoolDemand demand = CalcPoolDemand(areas);
        // Checked before the pools are made, so a kind without a loaded template is reported by
        // name instead of reaching InitializePools. The names bring their own leading space, hence
        // none after "out".
        if (const std::string missing = MissingKinds(demand); !missing.empty())
            throw std::runtime_error("the preloading left out" + missing);
        InitializePools(demand, kExpObjects);
        co_await InitialzeAudioAsync(areas, kCurrentPlayerId);
        // Counted for the log line alone; the audio has been loaded by the call above.
        const std::size_t sounds = PlayerSoundsOfQuest(areas, kCurrentPlayerId).size();
        engine::Debug::Log(tag + "Preloaded quest " + std::to_string(questId) + ": " +
                           std::to_string(LoadedObjectCount()) + " templates, " +
                           std::to_string(AttackPoolCount()) + " attack pools, " + std::to_string(sounds) +
                           " player sounds");
    } catch (const engine::OperationCanceledException&) {
        // Kept apart from real failures: a cancelled run is passed on without a "not preloaded"
        // line.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError(tag + "Quest " + std::to_string(questId) + " not preloaded: " + error.what());
    }
}

// Collects names as " A B", or an empty string when the demand is fully covered. Capacities are
// not looked at, and a kind found in two tables is named twice.
std::string QuestPreloadManager::MissingKinds(const PoolDemand& demand) const {
    std::string missing;
    // The list holds addresses, so the tables are walked in place without being copied.
    for (const CapacityTable* table : {&demand.tapSkills, &demand.mainSkills, &demand.subSkills,
                                       &demand.resonanceSkills, &demand.tapItems, &demand.equipmentBuffs})
        for (const auto& [kind, capacity] : *table)
            if (!IsLoaded(kind)) missing += " " + NameOf(kind);
    return missing;
}

}  // namespace

void BuildQuestPreload(engine::Scene&, const engine::ComponentRegistry& registry, int questId) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // The master data and audio managers come first, as RunAsync reaches both through Instance().
    managers->AddComponent<MasterDataManager>();
    AddDevAudio(managers, registry);
    // The in-game actors among the pooled kinds read the scene controller's clock.
    engine::GameObject* controller = engine::GameObject::Create("GameManager");
    controller->AddComponent<GameManager>();
    controller->AddComponent<FirstProcessManager>();
    engine::GameObject::Create("IngameManager")->AddComponent<QuestPreloadManager>()->questId = questId;
}
