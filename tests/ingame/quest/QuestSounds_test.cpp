// The quest flow's sounds on the real audio manager and the null device: each clip heard with the
// phase and the area it started in; the area music by the area's row; and the area's end, which
// credits the enemies' stocked experience and waits until the pieces still lying are collected.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/ExpObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;
using Heard = std::vector<std::pair<Id, int>>;

class QuestSoundTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        InstallAudioPlayers();
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }

    // A frame, then every clip that started playing in it, with the phase and area of that moment.
    void Frame() {
        Step();
        std::set<std::string> playing;
        for (const engine::AudioSource* source : engine::FindObjectsByType<engine::AudioSource>())
            if (source->isPlaying() && source->clip()) playing.insert(source->clip()->name());
        const InGameQuestFlow* flow = Flow();
        for (const std::string& name : playing)
            if (!playing_.contains(name))
                started_.push_back(
                    {name, flow ? flow->CurrentState() : Id::None, flow ? flow->AreaId() : 0, frame_});
        ++frame_;
        playing_ = std::move(playing);
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 4000) {
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
        return done();
    }
    bool Start(int questId, int seed) {
        WriteSoloRoom(questId, seed);
        BuildIngameScene();
        return RunUntil([this] { return Flow() && Flow()->IsSetUp(); }, 900);
    }
    // Where the clip (named by its file title) started, in order.
    Heard HeardOf(const std::string& clip) const {
        Heard heard;
        for (const Started& start : started_)
            if (start.clip == clip) heard.push_back({start.state, start.area});
        return heard;
    }
    // The frames in which the clip started in the area.
    std::vector<int> FramesOf(const std::string& clip, int area) const {
        std::vector<int> frames;
        for (const Started& start : started_)
            if (start.clip == clip && start.area == area) frames.push_back(start.frame);
        return frames;
    }

    struct Started {
        std::string clip;
        Id state;
        int area;
        int frame;
    };
    std::vector<Started> started_;
    std::set<std::string> playing_;
    int frame_ = 0;
};

