// A network quest whose room is lost ends as a disconnection: the disconnection popup at once (no
// death pause, no continue offer), the disconnection report after the popup is closed in a normal
// start (the MultiQuestDisconnection endpoint is a double counting its calls), no quest result,
// then the fade and the end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NetworkQuestFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "engine/object/ObjectFind.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/InGameContinuePanelUI.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/QuestStartSelection.h"
#include "outgame/ui/popups/InGameDisconectMultiplayPopup.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

using Category = PopupDefinition::PopupCategory;

// Counts the calls it answers; succeeds on each.
class CountingEndpoint final : public IRequestAPI {
  public:
    explicit CountingEndpoint(int& calls) : calls_(calls) {}
    engine::Task<void> Request(FailedAction, const IRequestParameter&, engine::CancellationToken) override {
        ++calls_;
        co_return;
    }
    bool IsSuccess() const override { return true; }

  private:
    int& calls_;
};

class QuestDisconnectTest : public NetworkQuestTest {
  protected:
    void SetUp() override {
        NetworkQuestTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameUiPopups(popupTable_);
        engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
        server_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
        server_->SetMultiQuestDisconnectionEndpoint(
            [this] { return std::make_unique<CountingEndpoint>(disconnectionCalls_); });
        server_->SetQuestResultEndpoint([this] { return std::make_unique<CountingEndpoint>(resultCalls_); });
    }
    void TearDown() override {
        NetworkQuestTest::TearDown();
        PlayerDataManager::Destroy();
        QuestStartRecord::Current().reset();
    }
    // The network quest 90001 in its wave battle; a logged-in user's when loggedIn, else a
    // developer start's (no login).
    void StartNetworkQuest(bool loggedIn) {
        PlayerDataManager::Destroy();
        QuestStartRecord::Current().reset();
        if (loggedIn) {
            RecordLoggedInQuestStart(90001);
        }
        WriteNetworkRoom(90001, 7);
        BuildIngameScene();
        ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 2000));
        ASSERT_TRUE(PlayerManager::Instance()->IsNetworkPlay());
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    static InGameDisconectMultiplayPopup* ShownPopup() {
        const PopupManager::PopupInfo* front = PopupManager::Instance()->GetFrontPopup();
        if (!front || front->Category != Category::InGameDisconectMultiplayPopup || !front->IsFront)
            return nullptr;
        return dynamic_cast<InGameDisconectMultiplayPopup*>(front->Controller.Get());
    }

    PopupTable popupTable_{registry_};
    ServerAccessManager* server_ = nullptr;
    int disconnectionCalls_ = 0;
    int resultCalls_ = 0;
};

TEST_F(QuestDisconnectTest, ALostRoomShowsThePopupAtOnceThenReportsInANormalStartAndSendsNoResult) {
    struct Case {
        const char* name;
        bool loggedIn;
        int reports;
    };
    for (const Case c : {Case{"normal start", true, 1}, Case{"developer start", false, 0}}) {
        SCOPED_TRACE(c.name);
        disconnectionCalls_ = 0;
        resultCalls_ = 0;
        ASSERT_NO_FATAL_FAILURE(StartNetworkQuest(c.loggedIn));
        testsupport::LogCapture log;
        room_->Leave(7);
        int frames = 0;
        while (frames < 30 && !ShownPopup()) {
            Step();
            ++frames;
        }
        InGameDisconectMultiplayPopup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr) << "no disconnection popup within 30 frames";
        EXPECT_EQ(Flow()->GetGameOverStatus(), InGameQuestFlow::GameOverStatus::DisconnectMultiplay);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "Game over (DisconnectMultiplay)"));
        EXPECT_TRUE(GameManager::Instance()->requestActionPause);
        // The popup stays until the user closes it; nothing is sent meanwhile.
        Frames(150);
        EXPECT_EQ(ShownPopup(), popup);
        EXPECT_EQ(disconnectionCalls_, 0) << "the popup comes before the report";
        EXPECT_EQ(engine::FindFirstObjectByType<InGameContinuePanelUI>(), nullptr);
        EXPECT_FALSE(Flow()->IsFinished());
        popup->Close();
        ASSERT_TRUE(StepUntil([this] { return Flow()->IsFinished(); }, 300));
        EXPECT_EQ(disconnectionCalls_, c.reports);
        EXPECT_EQ(resultCalls_, 0);
        EXPECT_EQ(engine::FindFirstObjectByType<InGameContinuePanelUI>(), nullptr);
        EXPECT_FALSE(log.Contains(engine::LogType::Log, "[Result]"));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "the connection to the room was lost"));
        DestroyIngameScene();
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(7));
        other_ = room_->Join(9);
    }
}

// The host's wait for its members to initialise their battles has no limit of its own: it ends when
// the last member has initialised or has left the room, or, when this device loses the room, with
// the disconnection (the opening never sends Gaming).
TEST_F(QuestDisconnectTest, TheHostsWaitForItsMembersEndsWithTheirBattlesTheirLeavingOrTheLostRoom) {
    struct Case {
        const char* name;
        std::function<void()> event;
        bool gaming;
    };
    const Case cases[] = {
        {"the member initialises",
         [this] {
             MatchingInfoNetworkObject reached;
             reached.Status = KorvoPhotonManager::MatchingStatus::InGameInitialized;
             room_->PlayerProperties(9)["mi"] = reached;
         },
         true},
        {"the member leaves the room", [this] { room_->Leave(9); }, true},
        {"this device loses the room", [this] { room_->Leave(7); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteNetworkRoom(90001, 7);
        room_->PlayerProperties(9).erase("mi");
        BuildIngameScene();
        ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsRunning(); }, 2000));
        ASSERT_TRUE(PlayerManager::Instance()->IsHost());
        Frames(300);
        EXPECT_EQ(Flow()->CurrentState(), InGameQuestFlow::StateEventId::Opening);
        EXPECT_NE(photon_->GetRoomPhase(), KorvoPhotonManager::RoomPhase::Ingame);
        c.event();
        const bool gaming = StepUntil([this] { return Flow()->IsGaming(); }, 600);
        EXPECT_EQ(gaming, c.gaming);
        if (!c.gaming) {
            EXPECT_EQ(Flow()->CurrentState(), InGameQuestFlow::StateEventId::GameOver);
            EXPECT_EQ(Flow()->GetGameOverStatus(), InGameQuestFlow::GameOverStatus::DisconnectMultiplay);
        }
        DestroyIngameScene();
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(7));
        other_ = room_->Join(9);
    }
}

}  // namespace
}  // namespace questtest
