// The quest flow's HUD pieces in a played quest: the wave banner on the notice canvas at each wave
// start of a map with more than one wave (none on a one-wave map), the area clear text with its
// sound at the area clear, the rescue notice lent once as the battle's IRescueNoticeUI, and the
// battle's skill icons and skill frames, and the boss header put back to the normal one when the area
// clear moves on to the next area.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameRescueNoticeUI.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/WaveBanners.h"
#include "ingame/player/PlayerDamageHud.h"
#include "ingame/player/selector/SkillSelectorSeams.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/InGameQuestFlowStates.h"

namespace questtest {
namespace {

// Quest 10003 (one area, two waves of spawners) with timed waves; quest 90001 as it stands (two
// areas without spawners: one wave each).
class QuestHudTest : public QuestTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_quest_area_resources SET wave_clear_condition = 'T:3>T:3' WHERE id = 8;";
    }

    struct Seen {
        std::vector<int> bannerWaves;
        int clearTexts = 0;
    };
    // Plays the quest to its end, recording the banners and area clear texts on the notice canvas.
    Seen Play(int questId, int enableEnemy) {
        WriteSoloRoom(questId, 7, enableEnemy);
        BuildIngameScene();
        // By object and wave: a later banner may take a destroyed one's address.
        std::set<std::pair<const InGameWaveNoticeUI*, int>> banners;
        std::set<const RoomClearText*> clearTexts;
        Seen seen;
        const bool finished = StepUntil(
            [&] {
                const CanvasManager* canvases = CanvasManager::Instance();
                const engine::Canvas* notice =
                    canvases ? canvases->GetCanvas(CanvasManager::Kind::GameNotice) : nullptr;
                for (int i = 0; notice && i < notice->transform()->childCount(); ++i) {
                    const engine::GameObject* child = notice->transform()->GetChild(i)->gameObject();
                    if (const auto* banner = child->GetComponent<InGameWaveNoticeUI>();
                        banner && banners.insert({banner, banner->currentWave}).second)
                        seen.bannerWaves.push_back(banner->currentWave);
                    if (const auto* text = child->GetComponent<RoomClearText>();
                        text && clearTexts.insert(text).second)
                        ++seen.clearTexts;
                }
                return Manager() && Manager()->QuestFlow() && Manager()->QuestFlow()->IsFinished();
            },
            4000);
        EXPECT_TRUE(finished) << questId;
        return seen;
    }
};

TEST_F(QuestHudTest, TheWaveBannerShowsEachWaveOfAMapWithMoreThanOne) {
    const Seen seen = Play(10003, 1);
    EXPECT_EQ(seen.bannerWaves, (std::vector<int>{1, 2}));
    EXPECT_EQ(seen.clearTexts, 0);
}

TEST_F(QuestHudTest, OneWaveMapsShowNoBannerAndTheAreaClearShowsItsText) {
    const Seen seen = Play(90001, 0);
    EXPECT_TRUE(seen.bannerWaves.empty());
    EXPECT_EQ(seen.clearTexts, 1);
}

TEST_F(QuestHudTest, TheRescueNoticeIsLentOnceOnTheNoticeCanvasAsTheBattlesRescueNotice) {
    ASSERT_TRUE(StartQuest(90001, 7));
    Step();
    IngameRescueNoticeUI* rescue = Manager()->RescueNoticeUI();
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(engine::Installed<IRescueNoticeUI>::Get(), rescue);
    EXPECT_EQ(rescue->transform()->parent(),
              CanvasManager::Instance()->GetCanvas(CanvasManager::Kind::GameNotice)->transform());
    rescue->NoticeText("wait", 0);
    EXPECT_TRUE(engine::Installed<IRescueNoticeUI>::Get()->HasText());
    DestroyIngameScene();
    EXPECT_EQ(engine::Installed<IRescueNoticeUI>::Get(), nullptr);
}

TEST_F(QuestHudTest, TheStartGivesTheBattleItsSkillIconsAndTheHeadersSkillFrames) {
    ASSERT_TRUE(StartQuest(90001, 7));
    const ISkillIconHolder* icons = engine::Installed<ISkillIconHolder>::Get();
    ASSERT_NE(icons, nullptr);
    EXPECT_NE(icons->GetSkillIcon(SkillDefs::Kind::Thunder), nullptr) << "the preloaded atlas";
    EXPECT_EQ(icons->GetSkillIcon(SkillDefs::Kind::AssistEvolvedThunder), nullptr);
    EXPECT_EQ(engine::Installed<ISkillFrameDisplay>::Get(),
              Manager()->GetInGameUIObject()->GetHeaderController()->Header());
    DestroyIngameScene();
    EXPECT_EQ(engine::Installed<ISkillIconHolder>::Get(), nullptr);
    EXPECT_EQ(engine::Installed<ISkillFrameDisplay>::Get(), nullptr);
}

// A boss in area 1 slides the normal header out for the boss header; it stays so through the area
// clear, and the move to area 2's opening brings the normal header back with no boss.
TEST_F(QuestHudTest, TheAreaClearsMoveToTheNextAreaPutsTheNormalHeaderBack) {
    using Id = InGameQuestFlow::StateEventId;
    ASSERT_TRUE(StartQuest(90001, 7));
    InGameQuestFlow* flow = Manager()->QuestFlow();
    ASSERT_TRUE(StepUntil([flow] { return flow->IsGaming(); }, 2000));
    InGameHeaderController* controller = Manager()->GetInGameUIObject()->GetHeaderController();
    ASSERT_NE(controller, nullptr);
    engine::RectTransform* normal = controller->headerParent.Get();
    engine::RectTransform* boss = controller->bossHeaderParent.Get();
    ASSERT_TRUE(normal && boss);
    const engine::Vector2 normalPlace = normal->anchoredPosition();
    ASSERT_TRUE(normal->gameObject()->activeSelf());
    controller->ShowBossHeader();
    controller->AddEnemyData({1, 7, 3000});
    // The area's last fade-out, one frame before the opening of area 2.
    const int fadeOut = static_cast<int>(InGameQuestFlow::AreaClearState::Phase::WaitFadeOut);
    ASSERT_TRUE(StepUntil([flow, fadeOut] { return flow->AreaClearPhase() == fadeOut; }, 2000));
    EXPECT_FALSE(normal->gameObject()->activeSelf()) << "slid out for the boss";
    EXPECT_TRUE(boss->gameObject()->activeSelf());
    EXPECT_EQ(controller->BossHeaderParameters().size(), 1u);
    ASSERT_TRUE(StepUntil([flow] { return flow->CurrentState() == Id::Opening; }, 600));
    EXPECT_EQ(flow->AreaId(), 2);
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    EXPECT_EQ(normal->anchoredPosition(), normalPlace);
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_TRUE(controller->BossHeaderParameters().empty());
}

}  // namespace
}  // namespace questtest