TEST_F(QuestSoundTest, EachPhasePlaysItsMusicJinglesSoundsAndVoicesWhereItBegins) {
    ASSERT_TRUE(Start(90001, 7));
    bool bgmDuringAreaClear = false;
    ASSERT_TRUE(RunUntil([&] {
        if (Flow()->CurrentState() == Id::AreaClear &&
            audio_->PlayingInGameBGM() != KorvoAudioDefinition::InGameBGM::Kind::None)
            bgmDuringAreaClear = true;
        return Flow()->IsFinished();
    }));
    EXPECT_FALSE(bgmDuringAreaClear) << "the area clear stops the music";
    EXPECT_EQ(audio_->PlayingInGameBGM(), KorvoAudioDefinition::InGameBGM::Kind::None);
    const struct {
        const char* clip;
        Heard heard;
    } cases[] = {
        // Both areas have the forest music in their row; it starts before the area's alignment.
        {"ForestMap", {{Id::Opening, 1}, {Id::Opening, 2}}},
        {"WaveStart", {{Id::Gaming, 1}, {Id::Gaming, 2}}},
        // The start voice at the first wave of the start area only; neither area is a boss map.
        {"InGameStart_Elsk", {{Id::Gaming, 1}}},
        {"StartBossBattle_Elsk", {}},
        {"AreaClear", {{Id::AreaClear, 1}}},
        {"ClearArea_Elsk", {{Id::AreaClear, 1}}},
        {"AreaClier", {{Id::AreaClear, 1}}},
        {"BattleVictory", {{Id::QuestClear, 2}}},
        {"QuestClear_Elsk", {{Id::QuestClear, 2}}},
        {"GameOver", {}},
        {"GameOver_Elsk", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeardOf(c.clip), c.heard) << c.clip;
    // The area's start sound after its music and the fade-in, by the wave's start at the latest.
    for (int area : {1, 2}) {
        const std::vector<int> music = FramesOf("ForestMap", area), start = FramesOf("StartArea", area),
                               wave = FramesOf("WaveStart", area);
        ASSERT_EQ(start.size(), 1u) << area;
        ASSERT_EQ(music.size(), 1u) << area;
        ASSERT_EQ(wave.size(), 1u) << area;
        EXPECT_GE(start[0] - music[0], 30) << "the alignment's 30 fixed steps between them";
        EXPECT_LE(start[0], wave[0]) << area;
    }
    EXPECT_EQ(HeardOf("StartArea").front(), std::make_pair(Id::Opening, 1)) << "before the captions";
}

TEST_F(QuestSoundTest, AGameOverStopsTheMusicAndPlaysItsJingleAndTheCharactersVoice) {
    ASSERT_TRUE(Start(90002, 3));
    ASSERT_TRUE(RunUntil([this] { return Flow()->IsFinished(); }));
    EXPECT_EQ(Flow()->GetGameOverStatus(), InGameQuestFlow::GameOverStatus::AreaTimerOver);
    EXPECT_EQ(audio_->PlayingInGameBGM(), KorvoAudioDefinition::InGameBGM::Kind::None);
    EXPECT_EQ(HeardOf("GameOver"), (Heard{{Id::GameOver, 1}}));
    EXPECT_EQ(HeardOf("GameOver_Elsk"), (Heard{{Id::GameOver, 1}}));
    EXPECT_EQ(HeardOf("BattleVictory"), Heard{});
    EXPECT_EQ(HeardOf("QuestClear_Elsk"), Heard{});
}

// The second area of quest 90001 by its row: the area music and the wave voice it starts with.
struct SecondArea {
    const char* name;
    const char* patch;
    Heard forest;
    Heard boss;
    Heard bossVoice;
};

class QuestAreaMusicTest : public QuestSoundTest, public ::testing::WithParamInterface<SecondArea> {
  protected:
    std::string Patch() const override { return GetParam().patch; }
};

TEST_P(QuestAreaMusicTest, TheSecondAreaStartsTheMusicOfItsRow) {
    ASSERT_TRUE(Start(90001, 7));
    // Into the second area's wave, a few frames for its voice.
    ASSERT_TRUE(RunUntil([this] { return Flow()->AreaId() == 2 && Flow()->CurrentState() == Id::Gaming; }));
    for (int i = 0; i < 10; ++i)
        Frame();
    const SecondArea& area = GetParam();
    Heard forest = {{Id::Opening, 1}};
    forest.insert(forest.end(), area.forest.begin(), area.forest.end());
    EXPECT_EQ(HeardOf("ForestMap"), forest);
    EXPECT_EQ(HeardOf("BossBattle1"), area.boss);
    EXPECT_EQ(HeardOf("StartBossBattle_Elsk"), area.bossVoice);
    EXPECT_EQ(HeardOf("InGameStart_Elsk"), (Heard{{Id::Gaming, 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuestAreaMusicTest,
    ::testing::Values(SecondArea{"Forest", "", {{Id::Opening, 2}}, {}, {}},
                      // A boss map: the quest's boss music and the character's boss voice at its wave.
                      SecondArea{"BossMap",
                                 "UPDATE master_quest_area_resources SET boss_map = 1 WHERE id = 6;",
                                 {},
                                 {{Id::Opening, 2}},
                                 {{Id::Gaming, 2}}},
                      // No entry: nothing starts; the music stopped by the area clear stays off.
                      SecondArea{"NoEntry",
                                 "UPDATE master_quest_area_resources SET normal_map_bgm_id = 0 WHERE id = 6;",
                                 {},
                                 {},
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first area's wave is won with a piece still lying far from the party and experience stocked
// over the cap of pieces: the host's player gains the stock, the won wave pulls the piece in, and
// the area clear is published only once it is collected.
TEST_F(QuestSoundTest, TheAreaClearWaitsForThePiecesAndCreditsTheStockedExperience) {
    ASSERT_TRUE(Start(90001, 7));
    ASSERT_TRUE(RunUntil([this] { return Flow()->CurrentState() == Id::Gaming; }));
    PlayerManager* players = PlayerManager::Instance();
    Player* user = players->CurrentPlayer();
    MapObject* map = MapManager::Instance()->GetCurrentMapObject();
    EnemyManager* enemies = EnemyManager::Instance();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(enemies, nullptr);
    auto* piece =
        dynamic_cast<ExpObject*>(enemies->InstantiateExpObject(map, EnemyManager::ExpPieceKind::Blue, 0));
    ASSERT_NE(piece, nullptr);
    piece->transform()->SetPosition(user->GetCenterPosition() + engine::Vector3(12, 0, 0));
    enemies->StockExpPoint = 3;
    const int exp = user->GetExp();

    int lyingAtClear = -1, expAtClear = -1, stockAtClear = -1;
    bool lyingWhenWon = false;
    const engine::Subscription watch =
        GameManager::Instance()->battleContext.currentStateEventId.Subscribe([&](Id id) {
            if (id != Id::AreaClear) return;
            lyingAtClear = map->ExpObjectCount;
            expAtClear = user->GetExp();
            stockAtClear = enemies->StockExpPoint;
        });
    ASSERT_TRUE(RunUntil([&] {
        if (map->IsCompleteConditionCurrentWave() && map->ExpObjectCount > 0 &&
            Flow()->CurrentState() == Id::Gaming)
            lyingWhenWon = true;
        return Flow()->CurrentState() == Id::AreaClear;
    }));
    EXPECT_TRUE(lyingWhenWon) << "the wave was won while the piece still lay";
    EXPECT_EQ(lyingAtClear, 0);
    EXPECT_EQ(expAtClear, exp + 3 + 1) << "the stock, then the blue piece";
    EXPECT_EQ(stockAtClear, 0) << "credited once";
    EXPECT_FALSE(piece->gameObject()->activeSelf()) << "back in its pool";
}

}  // namespace
}  // namespace questtest
