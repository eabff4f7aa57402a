// The rarity stars, the rarity text and the need-item cell on objects of a test scene: which stars
// show for a rarity, the rarity's word and shading, and the need cell's counts, abbreviation and
// shortage colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityText.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/effects/UIVerticalGradientEffect.h"

namespace {

class RewardWidgetsTest : public testing::Test {
  protected:
    // The objects the tests create live in the active scene, so an empty one is loaded for each
    // test.
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
    }
    static std::vector<engine::ObjectRef<engine::GameObject>> Row(int count) {
        std::vector<engine::ObjectRef<engine::GameObject>> row;
        for (int i = 0; i < count; ++i)
            row.emplace_back(engine::GameObject::Create("Star" + std::to_string(i)));
        return row;
    }
    // "x" for a shown object, "." for a hidden one.
    static std::string Shown(const std::vector<engine::ObjectRef<engine::GameObject>>& row) {
        std::string shown;
        for (const auto& star : row)
            shown += star->activeSelf() ? 'x' : '.';
        return shown;
    }
    // The RectTransform goes on before the Text, which is a UI component laid out by it.
    static engine::Text* Label(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Text>();
    }
};

TEST_F(RewardWidgetsTest, StarsShowUpToTheRarityAndEmptyStarsTheRest) {
    auto* stars = engine::GameObject::Create("Stars")->AddComponent<RarityStars>();
    stars->stars = Row(5);
    auto* withEmpty = engine::GameObject::Create("WithEmpty")->AddComponent<RarityStarsWithEmpty>();
    withEmpty->stars = Row(5);
    withEmpty->emptyStars = Row(5);
    // Rarity r shows the first r stars and hides the first r empty ones, so the two rows always
    // add up to five: rarity 3 gives "xxx.." and "...xx". 0 shows no star, and 7 is more than the
    // row holds and must stop at its end.
    const struct {
        int rarity;
        const char* stars;
        const char* empty;
    } cases[] = {{0, ".....", "xxxxx"},
                 {1, "x....", ".xxxx"},
                 {3, "xxx..", "...xx"},
                 {5, "xxxxx", "....."},
                 {7, "xxxxx", "....."}};
    // The same two widgets serve all the cases, so each SetRarity starts from what the one before
    // left shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        stars->SetRarity(c.rarity);
        withEmpty->SetRarity(c.rarity);
        EXPECT_EQ(Shown(stars->stars), c.stars);
        EXPECT_EQ(Shown(withEmpty->stars), c.stars);
        EXPECT_EQ(Shown(withEmpty->emptyStars), c.empty);
    }
}

TEST_F(RewardWidgetsTest, TheNeedCellShowsBothCountsAndTheShortageColourWhileFewerAreHeld) {
    auto* cell = engine::GameObject::Create("Need")->AddComponent<NeedItemCountCell>();
    cell->needItemCountText = Label("NeedCount");
    cell->hasItemCountText = Label("HasCount");
    cell->defaultTextColor = engine::Color(1, 1, 1, 1);
    cell->shortageItemTextColor = engine::Color(1, 0, 0, 1);
    // Reads both labels anew at each call. The two always change colour together, so they are
    // compared as a pair.
    const auto colours = [&] {
        return std::vector<engine::Color>{cell->needItemCountText->color(), cell->hasItemCountText->color()};
    };
    const std::vector<engine::Color> normal(2, cell->defaultTextColor);
    const std::vector<engine::Color> shortage(2, cell->shortageItemTextColor);

    // Equal counts are no shortage; the colour changes only when fewer are held than needed.
    cell->Setup(161000, 5, 5);
    EXPECT_EQ(cell->needItemCountText->text(), "5");
    EXPECT_EQ(colours(), normal) << "as many held as needed";
    // The needed count is written out, while the held one is shortened. 11999 is cut to 11.9K and
    // not rounded up to 12.0K, which would hide that one is missing.
    cell->UpdateCount(12000, 11999);
    EXPECT_EQ(cell->needItemCountText->text(), "12000");
    EXPECT_EQ(cell->hasItemCountText->text(), "11.9K");
    EXPECT_EQ(colours(), shortage) << "one short";
    // Only the needed count changes. 11999 held against 4 needed brings the normal colour back.
    cell->UpdateCount(4, -1);
    EXPECT_EQ(cell->HasCount(), 11999) << "-1 keeps the held count";
    EXPECT_EQ(colours(), normal);
    // The needed count grows by 3, from 4 to 7, but the held count is replaced: it reads 2, not
    // 11999 + 2. With 2 against 7 the shortage colour returns.
    cell->AddCount(3, 2);
    EXPECT_EQ(cell->NeedCount(), 7);
    EXPECT_EQ(cell->hasItemCountText->text(), "2");
    EXPECT_EQ(colours(), shortage);
    // With the needed count at 0 nothing can be short, so the normal colour comes back as well.
    cell->ResetCount();
    EXPECT_EQ(cell->needItemCountText->text(), "0");
    EXPECT_EQ(colours(), normal);
}

