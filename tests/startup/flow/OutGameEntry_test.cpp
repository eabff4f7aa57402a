// The out-game scene's entry on the real Outgame scene: on its first entry after a login the
// screen manager fetches the player's state with Home from a loopback back end and opens the home
// screen, whose header shows the figures; on later entries it opens the home screen from the cache
// without asking again; a Home that fails stops the entry before its pools and first screen, and the
// next entry asks again.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "backend/LoopbackBackend.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Text.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/pools/OutGamePoolManager.h"
#include "outgame/home/HomeController.h"

using SceneName = SceneLoader::SceneName;

namespace {

const char* const kHome = R"({"status":"200","data":{
  "playerData":{"userID":"u-9","ap":3,"maxAp":60,"virtualCurrency":{"stonePaid":0,"stoneUnpaid":50,"gold":1000},
                "userInfo":{"userLevel":1}},
  "characterList":{"characters":[{"characterId":1,"isOpen":true}]},
  "itemList":{"items":[{"itemId":400001,"num":5}]},
  "equipmentList":{"equipmentDatas":[{"itemInstanceId":"e-1","equipmentId":10000}]},
  "staminaRechargeData":{"ap":60},
  "deckData":{"deckList":[{"deckNumber":1},{"deckNumber":2},{"deckNumber":3},{"deckNumber":4},{"deckNumber":5}]},
  "stageList":{"stageInfo":[{"stageType":1,"stages":[{"stageId":10001,"isOpen":true}]}]}}})";

// The home screen's user id and the header's level, stamina, gold and gems.
const char* const kFigures = "ID : u-9, level 1, ap 60/60, gold 1000, gems 50";

class OutGameEntryTest : public startuptest::SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        if (HasFatalFailure()) return;
        Answer(kHome);
        // The facade lives in the root scene, beside the scene flow.
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        engine::GameObject* backend = engine::GameObject::Create("Backend");
        ApplicationConfig config;
        config.SetBackendUrl(backend_.Url());
        backend->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        facade_ = backend->AddComponent<ServerAccessManager>();
        masterDataInstall_.emplace(std::make_shared<MasterDataConfigContext>());
        ProjectDefinition::LoadProjectConfig();
        AuthAccessManager::Destroy();
        PlayerDataManager::Destroy();
        ASSERT_TRUE(FramesUntil([this] { return loader_->GetCurrentSceneName() == SceneName::Title; }));
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(FramesUntil([&] { return login.IsCompleted(); }));
        // As the title's login does.
        OutGameManager::IsCalledHomeApi = false;
    }
    void TearDown() override {
        AuthAccessManager::Destroy();
        PlayerDataManager::Destroy();
        masterDataInstall_.reset();
        ProjectDefinition::ProjectConfig.reset();
        SceneFlowTest::TearDown();
    }
    void Answer(std::string answer) { backend_.Answer(std::move(answer)); }
    int HomeCalls() { return backend_.Calls("Home"); }
    // Changes to the scene and runs until the change is over and, on the out-game scene, the entry
    // has settled: the home screen shown, or its Home call failed.
    void Enter(SceneName scene) {
        const int callsBefore = HomeCalls();
        engine::Task<void> change = loader_->ChangeSceneAsync(scene, false);
        ASSERT_TRUE(FramesUntil([&] { return change.IsCompleted(); }));
        change.GetResult();
        if (scene != SceneName::Outgame) return;
        ASSERT_TRUE(FramesUntil([&] {
            const OutGameManager* screens = OutGameManager::Instance();
            return (screens && screens->activeMenuCategory() == OutGameManagerDefs::MenuCategory::Home &&
                    screens->IsReady()) ||
                   (HomeCalls() > callsBefore && !facade_->IsLoding() && !OutGameManager::IsCalledHomeApi);
        }));
    }
    // What the home screen and its header show; empty without a home screen.
    static std::string Figures() {
        const HomeController* home = engine::FindFirstObjectByType<HomeController>();
        const HeaderController* header = engine::FindFirstObjectByType<HeaderController>();
        if (!home || !header) return "";
        return home->userIdText->text() + ", level " + header->playerRankText->text() + ", ap " +
               header->apValueText->text() + ", gold " + header->coinValueText->text() + ", gems " +
               header->diamondValueText->text();
    }

    backendtest::LoopbackBackend backend_{"u-9"};
    ServerAccessManager* facade_ = nullptr;
    std::optional<Installed<MasterDataConfigContext>::Scope> masterDataInstall_;
};

}  // namespace

TEST_F(OutGameEntryTest, TheFirstEntryFetchesHomeAndOpensTheHomeScreenAndLaterEntriesDoNotAskAgain) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    EXPECT_EQ(HomeCalls(), 1);
    EXPECT_TRUE(OutGameManager::IsCalledHomeApi);
    EXPECT_EQ(Figures(), kFigures);
    EXPECT_NE(OutGamePoolManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log,
                     "[ServerAccessManager] Home: level 1, ap 60/60, gold 1000, gems 0+50, characters 1, "
                     "assists 0, decks 5, items 1, equipment 1, open stages 1"));

    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Title));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    EXPECT_EQ(HomeCalls(), 1) << "Home succeeded once in this process";
    EXPECT_EQ(Figures(), kFigures);
}

TEST_F(OutGameEntryTest, AHomeThatFailsStopsTheEntryBeforeItsFirstScreenAndTheNextEntryAsksAgain) {
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"200","data":{"playerData":{"userID":"u-9"}}})"));
    {
        testsupport::LogCapture log(
            {"[OutGameManager] Home failed: Home: the answer carries no staminaRechargeData"});
        ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    }
    EXPECT_EQ(HomeCalls(), 1);
    EXPECT_FALSE(OutGameManager::IsCalledHomeApi);
    EXPECT_EQ(Figures(), "");
    EXPECT_EQ(OutGamePoolManager::Instance(), nullptr) << "no pools";
    EXPECT_FALSE(facade_->IsSuccess());

    ASSERT_NO_FATAL_FAILURE(Answer(kHome));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Title));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    EXPECT_EQ(HomeCalls(), 2);
    EXPECT_TRUE(OutGameManager::IsCalledHomeApi);
    EXPECT_EQ(Figures(), kFigures);
}
