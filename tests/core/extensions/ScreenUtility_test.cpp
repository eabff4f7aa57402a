/*
 * Tests how the stored image quality sets the screen size, and how corner radii are read and
 * cached. A quality is written through a real LocalSaveManager, ScreenUtility turns it into a
 * rate, and the rate scales the size remembered at start-up. That size and the radii are static
 * state, so the fixture resets them before and after each test. Initialize has to run while the
 * screen still has its start-up size; without it, the first ApplyResolution takes the current
 * size.
 */
#include "core/extensions/ScreenUtility.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"

namespace {

using engine::FullScreenMode;
using engine::Resolution;
using engine::Screen;
using Position = ScreenUtility::RoundedCornerPosition;

// Gives each test its own data folder, a loaded scene with a save manager, and a 1920 x 1080
// window.
class ScreenUtilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "screenutility-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so pattern holds the
        // real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        engine::PlayerPrefs::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        // The save manager is looked up in the loaded scenes, so a scene has to exist before its
        // object is created.
        engine::SceneManager::LoadScene("Root");
        saves_ = engine::GameObject::Create("Managers")->AddComponent<LocalSaveManager>();

        Screen::ResetForTests();
        Screen::SetResolution(1920, 1080, FullScreenMode::Windowed, 60, 1);
        // Drops the start-up size and corner radii left by an earlier test, which would otherwise
        // decide the results of this one.
        ScreenUtility::ResetForTests();
    }

    void TearDown() override {
        ScreenUtility::ResetForTests();
        Screen::ResetForTests();
        engine::SceneManager::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        // Removed after the scenes are gone and the data path is cleared, so nothing still points
        // at the folder.
        std::filesystem::remove_all(folder_);
    }

    // No value deletes the key, so a test can tell a preference never saved from one saved as 1.
    void SetQuality(std::optional<int> quality) {
        if (quality)
            saves_->SetInt(KorvoLocalSaveKey::ImageQuality, *quality);
        else
            saves_->DeleteKey(KorvoLocalSaveKey::ImageQuality);
    }

    std::string folder_;
    LocalSaveManager* saves_ = nullptr;
};

TEST_F(ScreenUtilityTest, TheRateFollowsTheImageQualityPreference) {
    struct Case {
        std::optional<int> quality;
        float rate;
    };
    // An absent preference gives the same rate as 1, the standard quality.
    const Case cases[] = {{std::nullopt, 0.75f}, {0, 0.5f}, {1, 0.75f}, {2, 1.0f}};
    for (const Case& c : cases) {
        SetQuality(c.quality);
        EXPECT_EQ(ScreenUtility::GetResolutionRate(), c.rate) << c.quality.value_or(-1);
    }
    // A fourth quality makes this fail, as a reminder to extend the table above.
    EXPECT_EQ(ProjectDefinition::ResolutionRateDictionary.size(), 3u);
}

TEST_F(ScreenUtilityTest, AQualityThatIsNoImageQualityCountsAsStandardWithAWarning) {
    testsupport::LogCapture log;
    for (int stored : {3, -1, 99}) {
        SetQuality(stored);
        EXPECT_EQ(ScreenUtility::GetResolutionRate(), 0.75f) << stored;
    }
    // Three reads give three warnings: the warning is repeated for each bad read, not logged once.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 3u);
}

