// The lasting lowering of the image quality and the progress bar's pace, on a bare manager.
#include <gtest/gtest.h>

#include "QuestFixture.h"

namespace questtest {
namespace {

class PerformanceTest : public QuestTest {
  protected:
    IngameManager* BareManager() {
        return engine::GameObject::Create("IngameManager")->AddComponent<IngameManager>();
    }
    // The frame at which a run of frames of `seconds` forces the quality down; 0 when none does.
    static int ForcedAt(IngameManager* manager, float seconds, int frames) {
        for (int frame = 1; frame <= frames; ++frame)
            if (manager->LowFpsResolutionChecked(seconds)) return frame;
        return 0;
    }
};

TEST_F(PerformanceTest, FramesOfAHundredMillisecondsForceTheQualityDownAtTheThirtyFirst) {
    IngameManager* manager = BareManager();
    EXPECT_EQ(ForcedAt(manager, 0.1f, 100), 31);
    EXPECT_EQ(manager->GetImageQualityType(), IngameManager::ImageQualityType::Low);
    EXPECT_EQ(save_->GetInt(KorvoLocalSaveKey::ImageQuality, 1), 0);
    EXPECT_TRUE(save_->GetBool(KorvoLocalSaveKey::IsImageQualityForcedChange, false));
}

TEST_F(PerformanceTest, FramesOfTwentyFiveMillisecondsNeverCount) {
    IngameManager* manager = BareManager();
    EXPECT_EQ(ForcedAt(manager, 0.025f, 10000), 0);
    EXPECT_EQ(manager->GetImageQualityType(), IngameManager::ImageQualityType::Standard);
}

TEST_F(PerformanceTest, TheDefaultsStandUntilTheParametersAreRead) {
    // The sample database's rows 23 (30 frames a second) and 24 (50000, 5 s).
    IngameManager* manager = BareManager();
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTimeThreshold(), 0.03f);
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTotalTimeLimit(), 3.0f);
    manager->ReadImageQualityThresholds();
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTimeThreshold(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTotalTimeLimit(), 5.0f);
}

TEST(ProgressBarTest, FromAShownPointTwoToATargetOfPointFourTakesFortyOneFrames) {
    ProgressBarInformation bar;
    bar.TargetRate = 0.2f;
    while (bar.CurrentRate < 0.2f)
        bar.Advance();
    ASSERT_EQ(bar.CurrentRate, 0.2f);
    bar.TargetRate = 0.4f;
    int frames = 0;
    while (bar.CurrentRate < 0.4f && frames < 1000) {
        bar.Advance();
        ++frames;
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(bar.CurrentRate, 0.4f);
    EXPECT_FALSE(bar.Advance());
}

TEST(ProgressBarTest, ATargetOfOneIsShownAtTheNextFrame) {
    ProgressBarInformation bar;
    bar.TargetRate = 0.3f;
    bar.Advance();
    bar.TargetRate = 1.0f;
    EXPECT_TRUE(bar.Advance());
    EXPECT_EQ(bar.CurrentRate, 1.0f);
    EXPECT_TRUE(bar.IsDone());
}

}  // namespace
}  // namespace questtest
