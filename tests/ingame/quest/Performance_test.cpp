// The lasting lowering of the image quality and the progress bar's pace, on a bare manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MasterDatabaseBuilder.h"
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
        // Counting starts at 1 so that 0 stays free to mean that no frame forced the change. The
        // loop stops at the first forcing frame, and frames is only an upper bound.
        for (int frame = 1; frame <= frames; ++frame)
            if (manager->LowFpsResolutionChecked(seconds)) return frame;
        return 0;
    }
};

TEST_F(PerformanceTest, FramesOfAHundredMillisecondsForceTheQualityDownAtTheThirtyFirst) {
    IngameManager* manager = BareManager();
    // Thirty frames of 0.1 s nominally make 3.0 s, the default limit, and do not yet force the
    // change; the next one does.
    EXPECT_EQ(ForcedAt(manager, 0.1f, 100), 31);
    EXPECT_EQ(manager->GetImageQualityType(), IngameManager::ImageQualityType::Low);
    // The fallbacks given to both reads, 1 and false, differ from the expected values, so a key
    // that was never saved fails the test.
    EXPECT_EQ(save_->GetInt(KorvoLocalSaveKey::ImageQuality, 1), 0);
    EXPECT_TRUE(save_->GetBool(KorvoLocalSaveKey::IsImageQualityForcedChange, false));
}

// Each frame of 0.025 s is under the default threshold of 0.03 s. The 10000 frames add up to 250
// s, far past the 3 s limit, so this fails if fast frames are added to the total.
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
    // Reading turns the 30 frames a second into a frame time of 1/30 s, and 50000 into 50000 /
    // 10000 = 5 s.
    manager->ReadImageQualityThresholds();
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTimeThreshold(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTotalTimeLimit(), 5.0f);
}

// Parameters 23 (a frame rate) and 24 (a rate in 1/10000 s) replace the defaults only when they
// are present, readable and positive: a 0 would make every frame slow or one slow frame enough.
TEST_F(PerformanceTest, OnlyPositiveReadableParametersReplaceTheDefaults) {
    struct Case {
        const char* name;
        const char* patch;
        float threshold;
        float limit;
    };
    // The first four cases expect the defaults, 0.03 and 3. In the last, 20 frames a second give
    // 1/20 = 0.05 s and 50000 gives 5 s.
    const Case cases[] = {
        {"zero", "UPDATE master_in_game_commons SET parameter = '0' WHERE id IN (23, 24);", 0.03f, 3.0f},
        {"negative", "UPDATE master_in_game_commons SET parameter = '-20' WHERE id IN (23, 24);", 0.03f,
         3.0f},
        {"unreadable", "UPDATE master_in_game_commons SET parameter = 'x' WHERE id IN (23, 24);", 0.03f,
         3.0f},
        {"missing", "DELETE FROM master_in_game_commons WHERE id IN (23, 24);", 0.03f, 3.0f},
        {"20 and 50000",
         "UPDATE master_in_game_commons SET parameter = '20' WHERE id = 23;"
         "UPDATE master_in_game_commons SET parameter = '50000' WHERE id = 24;",
         0.05f, 5.0f},
    };
    for (const Case& c : cases) {
        const std::string patch = data_.Path() + "/patch.sql";
        // The temporary stream closes at the end of this statement, so the patch is written out
        // before the builder reads it. Each case overwrites the previous patch.
        std::ofstream(patch) << c.patch;
        masterdata_build::BuildOptions options;
        options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
        options.rowFiles =
            masterdata_build::RowFilesIn(std::string(KORVO_SOURCE_DIR) + "/content/masterdata/rows");
        // The patch goes after the sample's row files because its UPDATE and DELETE statements
        // need the rows to be there already.
        options.rowFiles.push_back(patch);
        options.outputPath = data_.Path() + "/patched.db";
        options.password = KORVO_MASTERDATA_PASSWORD;
        std::string error;
        ASSERT_TRUE(masterdata_build::BuildMasterDatabase(options, &error)) << c.name << ": " << error;
        master_->LoadDatabaseFile(options.outputPath, KORVO_MASTERDATA_PASSWORD);
        // A new manager starts from the defaults again, so thresholds read in one case cannot pass
        // for the result of the next.
        IngameManager* manager = BareManager();
        manager->ReadImageQualityThresholds();
        EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTimeThreshold(), c.threshold) << c.name;
        EXPECT_FLOAT_EQ(manager->LowImageQualityLowFrameTotalTimeLimit(), c.limit) << c.name;
        engine::Object::Destroy(manager->gameObject());
        Step();
        // Each case builds to this same path, so the file is removed to let the next build start
        // without it.
        std::filesystem::remove(options.outputPath);
    }
}

TEST(ProgressBarTest, FromAShownPointTwoToATargetOfPointFourTakesFortyOneFrames) {
    ProgressBarInformation bar;
    bar.TargetRate = 0.2f;
    // Brings the shown rate to exactly 0.2 first, so that the count below covers only the way from
    // 0.2 to 0.4.
    while (bar.CurrentRate < 0.2f)
        bar.Advance();
    ASSERT_EQ(bar.CurrentRate, 0.2f);
    bar.TargetRate = 0.4f;
    int frames = 0;
    // The bound of 1000 ends the loop if the bar stops short of its target; the count of 41 would
    // then fail.
    while (bar.CurrentRate < 0.4f && frames < 1000) {
        bar.Advance();
        ++frames;
    }
    EXPECT_EQ(frames, 41);
    // The rate lands exactly on the target, with no overshoot, and a further Advance returns false
    // because nothing is left to move.
    EXPECT_EQ(bar.CurrentRate, 0.4f);
    EXPECT_FALSE(bar.Advance());
}

// A target of 1 skips the gradual pace. At the pace of the test above, 0.2 in 41 frames, the way
// from 0.3 to 1 would take over 140 frames.
TEST(ProgressBarTest, ATargetOfOneIsShownAtTheNextFrame) {
    ProgressBarInformation bar;
    bar.TargetRate = 0.3f;
    bar.Advance();
    bar.TargetRate = 1.0f;
    // Advance returns true for the frame that makes the jump, and the bar counts as done straight
    // after it.
    EXPECT_TRUE(bar.Advance());
    EXPECT_EQ(bar.CurrentRate, 1.0f);
    EXPECT_TRUE(bar.IsDone());
}

}  // namespace
}  // namespace questtest
