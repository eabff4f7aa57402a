// The solo start against korvo-server: the room status of a solo run written before the back end
// is asked, then the buffs, the deck in the party slots, the fade (none for the first quest) and
// the change to the in-game scene; a start the server refuses applies nothing after the room status.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "backend/cache/PlayerDataManager.h"
#include "ingame/core/IngameSceneServices.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using namespace outgamecoretest;
using Phase = KorvoPhotonManager::RoomPhase;
using Kind = KorvoPhotonManager::QuestKind;

// The scene loader's in-game requests.
struct IngameRequests final : IIngameSceneServices {
    int ingame = 0;
    engine::Task<void> OpenLoadingAsync() override { co_return; }
    engine::Task<void> CloseLoadingAsync(bool) override { co_return; }
    void SetLoadingProgress(float) override {}
    engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm() override {
        co_return BulkDouwnloadStatus::Success;
    }
    void GoToIngameScene(bool forceLoad) override { ingame += forceLoad ? 100 : 1; }
    void GoToOutgameScene() override {}
    engine::Task<void> GoToTitleSceneAsync(bool, bool) override { co_return; }
};

// A player past the tutorial with 60 AP and the server's starter deck 1. Quest 10001 gets a
// schedule on both sides, so that the server starts it.
class SoloStartTest : public HomeServerTest<HomeLibraryTest> {
  protected:
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1}, {"ap", 60}, {"maxAp", 60}};
    }
    std::string MasterPatch() const override {
        return "INSERT INTO master_quest_schedules (id, enable, generation, remaining_dates_flag, del_flg, "
               "quest_id, start_time, end_time) VALUES (90, 1, 'g1', 0, 0, 10001, 1704034800, 2524575600);";
    }
    // The seed of the start's log line, or none.
    static std::optional<int> LoggedSeed(const testsupport::LogCapture& log, int quest) {
        const std::string prefix =
            "[QuestUtility] Solo start: quest " + std::to_string(quest) + ", deck 1, seed ";
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.rfind(prefix, 0) == 0) return std::stoi(entry.message.substr(prefix.size()));
        return std::nullopt;
    }

    IngameRequests scenes_;
    Installed<IIngameSceneServices>::Scope scenesInstall_{scenes_};
};

}  // namespace

TEST_F(SoloStartTest, TheRoomStatusComesFirstAndOnlyAnAcceptedStartAppliesTheRestAndChangesTheScene) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const auto& decks = PlayerDataManager::Instance()->DeckList;
    ASSERT_TRUE(decks && !decks->empty() && (*decks)[0].deckChara && !(*decks)[0].deckChara->empty());
    const int mainCharacter = (*decks)[0].deckChara->front().characterData->characterId;
    ASSERT_NE(mainCharacter, 0);
    const struct {
        const char* what;
        int quest;
        // 0: the deck saved under DeckSelectNumber (the stage list's start).
        int deckNumber;
        bool accepted;
        bool faded;
    } cases[] = {
        {"a deck without a main member", 10003, 2, false, false},
        {"a quest of the stage list", 10003, 0, true, true},
        {"the first quest, played inside the opening tutorial", QuestUtility::kFirstQuestId, 0, true, false},
    };
    FadePanel* fade = FadePanel::Instance();
    ASSERT_NE(fade, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        photon_->ResetAllData();
        photon_->GetEditPlayerDeck().Initialize();
        scenes_.ingame = 0;
        fade->FadeIn();
        ASSERT_TRUE(FramesUntil([&] { return fade->IsStable(); }));
        ASSERT_LT(fade->alpha, 0.01f);
        const int playsBefore = server_->Player(userId_)["stages"]
                                    .value(std::to_string(c.quest), nlohmann::json::object())
                                    .value("playCount", 0);
        testsupport::LogCapture log({"QuestStart"});
        engine::Task<void> start = c.deckNumber == 0 ? QuestUtility::StartSoloQuest(c.quest)
                                                     : QuestUtility::StartSoloQuest(c.quest, c.deckNumber);
        ASSERT_TRUE(FramesUntilReal([&] { return start.IsCompleted(); }));
        start.GetResult();
        EXPECT_EQ(facade_->IsSuccess(), c.accepted);

        // Written before the request, so standing whatever the answer.
        const RoomStatusNetworkObject room = photon_->GetRoomStatus();
        EXPECT_EQ(room.Phase, Phase::InitializeInGame);
        EXPECT_EQ(room.QuestKind, Kind::Solo);
        EXPECT_EQ(room.InitialActorCount, 1);
        EXPECT_EQ(room.MaxCom, 3);
        EXPECT_EQ(room.EnableEnemy, 1);
        EXPECT_EQ(room.QuestId, c.quest);
        EXPECT_EQ(room.AreaId, 1);
        EXPECT_EQ(room.WaveId, 1);

        const std::optional<int> seed = LoggedSeed(log, c.quest);
        EXPECT_EQ(seed.has_value(), c.accepted);
        if (seed) {
            EXPECT_EQ(*seed, room.RandomSeed);
        }
        EXPECT_EQ(photon_->TreasureBuffList().has_value(), c.accepted) << "the buffs";
        EXPECT_EQ(photon_->AllCharaBuffList().has_value(), c.accepted);
        const InitialPlayerParamNetworkObject leader = photon_->GetEditPlayerDeck().GetOneParam(1);
        EXPECT_EQ(leader.Status(), c.accepted ? PlayerNetworkStatus::Ready : PlayerNetworkStatus::Empty)
            << "the deck in the party slots";
        if (c.accepted) {
            EXPECT_EQ(leader.CharacterId, mainCharacter);
        }
        EXPECT_EQ(scenes_.ingame, c.accepted ? 1 : 0) << "one in-game request, without a forced load";
        EXPECT_NEAR(fade->alpha, c.faded ? 1.0f : 0.0f, 0.01f);
        // The refused start comes first: no run is kept before it.
        const nlohmann::json player = server_->Player(userId_);
        if (c.accepted) {
            EXPECT_EQ(player["pendingQuest"]["stageId"], c.quest);
        } else {
            EXPECT_TRUE(player["pendingQuest"].is_null()) << "nothing kept by the refused start";
        }
        EXPECT_EQ(
            player["stages"].value(std::to_string(c.quest), nlohmann::json::object()).value("playCount", 0),
            playsBefore)
            << "a start counts no play";
        PopupManager::Instance()->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}
