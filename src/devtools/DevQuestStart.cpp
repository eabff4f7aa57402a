/*
 * Starts a solo quest directly in the in-game scene. StartDevQuest() loads the master data and
 * places a starter component; a frame later its coroutine fills the room gateway with status and
 * deck, then changes scene. The room must be complete before that change.
 */
#include "devtools/DevQuestStart.h"

#include <exception>
#include <string>
#include <vector>

#include "devtools/DevCoreStart.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/quest/IngameManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"
#include "startup/flow/SceneLoader.h"

namespace {

constexpr int kPartners = 3;

// Writes the room status and the deck once the gateway has started (its start resets its data),
// then changes to the in-game scene.
class DevQuestStarter final : public engine::Behaviour {
  public:
    // The options are kept as a copy, because the coroutine reads them after StartDevQuest() has
    // returned.
    explicit DevQuestStarter(DevQuestStartOptions options) : options_(options) {}

  protected:
    void Start() override { RunAsync().Forget(); }

  private:
    engine::Task<void> RunAsync();
    void WriteRoom(KorvoPhotonManager& photon) const;

    DevQuestStartOptions options_;
};

void DevQuestStarter::WriteRoom(KorvoPhotonManager& photon) const {
    // Enemies travel as a number, 1 for on and 0 for off; the two ones after the quest id are area
    // and wave.
    photon.UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                KorvoPhotonManager::QuestKind::Solo, KorvoPhotonManager::SoloQuestActorCount,
                                kPartners, options_.enableEnemy ? 1 : 0, options_.questId, 1, 1,
                                options_.seed);
    std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Player ids count from 1 while the deck counts from 0: entry 0 becomes player 1, entry 2
        // becomes player 3.
        deck[i].PlayerId = static_cast<int>(i) + 1;
        photon.GetHostPlayerDeck().SetParams(deck[i]);
    }
}

engine::Task<void> DevQuestStarter::RunAsync() {
    // Gives the gateway its first frame; data written before its start would be reset by it.
    co_await engine::NextFrame();
    try {
        KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
        SceneLoader* loader = SceneLoader::Instance();
        if (!photon || !loader)
            throw std::runtime_error("the root scene has no room gateway or scene loader");
        WriteRoom(*photon);
        engine::Debug::Log("[DevQuestStart] Quest " + std::to_string(options_.questId) + ", seed " +
                           std::to_string(options_.seed) + ", enemies " +
                           (options_.enableEnemy ? "on" : "off"));
        loader->GoToIngameScene(false);
    } catch (const std::exception& error) {
        // The task is forgotten by Start(), so a failure is logged here, where the quest id is
        // known.
        engine::Debug::LogError("[DevQuestStart] Quest " + std::to_string(options_.questId) +
                                " not started: " + error.what());
    }
}

}  // namespace

void StartDevQuest(const DevQuestStartOptions& options) {
    // Covers only the synchronous part, such as a missing master data manager; later failures are
    // caught in RunAsync().
    try {
        LoadDevMasterData();
        CreateDevStarter("DevQuestStart").AddComponent<DevQuestStarter>(options);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[DevQuestStart] Quest " + std::to_string(options.questId) +
                                " not started: " + error.what());
    }
}

bool DevQuestFinished() {
    const IngameManager* ingame = IngameManager::Instance();
    // A manager that does not exist yet counts as not finished.
    return ingame && ingame->IsFinished();
}
