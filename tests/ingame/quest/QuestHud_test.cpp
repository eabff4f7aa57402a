// The quest flow's HUD pieces in a played quest: the wave banner on the notice canvas at each wave
// start of a map with more than one wave (none on a one-wave map), the area clear text with its
// sound at the area clear, the rescue notice lent once as the battle's IRescueNoticeUI, and the
// battle's skill icons and skill frames.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "engine/ui/Canvas.h"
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

}  // namespace
}  // namespace questtest
