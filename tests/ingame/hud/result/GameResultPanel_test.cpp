// The result panel on its content template and the sample master rows: what it shows, when it is
// finished and how the damage-ranking quests close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/task/CompletionSource.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/hud/RankUpEffectController.h"
#include "ingame/hud/RankUpEffectManager.h"
#include "ingame/hud/result/GameResultPlayerPanel.h"
#include "ingame/hud/result/GameResultRewardGrid.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"
#include "support/LogCapture.h"

namespace resulttest {
namespace {

using KorvoFunctionApp::ExperienceInfo;

std::string TextOf(const engine::ObjectRef<engine::Text>& text) {
    return text.Get() ? text.Get()->text() : std::string("<none>");
}

// Reads the object's own active flag and takes no account of its parents, so a child can count as
// active while its parent is switched off. A null pointer counts as inactive.
bool Active(const engine::GameObject* object) {
    return object && object->activeSelf();
}

// Adds the player data to what the base fixture cleans up, and a helper for the tests that need a
// panel past its entry animation rather than one only initialised.
class GameResultPanelTest : public ResultTest {
  protected:
    // The player data is a singleton that outlives a single test, so it is dropped here. Otherwise
    // the auto-quest flags one test sets would still be on for the next. It goes before the base
    // fixture takes down the rest.
    void TearDown() override {
        PlayerDataManager::Destroy();
        ResultTest::TearDown();
    }
    // Initialises the panel and runs its entry animation for a second and a half.
    void Enter(GameResultPanel& panel, const GameResultPanelParam& record) {
        // A fatal failure in a helper returns from that helper only. Passing it on here stops
        // Enter, and callers wrap Enter the same way to stop the test itself.
        ASSERT_NO_FATAL_FAILURE(Initialize(panel, record));
        // Nobody awaits the entry task; it advances with the frames run on the next line.
        panel.InAnimation({}).Forget();
        Frames(90);
    }
};

// The expected texts come from Record: 31 kills are fixed there, and each ExperienceInfo holds
// experience first and level second. From {50, 1} to {200, 2} the gain is 200 - 50 = 150, and the
// rank shown is the one after the quest.
TEST_F(GameResultPanelTest, ThePanelShowsTheQuestWithDifficultyTheKillsTheRankAfterAndTheGain) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    const auto record = Record(10002, {50, 1}, {200, 2});
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    EXPECT_EQ(TextOf(panel->questName), "Forest Road(Normal)");
    EXPECT_TRUE(Active(panel->difficultyTitleFrame->gameObject()));
    EXPECT_EQ(panel->difficultyTitleFrame->DifficultyLevel(), 1);
    EXPECT_EQ(TextOf(panel->killCountValue), "31");
    EXPECT_EQ(TextOf(panel->rankValue), "2");
    EXPECT_EQ(TextOf(panel->addExpValue), "+150");
    EXPECT_EQ(TextOf(panel->finishButtonText), "Finish");
}

// The ratio is the share of the current level already covered: (experience - this level's start) /
// (next level's start - this level's start). For rank 2 that is (200 - 100) / (300 - 100) = 0.5,
// and for team level 6 it is (152 - 150) / (210 - 150) = 2/60. The top rank has no next start to
// divide by and reads as 1.
TEST_F(GameResultPanelTest, TheGaugeReadsThePlayerRanksOrInADeveloperStartTheTeamLevels) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    struct Case {
        const char* name;
        ExperienceInfo after;
        bool developerStart;
        float ratio;
    };
    const Case cases[] = {
        {"half way from rank 2 (100) to rank 3 (300)", {200, 2}, false, 0.5f},
        {"the top rank (6, at 1500) is full", {1700, 6}, false, 1.0f},
        {"team level 6 (150) toward 7 (210)", {152, 6}, true, 2.0f / 60.0f},
    };
    for (const Case& c : cases) {
        auto record = Record(10002, {0, 1}, c.after);
        // The flag picks the table the level is looked up in, so it has to be on the record before
        // the panel is initialised.
        record->IsDeveloperStart = c.developerStart;
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
        EXPECT_FLOAT_EQ(panel->ExpGaugeRatio(), c.ratio) << c.name;
        // Current and target already agree after the initialisation, with no frame run for the
        // gauge to move, so it starts at its place instead of filling up to it.
        EXPECT_FLOAT_EQ(panel->expGauge->CurrentRatio(), c.ratio) << c.name;
        EXPECT_FLOAT_EQ(panel->expGauge->TargetRatio(), c.ratio) << c.name;
    }
}

