// The HUD's labels that read the played quest: the wave waiting text, which counts its seconds on
// the action clock and goes with its map's wave, and the poison caution, which follows the current
// player into and out of the poison fog, once per change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/CountdownTexts.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/PoisonWarnings.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"

namespace questtest {
namespace {

using engine::GameObject;
using engine::ObjectRef;

// Quest 10003 (one area of two waves) with waves of 3 s and the poison fog of quest 10002's first
// area (damage 20 from 60 s), enemies on (the waves of this quest run with its spawners).
class QuestHudWarningsTest : public QuestTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_quest_area_resources SET wave_clear_condition = 'T:3>T:3', "
               "poison_fog_wait_time = 30, "
               "poison_fog_progress_time = 10, poison_fog_progress_distance = 10000, poison_fog_total_time = "
               "120, "
               "poison_fog_start_time = 60, poison_fog_damage = 20 WHERE id = 8;";
    }
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartQuest(10003, 7, 1));
        ASSERT_TRUE(StepUntil([this] {
            const Player* current = PlayerManager::Instance()->CurrentPlayer();
            return Manager()->QuestFlow()->IsGaming() && current && current->IsControlState();
        }));
        map = MapManager::Instance()->GetCurrentMapObject();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->GetCurrentWave(), 1);
    }
    WaveWaitingTextUI* WaitingText(int mapId, int wave, float remainTime) {
        GameObject* made = HudPieces::CreateOnCanvas(IngameManagerDefs::LoadedObjects::WaveWaitingTextUI,
                                                     CanvasManager::Kind::GameNotice);
        EXPECT_NE(made, nullptr);
        auto* text = made ? made->GetComponent<WaveWaitingTextUI>() : nullptr;
        if (text) text->Setup(mapId, wave, remainTime);
        return text;
    }
    void Pause(bool paused) { GameManager::Instance()->requestActionPause = paused; }

    MapObject* map = nullptr;
};

TEST_F(QuestHudWarningsTest, TheWaitingTextCountsWholeSecondsUpAndStandsStillInThePause) {
    WaveWaitingTextUI* text = WaitingText(map->GetMapId(), 1, 121.0f);
    const ObjectRef<GameObject> ref = text->gameObject();
    Step();
    EXPECT_EQ(text->timerText->text(), "待機 3") << "120 frames left";
    Step();
    EXPECT_EQ(text->timerText->text(), "待機 2") << "119 frames left";
    Pause(true);
    for (int i = 0; i < 100; ++i)
        Step();
    ASSERT_NE(ref.Get(), nullptr);
    Pause(false);
    // The pause takes effect and ends at a fixed step: the frames of action it leaves.
    int frames = 0;
    std::vector<std::string> shown;
    while (ref.Get() && frames < 200) {
        const std::string label = text->timerText->text();
        if (shown.empty() || shown.back() != label) shown.push_back(label);
        Step();
        ++frames;
    }
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"待機 2", "待機 1"}));
    EXPECT_NEAR(frames, 119, 2);
}

TEST_F(QuestHudWarningsTest, TheWaitingTextGoesWithItsWaveOrAtOnceForAnotherMapOrWave) {
    WaveWaitingTextUI* current = WaitingText(map->GetMapId(), 1, 100000.0f);
    const ObjectRef<GameObject> currentRef = current->gameObject();
    const ObjectRef<GameObject> otherMap = WaitingText(map->GetMapId() + 1, 1, 100000.0f)->gameObject();
    const ObjectRef<GameObject> otherWave = WaitingText(map->GetMapId(), 2, 100000.0f)->gameObject();
    Step();
    EXPECT_EQ(otherMap.Get(), nullptr);
    EXPECT_EQ(otherWave.Get(), nullptr);
    ASSERT_NE(currentRef.Get(), nullptr);
    // Wave 2 starts within the 3 s of wave 1: the text goes whatever time it had left.
    ASSERT_TRUE(StepUntil([this] { return map->GetCurrentWave() == 2; }, 1500));
    Step();
    EXPECT_EQ(currentRef.Get(), nullptr);
}

TEST_F(QuestHudWarningsTest, TheCautionShowsOnceInTheFogAndHidesOnceOutOfIt) {
    PoisonCautionUI* caution = nullptr;
    const engine::Canvas* notice = CanvasManager::Instance()->GetCanvas(CanvasManager::Kind::GameNotice);
    for (int i = 0; i < notice->transform()->childCount() && !caution; ++i)
        caution = notice->transform()->GetChild(i)->gameObject()->GetComponent<PoisonCautionUI>();
    ASSERT_NE(caution, nullptr);
    auto* label = caution->GetComponent<engine::Text>();
    Player* player = PlayerManager::Instance()->CurrentPlayer();
    EXPECT_FALSE(caution->IsTextActive());
    EXPECT_FALSE(label->enabled());
    // The fog's line starts 8 units below the map; the player is set below it and back.
    const engine::Vector3 start = player->transform()->position();
    const float line = map->GetPosition().y - 8.0f;
    const engine::Vector3 below(start.x, line - 3.0f, start.z);
    int changes = 0;
    bool shown = label->enabled();
    auto stepAndCount = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (label->enabled() != shown) ++changes;
            shown = label->enabled();
        }
    };
    player->transform()->SetPosition(below);
    stepAndCount(1);
    ASSERT_TRUE(PoisonCautionUI::IsInPoison(*player));
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text(), PoisonCautionUI::CautionText);
    for (int i = 0; i < 20; ++i) {
        player->transform()->SetPosition(below);
        stepAndCount(1);
    }
    EXPECT_EQ(changes, 1);
    player->transform()->SetPosition(start);
    stepAndCount(20);
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(changes, 2);
}

TEST_F(QuestHudWarningsTest, OutOfTheControlStateThePlayerIsNotInThePoison) {
    Player* player = PlayerManager::Instance()->CurrentPlayer();
    const engine::Vector3 start = player->transform()->position();
    player->transform()->SetPosition(engine::Vector3(start.x, map->GetPosition().y - 11.0f, start.z));
    EXPECT_TRUE(PoisonCautionUI::IsInPoison(*player));
    player->SetStateEvent(Player::StateEventId::Idle);
    Step();
    EXPECT_FALSE(PoisonCautionUI::IsInPoison(*player));
}

}  // namespace
}  // namespace questtest
