// The menu background on a ring of two slots and a picture table of its own, pictures written to
// the temporary content folder: which changes load, which keep the picture, the cross-fade, the
// particle effects, a picture that fails; and the size fitter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/background/BackGroundSizeFitter.h"
#include "outgame/core/background/MenuBackGroundImageSet.h"
#include "outgame/ui/fades/CanvasGroupFader.h"

namespace {

using namespace outgamecoretest;
using M = MenuCategory;

constexpr const char* kPictures = "Assets/Project/ArtAsset/IMAGES/outgameBackground/";

class BackGroundTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        Publish({Picture("pic_home", 270, 550), Picture("pic_shop", 300, 1000)});
        root_ = engine::GameObject::Create("Canvas");
        root_->AddComponent<engine::RectTransform>();
        root_->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("BackGround", root_->transform());
        Stretch(object->AddComponent<engine::RectTransform>());
        background_ = object->AddComponent<BackGroundManager>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* slot =
                engine::GameObject::Create("Slot" + std::to_string(i), object->transform());
            slot->AddComponent<engine::RectTransform>();
            auto* group = slot->AddComponent<engine::CanvasGroup>();
            auto* fader = slot->AddComponent<CanvasGroupFader>();
            fader->canvasGroup = group;
            background_->backgroundImages.push_back(slot->AddComponent<engine::Image>());
            background_->faders.push_back(fader);
        }
        AddSet({M::Home, M::QuestStageSelect}, "pic_home", true);
        AddSet({M::Shop}, "pic_shop", false);
        AddSet({M::Treasure}, "pic_missing", false);
        // A later set that lists Home too never decides.
        AddSet({M::Home}, "pic_shop", false);
        for (CanvasGroupFader* fader : Faders())
            fader->SetAlpha(0.0f);
    }
    engine::AssetEntry Picture(const std::string& name, int width, int height) {
        return Entry(kPictures + name + ".png", engine::AssetType::Texture, Png(width, height));
    }
    static void Stretch(engine::RectTransform* rect) {
        rect->SetAnchorMin(engine::Vector2::zero);
        rect->SetAnchorMax(engine::Vector2::one);
        rect->SetSizeDelta(engine::Vector2::zero);
    }
    void AddSet(std::vector<M> categories, std::string picture, bool particles) {
        engine::GameObject* object = engine::GameObject::Create("Set", background_->transform());
        auto* set = object->AddComponent<MenuBackGroundImageSet>();
        set->menuCategories = std::move(categories);
        set->backGroundSpritePath = std::move(picture);
        if (particles)
            set->backgroundParticles = engine::GameObject::Create("Particles", object->transform());
        background_->menuBackGroundImageSetList.push_back(set);
    }
    std::vector<CanvasGroupFader*> Faders() const {
        return {background_->faders[0].Get(), background_->faders[1].Get()};
    }
    void Change(M category) {
        engine::Task<void> change = background_->ChangeBackGround(category, {});
        ASSERT_TRUE(FramesUntil([&] { return change.IsCompleted(); }));
        change.GetResult();
    }
    void FadeIn() {
        engine::Task<void> fade = background_->FadeInCurrentImage();
        ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }));
        fade.GetResult();
    }
    float Alpha(int slot) const { return background_->faders[slot]->canvasGroup->alpha(); }
    engine::GameObject* Particles() const {
        return background_->menuBackGroundImageSetList[0]->backgroundParticles.Get();
    }
    static int References(const std::string& name) {
        return engine::AssetSystem::ReferenceCount(kPictures + name + ".png");
    }

    engine::GameObject* root_ = nullptr;
    BackGroundManager* background_ = nullptr;
};

// The first picture loads into the slot after the shown one, invisible until the cross-fade; a
// category sharing its set loads nothing and keeps the slot; the particles go off at every change.
TEST_F(BackGroundTest, APictureLoadsIntoTheNextSlotAndASharedSetLoadsNothing) {
    ASSERT_NO_FATAL_FAILURE(Change(M::Home));
    EXPECT_EQ(background_->CurrentImageIndex(), 1);
    EXPECT_EQ(background_->PreviousMenuCategory(), M::Home);
    ASSERT_NE(background_->CurrentImage()->sprite(), nullptr);
    EXPECT_EQ(background_->CurrentImage()->sprite()->pixelSize(), engine::Vector2(270, 550));
    EXPECT_EQ(Alpha(1), 0.0f) << "nothing visible changes before the cross-fade";
    EXPECT_TRUE(Particles()->activeSelf());
    EXPECT_EQ(Particles()->transform()->parent(), background_->CurrentImage()->transform());
    ASSERT_NO_FATAL_FAILURE(FadeIn());
    EXPECT_EQ(Alpha(1), 1.0f);
    EXPECT_EQ(Alpha(0), 0.0f);
    const int held = References("pic_home");

    ASSERT_NO_FATAL_FAILURE(Change(M::QuestStageSelect));
    EXPECT_EQ(background_->CurrentImageIndex(), 1) << "the shared picture stays in its slot";
    EXPECT_EQ(background_->PreviousMenuCategory(), M::QuestStageSelect);
    EXPECT_EQ(References("pic_home"), held) << "no load";
    EXPECT_FALSE(Particles()->activeSelf()) << "switched off at the change and left off";
}