// The multiplier counts in ten-thousandths, so 10000 means the plain rate and gives no badge. The
// text is the quotient without trailing zeros: 10001 / 10000 gives 1.0001 and 15000 / 10000 gives
// 1.5.
TEST_F(GameResultPanelTest, AMultiplierAbove10000ShowsTheBadgeARedGainAndTheRate) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    // The frame effect's template comes from the built-in catalogue, so the asset facade must
    // stand before a panel with a badge is initialised.
    StartAssets();
    struct Case {
        int multiplier;
        bool badge;
        std::string rate;
    };
    const Case cases[] = {{10000, false, ""}, {10001, true, "EXP x1.0001"}, {15000, true, "EXP x1.5"}};
    for (const Case& c : cases) {
        const auto record = Record(10002, {50, 1}, {200, 2}, c.multiplier);
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
        EXPECT_EQ(panel->IsExpUp(), c.badge) << c.multiplier;
        EXPECT_EQ(Active(panel->expUpIcon.Get()), c.badge) << c.multiplier;
        const engine::Color gain = panel->addExpValue->color();
        // Comparing the equality with the flag tests both directions: the gain must be pure red
        // with the badge and must not be pure red without it.
        EXPECT_EQ(gain == engine::Color(1.0f, 0.0f, 0.0f, 1.0f), c.badge) << c.multiplier;
        if (c.badge) {
            EXPECT_EQ(TextOf(panel->expUpText), c.rate);
            // The effect is recognised by its object name under the frame, which ties this check
            // to the manager's template name.
            EXPECT_NE(panel->expUpFrame->transform()->Find(CommonIconFrameEffectManager::kTemplateName),
                      nullptr);
        }
    }
}

// The multiplier stays at its default of 10000, so whatever appears here comes from the
// double-reward flag alone. Running without the flag as well proves that the badge and frame are
// not simply part of the template.
TEST_F(GameResultPanelTest, TheDoubleRewardBadgeAndFrameShowExactlyWithTheBoost) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    StartAssets();
    for (const bool doubleAp : {false, true}) {
        auto record = Record(10002, {50, 1}, {200, 2});
        record->IsDoubleAp = doubleAp;
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
        EXPECT_EQ(Active(panel->DoubleRewardIcon.Get()), doubleAp);
        const bool framed = panel->rewardGridScrollView->transform()->Find(
                                CommonIconFrameEffectManager::kTemplateName) != nullptr;
        EXPECT_EQ(framed, doubleAp);
    }
}

// The solo and co-op layouts exclude each other: one parent is active, the other is not, and the
// content spacing follows the choice. In co-op the participants fill the four panels from the
// front, so two participants leave panels 2 and 3 hidden.
TEST_F(GameResultPanelTest, ASoloResultFillsTheSoloPanelAndACoopResultTheFirstPanelsOnly) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    const auto solo = Record(10002, {50, 1}, {200, 2});
    GameResultPanel* soloPanel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*soloPanel, *solo));
    EXPECT_TRUE(Active(soloPanel->soloPlayerPanel->gameObject()));
    EXPECT_FALSE(Active(soloPanel->multiPlayerPanelsParent.Get()));
    EXPECT_EQ(TextOf(soloPanel->soloPlayerPanel->playerName), "Mika");
    // Record passes the key KEY_CLASS_TYPE_TANK; the panel shows its entry from the English string
    // table the fixture selects.
    EXPECT_EQ(TextOf(soloPanel->soloPlayerPanel->playerClassName), "Tank");
    EXPECT_EQ(soloPanel->contentLayout->spacing, soloPanel->soloPlayerContentLayoutSpace);

    auto coop = Record(10002, {50, 1}, {200, 2});
    coop->IsSolo = false;
    // Joins the one participant Record has already put in the list, so Mika stays first and this
    // one, of rank 12, takes the second panel.
    coop->PartocopantList.emplace_back(CharacterIconParam(2, true), 0, "Other", 12, "");
    GameResultPanel* coopPanel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*coopPanel, *coop));
    EXPECT_FALSE(Active(coopPanel->soloPlayerPanel->gameObject()));
    EXPECT_TRUE(Active(coopPanel->multiPlayerPanelsParent.Get()));
    // Fatal, because the loop below indexes the four panels directly.
    ASSERT_EQ(coopPanel->multiPlayerPanels.size(), 4u);
    const std::vector<std::string> names = {"Mika", "Other"};
    for (std::size_t i = 0; i < 4; ++i) {
        GameResultPlayerPanel* player = coopPanel->multiPlayerPanels[i].Get();
        EXPECT_EQ(Active(player->gameObject()), i < 2) << i;
        if (i < 2) {
            EXPECT_EQ(TextOf(player->playerName), names[i]);
        }
    }
    EXPECT_EQ(TextOf(coopPanel->multiPlayerPanels[1]->playerRankValue), "12");
    EXPECT_EQ(coopPanel->contentLayout->spacing, coopPanel->multiPlayerContentLayoutSpace);
    // The default passed is false, so a true result means that showing the co-op result really
    // stored the flag.
    EXPECT_TRUE(save->GetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlay, false));
}