TEST_F(ScreenUtilityTest, ApplyResolutionScalesTheStartUpSizeNeverTheCurrentOne) {
    ScreenUtility::Initialize();
    struct Step {
        std::optional<int> quality;
        int width, height;
    };
    // The steps run on one screen without a reset, so each one starts from the size the previous
    // one left. Scaling that size instead of the original would make the second step 1080 wide
    // (1440 * 0.75).
    const Step steps[] = {
        {std::nullopt, 1440, 810},  // absent: Standard, 75 %
        {std::nullopt, 1440, 810},  // again: no shrinking
        {2, 1920, 1080},            // High restores the start-up size exactly
        {0, 960, 540},
        {1, 1440, 810},
    };
    for (const Step& step : steps) {
        SetQuality(step.quality);
        const float rate = ScreenUtility::ApplyResolution();
        // An absent preference is looked up as 1, whose entry is 0.75.
        EXPECT_EQ(rate, ProjectDefinition::ResolutionRateDictionary.at(
                            static_cast<ProjectDefinition::ImageQualityType>(step.quality.value_or(1))));
        // ApplyResolution also replaces the 60/1 set by the fixture with 15/1 and switches from
        // windowed to a full-screen window. The remembered original keeps 60/1.
        EXPECT_EQ(Screen::currentResolution(), (Resolution{step.width, step.height, {15, 1}}));
        EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    }
    EXPECT_EQ(ScreenUtility::originalResolution(), (Resolution{1920, 1080, {60, 1}}));
    EXPECT_EQ(ScreenUtility::ApplyResolutionInGame(), 0.75f);
    EXPECT_EQ(ScreenUtility::ApplyResolutionOutGame(), 0.75f);
    EXPECT_EQ(Screen::width(), 1440);
}

TEST_F(ScreenUtilityTest, ScaledSizesAreTruncated) {
    Screen::SetResolution(1366, 767, FullScreenMode::Windowed, 60, 1);
    ScreenUtility::Initialize();
    SetQuality(1);
    ScreenUtility::ApplyResolution();
    EXPECT_EQ(Screen::width(), 1024);  // 1024.5
    EXPECT_EQ(Screen::height(), 575);  // 575.25
    SetQuality(0);
    ScreenUtility::ApplyResolution();
    // Half of the original 1366. Half of the 1024 just applied would be 512.
    EXPECT_EQ(Screen::width(), 683);
    EXPECT_EQ(Screen::height(), 383);  // 383.5
}

TEST_F(ScreenUtilityTest, WithoutInitializeTheCurrentSizeIsTakenAsTheOriginal) {
    Screen::SetResolution(1000, 600, FullScreenMode::Windowed, 60, 1);
    SetQuality(0);
    ScreenUtility::ApplyResolution();
    // The second call must not take 500 x 300 as a new original, which would end at 250 x 150.
    ScreenUtility::ApplyResolution();
    EXPECT_EQ(Screen::currentResolution(), (Resolution{500, 300, {15, 1}}));
}

TEST_F(ScreenUtilityTest, EachCornerAsksThePlatformForItsOwnCornerOnceAndIsCached) {
    // Three different radii make a mix-up between corners visible; the fourth corner is left unset
    // and reads 0.
    Screen::SetRoundedCornerRadius(Screen::Corner::BottomLeft, 40);
    Screen::SetRoundedCornerRadius(Screen::Corner::BottomRight, 12);
    Screen::SetRoundedCornerRadius(Screen::Corner::TopRight, 7);
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::BottomLeft), 40);
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::BottomRight), 12);
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::TopRight), 7);
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::TopLeft), 0);

    // All four change after the first read, so a result of 99 below would mean the platform was
    // asked again.
    for (Screen::Corner corner : {Screen::Corner::TopLeft, Screen::Corner::TopRight,
                                  Screen::Corner::BottomRight, Screen::Corner::BottomLeft})
        Screen::SetRoundedCornerRadius(corner, 99);
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::BottomLeft), 40);
    // Zero is a valid cached radius, so it cannot double as the mark for "not read yet".
    EXPECT_EQ(ScreenUtility::GetRoundedCornerRadius(Position::TopLeft), 0) << "a square corner is cached too";
}

TEST_F(ScreenUtilityTest, WithoutTheLocalSaveManagerTheStandardRateIsUsedAndAnErrorLogged) {
    // Stored as 2, which would give 1.0, so the 0.75 below can only come from the fallback. It has
    // to be saved first, because the next line removes the scenes that hold the manager.
    SetQuality(2);
    engine::SceneManager::ResetForTests();
    testsupport::LogCapture log({"no LocalSaveManager in the loaded scenes"});
    EXPECT_EQ(ScreenUtility::GetResolutionRate(), 0.75f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no LocalSaveManager"));
}

}  // namespace
