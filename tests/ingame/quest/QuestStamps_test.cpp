// Stamps in a running quest (90010, solo). The HUD's stamp window is hidden there and nothing goes
// to the peers; set up by hand it holds stamps 1-6 on page 0 and 7-12 on page 1 from the battle's
// stamp asset, sends a tapped stamp unless the tap follows the last sent one too soon (2 s for the
// same stamp as the tap before, 0.5 s for another), and slides open and closed. A stamp voice
// arriving again within 0.2 s plays once. A stamp on the user shows a balloon over its direction
// arrow off screen, else over its HP gauge; the next stamp replaces it; it goes back to the pool
// after its animation, or after 3 s.
#include <gtest/gtest.h>

#include <vector>

#include "QuestFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameStamp.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/stamp/InGameStampIconFrame.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/hud/InGameStampController.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"

namespace questtest {
namespace {

using StampId = InGameStampDefs::Id;

class StampsTest : public QuestTest {
  protected:
    void StartDrill() {
        ASSERT_TRUE(StartQuest(90010, 7, 0));
        ASSERT_TRUE(
            StepUntil([] { return engine::FindFirstObjectByType<IngameUIObject>() != nullptr; }, 600));
        Step();
        window = engine::FindFirstObjectByType<IngameUIObject>()->stampWindow.Get();
        ASSERT_NE(window, nullptr);
    }
    void SetupRecording() {
        window->Setup([this](StampId id) { sent.push_back(id); });
    }
    InGameStampWindow* window = nullptr;
    std::vector<StampId> sent;
};

TEST_F(StampsTest, ASoloQuestHidesTheWindowAndSendsNoStamp) {
    StartDrill();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->ModelsOfPage(0).empty()) << "not set up in solo";
    PlayerManager* players = PlayerManager::Instance();
    players->PlayStamp(*players->CurrentPlayer(), StampId::Jorum_Ok);
    EXPECT_TRUE(players->PullOutStampRPCPool().empty());
}

TEST_F(StampsTest, StampsOneToSixAreOnThePageZeroAndSevenToTwelveOnPageOne) {
    StartDrill();
    window->gameObject()->SetActive(true);
    SetupRecording();
    std::vector<int> page0, page1;
    for (const auto* model : window->ModelsOfPage(0))
        page0.push_back(static_cast<int>(model->id));
    for (const auto* model : window->ModelsOfPage(1))
        page1.push_back(static_cast<int>(model->id));
    EXPECT_EQ(page0, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(page1, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(window->IsOpened());
    window->UpdateVisual(1);
    // A tap within 0.5 s of the game's start follows the initial "last sent" time 0 too soon.
    for (int i = 0; i < 60; ++i)
        Step();
    const std::vector<InGameStampIconFrame*> frames = engine::FindObjectsByType<InGameStampIconFrame>();
    ASSERT_EQ(frames.size(), 6u);
    for (InGameStampIconFrame* frame : frames) {
        ASSERT_NE(frame->Model(), nullptr);
        EXPECT_EQ(frame->Model()->page, 1);
    }
    frames.front()->OnClick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GE(static_cast<int>(sent.front()), 7);
}

struct TapCase {
    const char* name;
    std::vector<std::pair<StampId, float>> taps;
    std::vector<StampId> sent;
};

TEST_F(StampsTest, ATapFollowingTheLastSentStampTooSoonIsNotSent) {
    StartDrill();
    SetupRecording();
    const StampId a = StampId::Elsk_Greeting;
    const StampId b = StampId::Ivret_Greeting;
    const std::vector<TapCase> cases = {
        {"the same stamp twice within 2 s", {{a, 10.0f}, {a, 11.9f}}, {a}},
        {"the same stamp 2.1 s apart", {{a, 10.0f}, {a, 12.1f}}, {a, a}},
        {"two stamps 0.6 s apart", {{a, 10.0f}, {b, 10.6f}}, {a, b}},
        {"two stamps 0.4 s apart", {{a, 10.0f}, {b, 10.4f}}, {a}},
        {"A, B 0.3 s later, A 0.7 s after the first", {{a, 10.0f}, {b, 10.3f}, {a, 10.7f}}, {a, a}},
    };
    float base = 0.0f;
    for (const TapCase& c : cases) {
        sent.clear();
        base += 100.0f;
        for (const auto& [id, time] : c.taps)
            window->SelectStamp(id, base + time);
        EXPECT_EQ(sent, c.sent) << c.name;
        window->SelectStamp(StampId::Tavri_Victory, base + 50.0f);
    }
}

TEST_F(StampsTest, TheHandleSlidesThePanelOutByItsWidthAndBackIn) {
    StartDrill();
    window->gameObject()->SetActive(true);
    SetupRecording();
    engine::RectTransform* panel = window->baseImage.Get();
    ASSERT_NE(panel, nullptr);
    window->Close();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(window->pageToggleGroup.Get()->gameObject()->activeSelf());
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_NEAR(panel->anchoredPosition().x, -panel->rect().width, 0.01f);
    window->Open();
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 0.01f);
}

// Character 1's voice of stamp 1 is a sample row; it has none for stamp 2.
TEST_F(StampsTest, TheSameStampVoiceWithinAFifthOfASecondPlaysOnce) {
    StartDrill();
    InGameStamp* stamps = IngameManagerBase::Instance()->InGameStamp().get();
    ASSERT_NE(stamps, nullptr);
    using Voice = KorvoAudioDefinition::InGameCharacterVoice::Kind;
    EXPECT_EQ(stamps->latestPlayedVoice.first, Voice::None);
    stamps->PlayVoiceAsync(1, StampId::Ivret_Greeting, 5.0f).Forget();
    EXPECT_EQ(stamps->latestPlayedVoice.first, Voice::None) << "no voice row";
    stamps->PlayVoiceAsync(1, StampId::Elsk_Greeting, 5.0f).Forget();
    const Voice played = stamps->latestPlayedVoice.first;
    EXPECT_NE(played, Voice::None);
    stamps->PlayVoiceAsync(1, StampId::Elsk_Greeting, 5.15f).Forget();
    EXPECT_FLOAT_EQ(stamps->latestPlayedVoice.second, 5.0f) << "within 0.2 s: once";
    stamps->PlayVoiceAsync(1, StampId::Elsk_Greeting, 5.3f).Forget();
    EXPECT_FLOAT_EQ(stamps->latestPlayedVoice.second, 5.3f);
    EXPECT_EQ(stamps->latestPlayedVoice.first, played);
    Step();
}

int PlayingBalloons() {
    int playing = 0;
    for (const InGameStampController* balloon : engine::FindObjectsByType<InGameStampController>())
        playing += balloon->IsPlaying() ? 1 : 0;
    return playing;
}

// The user's arrow reads it off screen in this quest: the arrow takes the balloon. Without the
// arrow the active HP gauge takes it.
TEST_F(StampsTest, AStampGoesOverTheArrowOffScreenElseOverTheGaugeAndTheNextReplacesIt) {
    StartDrill();
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    PlayerHPGauge* gauge = user->HpGauge.Get();
    OtherPlayerDirectionArrow* arrow = user->otherPlayerDirectionArrow.Get();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(gauge->gameObject()->activeInHierarchy());
    ASSERT_FALSE(arrow->IsInScreenOtherPlayer());
    user->PlayStamp(StampId::Jorum_Ok);
    EXPECT_NE(arrow->Stamp(), nullptr);
    EXPECT_EQ(gauge->Stamp(), nullptr);
    // The template's "multistamp" plays 2 s.
    for (int i = 0; i < 110; ++i)
        Step();
    EXPECT_EQ(PlayingBalloons(), 1);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(PlayingBalloons(), 0);
    EXPECT_EQ(arrow->Stamp(), nullptr);

    engine::Destroy(arrow->gameObject());
    Step();
    user->PlayStamp(StampId::Jorum_Ok);
    InGameStampController* first = gauge->Stamp();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    Step();
    Step();
    EXPECT_LT((first->transform()->position() - gauge->stampPoint.Get()->position()).magnitude(), 0.001f)
        << "it follows the stamp point";
    user->PlayStamp(StampId::Tavri_Victory);
    ASSERT_NE(gauge->Stamp(), nullptr);
    EXPECT_EQ(PlayingBalloons(), 1) << "the first disappeared";
}

TEST_F(StampsTest, ABalloonWithoutAnEndingAnimationGoesBackAfterThreeSeconds) {
    StartDrill();
    auto* canvas = engine::FindFirstObjectByType<IngameUIObject>()->transform();
    InGameStampController* balloon = InGameStampController::GenerateStamp(*canvas);
    ASSERT_NE(balloon, nullptr);
    balloon->animator = nullptr;
    balloon->PlayAsync(StampId::Jorum_Ok, nullptr).Forget();
    for (int i = 0; i < 175; ++i)
        Step();
    EXPECT_TRUE(balloon->IsPlaying());
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_FALSE(balloon->IsPlaying());
}

}  // namespace
}  // namespace questtest