// Rarity r takes the r-th word and the r-th pair of colours (top corners the top colour, bottom
// corners the bottom one); a rarity without an entry changes nothing.
TEST_F(RewardWidgetsTest, TheRarityTextTakesTheWordAndShadingOfItsRarity) {
    // The words come from a table written for this test, so changes to the game's own texts don't
    // affect it.
    testsupport::TempDirectory tables;
    testsupport::WriteRaw(tables / "Rarity.json", R"({"entries": {
        "N": {"ja": "N", "en": "N"}, "R": {"ja": "R", "en": "R"}, "SR": {"ja": "SR", "en": "SR"}}})");
    engine::LocalizationSettings::SetRoot(tables.Path());
    auto* widget = engine::GameObject::Create("Rarity")->AddComponent<RarityText>();
    widget->rarityText = Label("Word");
    // Rarities count from 1 and the lists from 0, so rarity 3 takes the entry at index 2, "SR".
    widget->localizedRarityString = {{"Rarity", "N"}, {"Rarity", "R"}, {"Rarity", "SR"}};
    const engine::Color top(1, 0.8f, 0, 1), bottom(0.6f, 0, 0.4f, 1);
    // Each pair holds the bottom colour first and the top colour second. The empty pairs stand for
    // white, as the check after SetUp(1) shows.
    widget->verticalGradationColors = {{}, {}, {bottom, top}};

    widget->SetUp(3);
    EXPECT_EQ(widget->rarityText->text(), "SR");
    auto* shading = widget->rarityText->gameObject()->GetComponent<UIVerticalGradientEffect>();
    ASSERT_NE(shading, nullptr);
    // One quad with y growing downwards: the corners at y 0 are the top ones. They start out
    // white, so any other colour afterwards comes from the effect.
    std::vector<engine::GeometryVertex> corners = {
        {engine::Vector2(0, 0), engine::Color::white, engine::Vector2(0, 0)},
        {engine::Vector2(1, 0), engine::Color::white, engine::Vector2(1, 0)},
        {engine::Vector2(0, 1), engine::Color::white, engine::Vector2(0, 1)},
        {engine::Vector2(1, 1), engine::Color::white, engine::Vector2(1, 1)}};
    // Called by hand, as no canvas draws the text here. It changes the vertices in place.
    shading->ModifyMesh(corners);
    EXPECT_EQ(corners[0].color, top);
    EXPECT_EQ(corners[1].color, top);
    EXPECT_EQ(corners[2].color, bottom);
    EXPECT_EQ(corners[3].color, bottom);

    // Both lists end at the third entry, so the word and the colours of rarity 3 must stay.
    widget->SetUp(4);
    EXPECT_EQ(widget->rarityText->text(), "SR") << "no fourth word";
    EXPECT_EQ(shading->topColor, top) << "no fourth colours";
    widget->SetUp(1);
    EXPECT_EQ(widget->rarityText->text(), "N");
    EXPECT_EQ(shading->topColor, engine::Color::white);
    // SetUp has run three times on this label by now. A second effect would shade the same
    // vertices again, so the first one has to be found and changed.
    EXPECT_EQ(widget->rarityText->gameObject()->GetComponents<UIVerticalGradientEffect>().size(), 1u)
        << "one shading, reused";
    // The tables' root is process-wide and points into the temporary directory, which ends with
    // this test, so it is set back.
    engine::LocalizationSettings::ResetForTests();
}

}  // namespace