// Each way gets a new panel, because a finished panel could not show that the next way finishes it
// too.
TEST_F(GameResultPanelTest, TheFinishButtonTheCloseButtonOrTheBackKeyFinishThePanel) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    enum class Way { Finish, Close, BackKey };
    for (const Way way : {Way::Finish, Way::Close, Way::BackKey}) {
        const auto record = Record(10002, {50, 1}, {200, 2});
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Enter(*panel, *record));
        // Holds only once the entry is over and nothing else keeps the panel busy; before that,
        // the back key case below could not finish the panel.
        ASSERT_TRUE(panel->IsEnableAndroidBackKey());
        EXPECT_FALSE(panel->IsFinished());
        switch (way) {
            case Way::Finish:
                panel->finishButton->CustomOnClickCallBack();
                break;
            case Way::Close:
                panel->closeButton->CustomOnClickCallBack();
                break;
            case Way::BackKey:
                // The key has to be down while a frame runs, since the panel can notice it only
                // during its update. It is released afterwards so that it is not still held in
                // later frames.
                engine::Input::PressKey(engine::KeyCode::Escape);
                Frame();
                engine::Input::ReleaseKey(engine::KeyCode::Escape);
                break;
        }
        EXPECT_TRUE(panel->IsFinished()) << static_cast<int>(way);
        // The old panel is removed, and a frame run, before the next way builds its own, so the
        // two never react to the same input.
        engine::Destroy(panel->gameObject());
        Frame();
    }
}

// A rank that rose plays the rank-up effect a second after the entry, and the panel takes the
// back key only once it has ended; a developer start's team levels never play it.
TEST_F(GameResultPanelTest, ARisenRankPlaysTheRankUpEffectBeforeThePanelTakesTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    // Registered before the effect is instantiated, because the effect's director and timeline are
    // components of this set.
    engine::RegisterTimelineComponents(registry);
    // The effect is an object of its own, outside the panel. Nothing hands it over: the panel
    // finds it through the manager made here.
    engine::GameObject* made = engine::ObjectTemplate::Load("RankUpEffect").Instantiate(registry);
    RankUpEffectController* effect = made->GetComponent<RankUpEffectManager>()->rankUpEffect.Get();
    ASSERT_NE(effect, nullptr);
    const double duration = effect->director->duration();
    // The ordinary start comes first and leaves the effect inactive again, so the developer start
    // afterwards must find it untouched.
    for (const bool developerStart : {false, true}) {
        auto record = Record(10002, {50, 1}, {350, 3});
        record->IsDeveloperStart = developerStart;
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Enter(*panel, *record));
        if (developerStart) {
            EXPECT_FALSE(effect->gameObject()->activeSelf());
            EXPECT_TRUE(panel->IsEnableAndroidBackKey());
            continue;
        }
        // With the 90 frames of Enter this makes 150 frames, or 2.5 seconds. That is past the
        // entry and the one-second wait, yet the effect must still be playing.
        Frames(60);
        ASSERT_TRUE(effect->gameObject()->activeSelf());
        // The effect names the ranks at both ends of the rise, 1 and 3, and does not stop at 2 in
        // between.
        EXPECT_EQ(effect->beforeRankText->text(), "1");
        EXPECT_EQ(effect->afterRankText->text(), "3");
        EXPECT_FALSE(panel->IsEnableAndroidBackKey());
        // Counts the whole duration from a moment when the effect is already running, plus 20
        // frames to spare, so it has surely ended by then.
        Frames(static_cast<int>(duration * 60.0) + 20);
        EXPECT_FALSE(effect->gameObject()->activeSelf());
        EXPECT_TRUE(panel->IsEnableAndroidBackKey());
        engine::Destroy(panel->gameObject());
        Frame();
    }
}

// With the auto quest active nobody presses anything: the finish button is disabled from the
// initialisation on, and within two seconds the panel hands over to repeating and finishes by
// itself. IsLose mirrors the record's IsClear being false, hence the lose template.
TEST_F(GameResultPanelTest, AnAutoRepeatedQuestSwitchesToRepeatingAndClosesByItself) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    // Set before the panel is initialised, since the button is already disabled when that ends.
    PlayerDataManager::Instance()->AutoQuest.IsAutoQuestActive = true;
    auto record = Record(10002, {50, 1}, {200, 2});
    record->IsClear = false;
    GameResultPanel* panel = MakePanel(false);
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    EXPECT_FALSE(panel->finishButton->enabled());
    panel->InAnimation({}).Forget();
    Frames(120);
    const AutoQuestData& autoQuest = PlayerDataManager::Instance()->AutoQuest;
    EXPECT_TRUE(autoQuest.RepeatQuest);
    EXPECT_FALSE(autoQuest.IsAutoQuestActive);
    EXPECT_TRUE(autoQuest.IsLose);
    EXPECT_TRUE(panel->IsFinished());
}

