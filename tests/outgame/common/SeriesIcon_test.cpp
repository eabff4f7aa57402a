// The armour-series icon on the sample rows: its picture by the series row, the tap naming the
// series, the optional long tap, the check mark and the switched-off taps.
#include <gtest/gtest.h>

#include <vector>

#include "SampleMaster.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/SeriesIcon.h"

namespace {

// Builds one SeriesIcon by hand, without a template: a button with a single tintable part, and a
// check mark. The tests call the button's callbacks directly, so no popup framework or simulated
// touch is needed.
class SeriesIconTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        // The scene has to be active before the master data is loaded, as the manager is an object
        // of that scene. The builder adds nothing to it.
        engine::SceneManager::LoadScene("Test");
        popuptest::LoadSampleMaster();
        engine::GameObject* root = engine::GameObject::Create("Series");
        icon_ = root->AddComponent<SeriesIcon>();
        engine::GameObject* button = engine::GameObject::Create("Button", root->transform());
        // The button stays inactive until its canvas group and parts are assigned, so it is never
        // activated half wired.
        button->SetActive(false);
        auto* korvoButton = button->AddComponent<KorvoButton>();
        korvoButton->buttonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
        engine::GameObject* face = engine::GameObject::Create("Face", button->transform());
        face->AddComponent<engine::RectTransform>();
        face_ = face->AddComponent<engine::Image>();
        korvoButton->partsList = {face};
        button->SetActive(true);
        icon_->iconButton = korvoButton;
        icon_->selectedCheckMark = engine::GameObject::Create("Check", root->transform());
    }
    SeriesIcon* icon_ = nullptr;
    engine::Image* face_ = nullptr;
};

TEST_F(SeriesIconTest, ATapNamesTheSeriesAndItsRowGivesThePicture) {
    std::vector<int> tapped;
    icon_->Setup(1, [&](int id) { tapped.push_back(id); });
    EXPECT_EQ(icon_->Id, 1);
    EXPECT_EQ(icon_->ImageName(), "series_icon_starter");
    EXPECT_FALSE(icon_->iconButton->CustomOnLongTapCallBack) << "no long tap unless given";
    // The callback passes on the id given to Setup, here 1, so one handler can serve several
    // icons.
    icon_->iconButton->CustomOnClickCallBack();
    EXPECT_EQ(tapped, std::vector<int>{1});

    int longTaps = 0;
    // Series 99 has no row, and the null tap action must still leave a callback that can be
    // called. The second Setup also replaces the first action, which is why tapped stays at one
    // entry.
    icon_->Setup(99, nullptr, [&] { ++longTaps; });
    EXPECT_EQ(icon_->ImageName(), "") << "no row: the picture stays";
    icon_->iconButton->CustomOnClickCallBack();  // no tap action: nothing
    icon_->iconButton->CustomOnLongTapCallBack();
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_EQ(longTaps, 1);
}

TEST_F(SeriesIconTest, TheCheckMarkTintsTheButtonAndDisablingStopsTheTapsInTheNormalColour) {
    icon_->Setup(1, [](int) {});
    icon_->UpdateSelectedCheckMark(false);
    // The reference colour is read after an explicit "not selected", so it is the colour that
    // clearing the mark has to bring back.
    const engine::Color normal = face_->color();
    icon_->UpdateSelectedCheckMark(true);
    EXPECT_TRUE(icon_->selectedCheckMark->activeSelf());
    EXPECT_NE(face_->color(), normal) << "a chosen series shows the invalid colour";
    icon_->UpdateSelectedCheckMark(false);
    EXPECT_FALSE(icon_->selectedCheckMark->activeSelf());
    EXPECT_EQ(face_->color(), normal);
    // Switched on first, so that the change to false below can only come from DisableInteraction.
    // The colour must stay normal, as a disabled icon should not look like a chosen one.
    icon_->iconButton->SetButtonEnable(true);
    EXPECT_TRUE(icon_->iconButton->buttonCanvasGroup->blocksRaycasts());
    icon_->DisableInteraction();
    EXPECT_FALSE(icon_->iconButton->buttonCanvasGroup->blocksRaycasts()) << "taps no longer reach it";
    EXPECT_EQ(face_->color(), normal);
}

}  // namespace
