// The out-game stand-in as the out-game start-up: on its first entry after a login it fetches the
// player's state with Home from a loopback back end and shows its figures, on later entries it shows
// them from the cache without asking again; a Home that fails stops the start-up with the overlay
// up, and the next entry asks again.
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
#include "startup/flow/OutgamePlaceholder.h"

using SceneName = SceneLoader::SceneName;

namespace {

// The stamina appears twice with different values, 3 in playerData and 60 in staminaRechargeData.
// The expected "ap 60/60" shows that the latter wins. There is no assist list, which gives
// "assists 0".
const char* const kHome = R"({"status":"200","data":{
  "playerData":{"userID":"u-9","ap":3,"maxAp":60,"virtualCurrency":{"stonePaid":0,"stoneUnpaid":50,"gold":1000},
                "userInfo":{"userLevel":1}},
  "characterList":{"characters":[{"characterId":1,"isOpen":true}]},
  "itemList":{"items":[{"itemId":400001,"num":5}]},
  "equipmentList":{"equipmentDatas":[{"itemInstanceId":"e-1","equipmentId":10000}]},
  "staminaRechargeData":{"ap":60},
  "deckData":{"deckList":[{"deckNumber":1},{"deckNumber":2},{"deckNumber":3},{"deckNumber":4},{"deckNumber":5}]},
  "stageList":{"stageInfo":[{"stageType":1,"stages":[{"stageId":10001,"isOpen":true}]}]}}})";

// The literals join into one string, so the last line reads "open stages 1". Gems are written as
// paid plus unpaid, here 0+50.
const char* const kFigures =
    "level 1\nap 60/60\ngold 1000\ngems 0+50\ncharacters 1\nassists 0\ndecks 5\nitems 1\nequipment 1\nopen "
    "stages 1";

class OutgamePlaceholderTest : public startuptest::SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before its members are used.
        if (HasFatalFailure()) return;
        Answer(kHome);
        // The facade lives in the root scene, beside the scene flow.
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        engine::GameObject* backend = engine::GameObject::Create("Backend");
        ApplicationConfig config;
        // The loopback back end is a fixture member, so it already exists and its address can be
        // asked for here.
        config.SetBackendUrl(backend_.Url());
        backend->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        facade_ = backend->AddComponent<ServerAccessManager>();
        masterDataInstall_.emplace(std::make_shared<MasterDataConfigContext>());
        ProjectDefinition::LoadProjectConfig();
        // Both singletons are dropped before the login, so the session and player data come from
        // this test and not from an earlier one.
        AuthAccessManager::Destroy();
        PlayerDataManager::Destroy();
        ASSERT_TRUE(FramesUntil([this] { return loader_->GetCurrentSceneName() == SceneName::Title; }));
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(FramesUntil([&] { return login.IsCompleted(); }));
        // As the title's login does.
        OutgamePlaceholder::IsCalledHomeApi = false;
    }
    // Undoes SetUp before the base class tears down its own part, so the static state set here
    // does not reach the next test.
    void TearDown() override {
        AuthAccessManager::Destroy();
        PlayerDataManager::Destroy();
        masterDataInstall_.reset();
        ProjectDefinition::ProjectConfig.reset();
        SceneFlowTest::TearDown();
    }
    void Answer(std::string answer) { backend_.Answer(std::move(answer)); }
    int HomeCalls() { return backend_.Calls("Home"); }
    // Changes to the scene and runs until the change is over and, on the out-game scene, the
    // stand-in has settled: its figures shown, or its Home call answered without them.
    void Enter(SceneName scene) {
        // Taken before the change starts, since Home may be called while it runs. On a retry after
        // one failure this is 1, so only a second call counts as this entry's answer.
        const int callsBefore = HomeCalls();
        engine::Task<void> change = loader_->ChangeSceneAsync(scene, false);
        ASSERT_TRUE(FramesUntil([&] { return change.IsCompleted(); }));
        change.GetResult();
        if (scene != SceneName::Outgame) return;
        // Either outcome ends the wait. Figures appear after a successful Home or from the cache;
        // without them, a new call together with an idle facade means the answer was refused.
        ASSERT_TRUE(FramesUntil(
            [&] { return !Figures().empty() || (HomeCalls() > callsBefore && !facade_->IsLoding()); }));
    }
    static std::string Figures() {
        OutgamePlaceholder* placeholder = engine::FindFirstObjectByType<OutgamePlaceholder>();
        return placeholder && placeholder->figuresText ? placeholder->figuresText->text() : "(no stand-in)";
    }

    backendtest::LoopbackBackend backend_{"u-9"};
    ServerAccessManager* facade_ = nullptr;
    // Optional so that the installation can begin in SetUp and end in TearDown, instead of lasting
    // as long as the fixture object.
    std::optional<Installed<MasterDataConfigContext>::Scope> masterDataInstall_;
};

}  // namespace

TEST_F(OutgamePlaceholderTest, TheFirstEntryFetchesHomeAndShowsItsFiguresAndLaterEntriesDoNotAskAgain) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    EXPECT_EQ(HomeCalls(), 1);
    EXPECT_TRUE(OutgamePlaceholder::IsCalledHomeApi);
    EXPECT_EQ(Figures(), kFigures);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log,
                     "[ServerAccessManager] Home: level 1, ap 60/60, gold 1000, gems 0+50, characters 1, "
                     "assists 0, decks 5, items 1, equipment 1, open stages 1"));

    // Going back to the title first makes the next change a real second entry to the out-game
    // scene.
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Title));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    EXPECT_EQ(HomeCalls(), 1) << "Home succeeded once in this process";
    EXPECT_EQ(Figures(), kFigures);
}

TEST_F(OutgamePlaceholderTest, AHomeThatFailsStopsTheStartUpAndTheNextEntryAsksAgain) {
    // The status is still 200, so the call fails on its content: staminaRechargeData is missing,
    // as the expected error says.
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"200","data":{"playerData":{"userID":"u-9"}}})"));
    {
        testsupport::LogCapture log(
            {"[Outgame] Home failed: Home: the answer carries no staminaRechargeData"});
        ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
        // Exactly one error, so the failure is reported once and the stopped start-up logs no
        // further ones.
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    }
    EXPECT_EQ(HomeCalls(), 1);
    // The flag stays false after a failure, which is what lets the next entry call Home again.
    EXPECT_FALSE(OutgamePlaceholder::IsCalledHomeApi);
    EXPECT_EQ(Figures(), "");
    EXPECT_FALSE(facade_->IsSuccess());

    // The full answer must be in place before the second entry, because that entry sends its own
    // request.
    ASSERT_NO_FATAL_FAILURE(Answer(kHome));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Title));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::Outgame));
    // One failed call and one successful retry.
    EXPECT_EQ(HomeCalls(), 2);
    EXPECT_TRUE(OutgamePlaceholder::IsCalledHomeApi);
    EXPECT_EQ(Figures(), kFigures);
}