TEST_F(GameResultPanelTest, AQuestWithoutARowKeepsTheTemplatesNameWithOneWarningAndClosesAsAnOrdinaryQuest) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    // Started after the master data is loaded, so the count of one warning covers the panel alone.
    testsupport::LogCapture log;
    const auto record = Record(99999, {50, 1}, {200, 2});
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    EXPECT_EQ(TextOf(panel->questName), "Quest");
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Quest 99999 has no master row"));
    // Called without an entry animation or a further frame: for a quest outside the damage ranking
    // the handler finishes the panel within the call.
    panel->OnClickFinishButton();
    EXPECT_TRUE(panel->IsFinished());
}

// The damage-ranking result popup of the event battle.
class HeldRankingPopup final : public IGameResultDamageRankingPopup {
  public:
    engine::Task<void> ShowDamageRankingPopup(engine::CancellationToken token) override {
        // Counted before the wait, so the test can tell how often the popup was asked for while it
        // is still open.
        ++shown;
        co_await closed.GetTask(token);
    }
    int shown = 0;
    // Stands for the player closing the popup: the task above stays suspended until the test
    // completes this source.
    engine::CompletionSource<void> closed;
};

// The least a breakable has to offer. It starts visible, so a hidden one proves that the manager
// reached it, and its UUID of 1 is the key the test later removes it by.
class StandingObject final : public IBreakableObject {
  public:
    engine::Vector3 GetWorldPosition() const override { return {}; }
    engine::Vector3 GetLocalPosition() const override { return {}; }
    std::uint16_t GetObjectUUID() const override { return 1; }
    float GetObjectScale() const override { return 1.0f; }
    void SetVisible(bool value) override { visible = value; }
    bool visible = true;
};

// During the event the finish step runs through the popup: a press opens it, the panel stays
// unfinished while it is open, and closing it finishes the panel.
TEST_F(GameResultPanelTest, ADamageRankingQuestDuringItsEventWaitsForTheRankingPopupOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    HeldRankingPopup popup;
    // Declared after the popup, so it is destroyed first and the service never points at a popup
    // that is gone.
    engine::Installed<IGameResultDamageRankingPopup>::Scope install(popup);
    const auto record = Record(60001, {50, 1}, {200, 2});
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Enter(*panel, *record));
    EXPECT_EQ(TextOf(panel->finishButtonText), "Next");
    EXPECT_TRUE(Active(panel->DamageRankingHeader->gameObject()));
    EXPECT_FALSE(Active(panel->NormalHeader->gameObject()));
    // Three presses on two buttons with no frame in between. Only the first may open the popup;
    // the others arrive while the closing is already under way.
    panel->finishButton->CustomOnClickCallBack();
    panel->closeButton->CustomOnClickCallBack();
    panel->finishButton->CustomOnClickCallBack();
    Frames(3);
    EXPECT_EQ(popup.shown, 1);
    EXPECT_FALSE(panel->IsEnableAndroidBackKey());
    EXPECT_FALSE(panel->IsFinished());
    popup.closed.TrySetResult();
    // Gives the panel's waiting task a frame to resume after the popup has closed.
    Frame();
    EXPECT_TRUE(panel->IsFinished());
}

TEST_F(GameResultPanelTest, ADamageRankingQuestAfterItsEventHidesTheBreakablesAndFinishes) {
    // The patch goes into a copy of the sample database made for this test. It moves the end of
    // the event, so the same quest 60001 now counts as being past it.
    ASSERT_NO_FATAL_FAILURE(
        LoadMaster("UPDATE master_event_damage_rankings SET event_end_date = 1704034801;"));
    // The manager is reached through Instance() on the following lines, so its component must
    // exist first.
    engine::GameObject::Create("BreakableObjectManager")->AddComponent<BreakableObjectManager>();
    StandingObject object;
    BreakableObjectManager::Instance()->AddBreakableObject(object);
    HeldRankingPopup popup;
    // Installed although it must not be used: a count of 0 then means the panel chose not to show
    // it, not that none was available.
    engine::Installed<IGameResultDamageRankingPopup>::Scope install(popup);
    const auto record = Record(60001, {50, 1}, {200, 2});
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Enter(*panel, *record));
    panel->OnClickFinishButton();
    Frame();
    EXPECT_EQ(popup.shown, 0);
    EXPECT_FALSE(object.visible);
    EXPECT_TRUE(panel->IsFinished());
    // The manager refers to the local object, so it is taken out while that object is still alive,
    // ahead of the fixture's teardown.
    BreakableObjectManager::Instance()->RemoveBreakableObject(1);
}

}  // namespace
}  // namespace resulttest
