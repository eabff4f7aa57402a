// The result panel's sounds on the real audio manager: the reward and rank-up sounds are loaded
// while the panel is shown, unloaded a second after the closing step, and unloaded at once when the
// panel goes before that second is over (or without having been closed, or while they load).
#include <gtest/gtest.h>

#include <string>

#include "ResultFixture.h"
#include "engine/object/GameObject.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace resulttest {
namespace {

using KorvoAudioDefinition::OutGameSound;
using KorvoFunctionApp::ExperienceInfo;

class GameResultPanelSoundTest : public ResultTest {
  protected:
    void SetUp() override {
        ResultTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(LoadMaster());
        StartAudio();
    }
    bool Loaded(OutGameSound::Kind kind) const { return audio->GetOutgameSoundLength(kind) > 0.0f; }
    bool BothLoaded() const {
        return Loaded(OutGameSound::Kind::RewardItemAcquisition) && Loaded(OutGameSound::Kind::UserRankUp);
    }
    bool NoneLoaded() const {
        return !Loaded(OutGameSound::Kind::RewardItemAcquisition) && !Loaded(OutGameSound::Kind::UserRankUp);
    }
    // Initialises the panel, frame by frame, until its sounds have loaded.
    void Show(GameResultPanel& panel, const GameResultPanelParam& record) {
        engine::Task<void> init = panel.InitializeAsync(record, {});
        for (int i = 0; i < 120 && !init.IsCompleted(); ++i)
            Frame();
        ASSERT_TRUE(init.IsCompleted());
        init.GetResult();
    }
};

TEST_F(GameResultPanelSoundTest, ThePanelsSoundsAreLoadedWhenItIsShown) {
    ASSERT_NE(audio->GetQuestResultSoundKindList(), nullptr);
    ASSERT_TRUE(NoneLoaded());
    const auto record = Record(10002, {50, 1}, {200, 2});
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Show(*panel, *record));
    EXPECT_TRUE(BothLoaded());
}

TEST_F(GameResultPanelSoundTest, TheSoundsAreUnloadedAfterTheDelayOrWhenThePanelGoesFirst) {
    struct Case {
        const char* name;
        bool close;
        // Frames from the close (or from the showing) to the panel's destruction; 0 keeps it.
        int destroyAfter;
    };
    const Case cases[] = {
        {"closed, kept past the delay", true, 0},
        {"closed, destroyed within the delay", true, 30},
        {"destroyed without closing", false, 30},
    };
    constexpr int kDelayFrames = static_cast<int>(GameResultPanel::kUnloadDelaySeconds * 60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = Record(10002, {50, 1}, {200, 2});
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Show(*panel, *record));
        ASSERT_TRUE(BothLoaded());
        if (c.close) {
            panel->finishButton->CustomOnClickCallBack();
            ASSERT_TRUE(panel->IsFinished());
        }
        if (c.destroyAfter == 0) {
            Frames(kDelayFrames - 10);
            EXPECT_TRUE(BothLoaded());
            Frames(20);
            EXPECT_TRUE(NoneLoaded());
            engine::Destroy(panel->gameObject());
            Frame();
            EXPECT_TRUE(NoneLoaded());
            continue;
        }
        Frames(c.destroyAfter);
        EXPECT_TRUE(BothLoaded());
        engine::Destroy(panel->gameObject());
        Frame();
        EXPECT_TRUE(NoneLoaded());
        // The cancelled unload of the panel that went does not touch the next panel's sounds.
        const auto next = Record(10002, {50, 1}, {200, 2});
        GameResultPanel* nextPanel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Show(*nextPanel, *next));
        Frames(kDelayFrames + 10);
        EXPECT_TRUE(BothLoaded());
        engine::Destroy(nextPanel->gameObject());
        Frame();
        EXPECT_TRUE(NoneLoaded());
    }
}

// A panel that goes while its sounds are still loading leaves none of them loaded.
TEST_F(GameResultPanelSoundTest, APanelDestroyedWhileItsSoundsLoadLeavesThemUnloaded) {
    for (int framesBeforeDestroy = 1; framesBeforeDestroy <= 3; ++framesBeforeDestroy) {
        SCOPED_TRACE(framesBeforeDestroy);
        const auto record = Record(10002, {50, 1}, {200, 2});
        GameResultPanel* panel = MakePanel();
        engine::Task<void> init = panel->InitializeAsync(*record, {});
        Frames(framesBeforeDestroy);
        engine::Destroy(panel->gameObject());
        Frames(30);
        EXPECT_TRUE(init.IsCompleted());
        EXPECT_TRUE(NoneLoaded());
    }
}

}  // namespace
}  // namespace resulttest
