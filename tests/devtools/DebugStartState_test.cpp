// The scene controller's debug state with the real start screen: it shows the screen under the
// debug canvas, fills its quests once it is stable and fades in, waits for the room status of a
// started battle, fades out, and once the fade is still takes the setting, saves the preset,
// removes the screen and starts the in-game state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DebugMenuFixture.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/ObjectFind.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/task/CancellationToken.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"

namespace {

using debugmenutest::DebugMenuTest;

// The quest library's part of the scene controller, counting what the debug state asks of it.
class SceneFlowProbe final : public engine::Behaviour, public GameManager::IIngameSceneFlow {
  public:
    void SetMultiPlayFlag(const PlayMode&) override {}
    void StartInGameState(GameManager&, engine::CancellationToken) override { ++ingameStarts; }
    void QuestNameListForDebugSelector(std::vector<std::string>& labels,
                                       std::vector<int>& questIds) const override {
        if (const MapManager* maps = MapManager::Instance())
            maps->QuestNameListForDebugSelector(labels, questIds);
    }
    void SetDebugLoading(bool loading) override { loadings.push_back(loading); }
    void FadeIn() override { ++fadeIns; }
    void FadeOut() override { ++fadeOuts; }
    bool IsFadeStable() const override { return fadeStable; }

    std::vector<bool> loadings;
    int fadeIns = 0;
    int fadeOuts = 0;
    int ingameStarts = 0;
    bool fadeStable = false;

  protected:
    void Awake() override { ManagerHolder::FillSlot(ManagerId::IngameManager, this); }
};

TEST_F(DebugMenuTest, TheDebugStateShowsTheScreenWaitsForTheStartAndTheFadeThenStartsTheBattle) {
    engine::GameObject::Create("LocalSaveManager")->AddComponent<LocalSaveManager>();
    auto* flow = engine::GameObject::Create("IngameManager")->AddComponent<SceneFlowProbe>();
    photon->SetInGameDebugMode(true);
    auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(2);
    EXPECT_EQ(engine::FindFirstObjectByType<NetworkManagerUI>(), nullptr);
    ASSERT_TRUE(game->SetStateEvent(GameManager::StateEventId::DebugUI));
    Frames(2);
    NetworkManagerUI* screen = engine::FindFirstObjectByType<NetworkManagerUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), gameUi->transform());
    EXPECT_EQ(game->debugNetworkManagerUIObject, screen);

    Frames(5);
    EXPECT_EQ(flow->loadings, (std::vector<bool>{true, false}));
    EXPECT_EQ(flow->fadeIns, 1);
    EXPECT_NE(screen->GetSelectedQuestId(), 0);
    // Phase 2 waits for the room status of a started battle.
    Frames(10);
    EXPECT_EQ(flow->fadeOuts, 0);

    screen->OnClickStartSoloButton();
    // The screen writes the room status in its next frames; the state reads it a frame later.
    Frames(4);
    EXPECT_EQ(photon->GetRoomPhase(), KorvoPhotonManager::RoomPhase::InitializeInGame);
    EXPECT_EQ(flow->fadeOuts, 1);
    // Phase 3 waits for the fade.
    Frames(10);
    EXPECT_NE(engine::FindFirstObjectByType<NetworkManagerUI>(), nullptr);
    EXPECT_EQ(flow->ingameStarts, 0);
    EXPECT_EQ(game->DebugSetting, nullptr);

    flow->fadeStable = true;
    Frames(2);
    EXPECT_EQ(engine::FindFirstObjectByType<NetworkManagerUI>(), nullptr);
    EXPECT_EQ(game->debugNetworkManagerUIObject, nullptr);
    ASSERT_NE(game->DebugSetting, nullptr);
    EXPECT_EQ(flow->ingameStarts, 1);
    EXPECT_FALSE(engine::PlayerPrefs::GetString(NetworkManagerUI::debugInGameInitialDataName, "").empty());
    EXPECT_EQ(flow->fadeIns, 1);
    EXPECT_EQ(flow->fadeOuts, 1);
}

}  // namespace