// A category of no set keeps the old picture and the old category; the next change is compared
// with that older one. A detour through another picture loads the first one again into the next
// slot. A picture that fails to load leaves the old one shown, with one warning.
TEST_F(BackGroundTest, AnUnknownOrFailingCategoryKeepsTheOldPictureAndADetourReloads) {
    ASSERT_NO_FATAL_FAILURE(Change(M::Home));
    ASSERT_NO_FATAL_FAILURE(FadeIn());
    const auto homePicture = background_->CurrentImage()->sprite();
    ASSERT_NO_FATAL_FAILURE(Change(M::CharacterList));
    EXPECT_EQ(background_->PreviousMenuCategory(), M::Home);
    EXPECT_EQ(background_->CurrentImage()->sprite(), homePicture);
    EXPECT_EQ(background_->CurrentImageIndex(), 1);
    {
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Change(M::Treasure));
        EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "pic_missing.png of Treasure did not load"));
    }
    EXPECT_EQ(background_->PreviousMenuCategory(), M::Home);
    EXPECT_EQ(background_->CurrentImageIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(FadeIn());
    EXPECT_EQ(background_->CurrentImage()->sprite(), homePicture) << "the old picture is still shown";
    EXPECT_EQ(Alpha(1), 1.0f);

    ASSERT_NO_FATAL_FAILURE(Change(M::Shop));
    EXPECT_EQ(background_->CurrentImageIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(FadeIn());
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_EQ(Alpha(1), 0.0f);
    ASSERT_NO_FATAL_FAILURE(Change(M::Home));
    EXPECT_EQ(background_->CurrentImageIndex(), 1) << "the detour loads the home picture into the next slot";
    EXPECT_EQ(background_->CurrentImage()->sprite()->pixelSize(), engine::Vector2(270, 550));
}

// A cross-fade without a change fades the shown picture in again from 0; ActiveCurrentImage shows
// it at once.
TEST_F(BackGroundTest, AFadeWithoutAChangeStartsFromZeroAndActiveShowsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Change(M::Home));
    ASSERT_NO_FATAL_FAILURE(FadeIn());
    engine::Task<void> again = background_->FadeInCurrentImage();
    EXPECT_EQ(Alpha(1), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(Alpha(1), 1.0f);
    ASSERT_NO_FATAL_FAILURE(Change(M::Shop));
    background_->ActiveCurrentImage();
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_EQ(Alpha(1), 0.0f);
    EXPECT_EQ(background_->transform()->GetChild(background_->transform()->childCount() - 1),
              background_->CurrentImage()->transform());
}

// The fitter covers its parent in the parent's units: a picture taller than the screen takes the
// parent's width, another its height; a resized parent is fitted again in the next frame.
TEST_F(BackGroundTest, TheSizeFitterCoversItsParentAndRefitsWhenTheParentChanges) {
    ASSERT_NO_FATAL_FAILURE(Change(M::Shop));
    engine::Image* shop = background_->CurrentImage();
    auto* fitter = shop->gameObject()->AddComponent<BackGroundSizeFitter>();
    fitter->backGroundImage = shop;
    auto* parent = dynamic_cast<engine::RectTransform*>(background_->transform());
    fitter->parent = parent;
    Frame();
    // 300 x 1000 is taller than 1080 x 2200.
    EXPECT_EQ(shop->rectTransform()->sizeDelta(), engine::Vector2(1080, 3600));
    ASSERT_NO_FATAL_FAILURE(Change(M::Home));
    engine::Image* home = background_->CurrentImage();
    fitter->backGroundImage = home;
    fitter->Fit();
    EXPECT_EQ(home->rectTransform()->sizeDelta(), engine::Vector2(1080, 2200))
        << "270 x 550 keeps the screen's shape";
    parent->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    Frame();
    Frame();
    EXPECT_EQ(home->rectTransform()->sizeDelta(), engine::Vector2(540, 1100))
        << "refitted to the half-high parent";
}

}  // namespace
