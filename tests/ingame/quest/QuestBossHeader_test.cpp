// The boss header of a real boss fight: quest 90010's map boss 301 slides in the single boss header
// whose panel shows its face, its name and its HP on the area's three gauge layers; more bosses
// fill the double header's two panels and no third. The HP abbreviation of both tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LogCapture.h"
#include "QuestFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/boss/InGameBossHeaderUI.h"

namespace questtest {
namespace {

using Panel = InGameBossHeaderStatusPanel;

// Both tables cut off the remainder and never round: 2 500 000 reads 2M, and 12 345 678 901 reads
// 12B or 12345678K. The single panel still writes the ten digits of 9 876 543 210 in full, and
// beyond that it uses K even for 1 000 000 000 000.
TEST(BossHeaderHpText, TheTwoPanelTableAbbreviatesFromFourDigitsTheOnePanelTableFromEleven) {
    const struct {
        std::int64_t hp;
        const char* doubleText;
        const char* singleText;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1K", "1000"},
        {1099, "1K", "1099"},
        {12345, "12K", "12345"},
        {2'500'000, "2M", "2500000"},
        {9'876'543'210, "9B", "9876543210"},
        {12'345'678'901, "12B", "12345678K"},
        {1'000'000'000'000, "1T", "1000000000K"},
    };
    for (const auto& c : cases) {
        // The flag picks the table: true for the double header's narrower texts, false for the
        // single header's.
        EXPECT_EQ(Panel::GetHpString(c.hp, true), c.doubleText) << c.hp;
        EXPECT_EQ(Panel::GetHpString(c.hp, false), c.singleText) << c.hp;
    }
}

class BossHeaderTest : public QuestTest {
  protected:
    // Quest 90010 until its map boss has its panel.
    void StartDrill() {
        ASSERT_TRUE(StartQuest(90010, 7, 1));
        ASSERT_TRUE(StepUntil(
            [this] {
                // Both objects are looked up anew at each evaluation since they appear while the
                // quest loads. The boss can exist before the header has its parameter, so the wait
                // also needs a listed parameter.
                controller = engine::FindFirstObjectByType<InGameHeaderController>();
                boss = engine::FindFirstObjectByType<EnemySpineBigBossBase>();
                return controller && boss && !controller->BossHeaderParameters().empty();
            },
            1800));
        // One more frame passes after the parameter is listed, before a test reads the panel.
        Step();
    }
    InGameBossHeaderUI* Header(engine::GameObject* object) const {
        return object->GetComponent<InGameBossHeaderUI>();
    }
    // The ids are those of the live boss, so a panel set up with this differs from the quest's own
    // only in the HP reference that sizes the gauge layers.
    Panel::Parameter BossParameter(std::int64_t reference) const {
        return {static_cast<std::uint8_t>(boss->GetSpawnerId()), boss->GetEnemyId(), reference};
    }
    // Sprites are fetched by atlas and name so that a test compares the panel's picture with the
    // very sprite the atlas hands out.
    static std::shared_ptr<const engine::Sprite> Sprite(FetchablesKeys::AtlasType atlas,
                                                        const std::string& name) {
        return AssetCrateManager::Instance()
            ->GetSpriteAtlasByType(atlas, AssetCrateReleaseLabel::Ingame)
            ->GetSprite(name);
    }

    InGameHeaderController* controller = nullptr;
    EnemySpineBigBossBase* boss = nullptr;
};

TEST_F(BossHeaderTest, TheDrillBossFillsTheSinglePanelAndItsLayersChangeAtEachLayerSize) {
    StartDrill();
    ASSERT_TRUE(controller->singleBossHeader->activeSelf());
    InGameBossHeaderUI* single = Header(controller->singleBossHeader.Get());
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->bossInfoPanels.size(), 1u);
    Panel* panel = single->bossInfoPanels[0].Get();
    ASSERT_TRUE(panel->IsBound());
    EXPECT_EQ(panel->SpawnerId(), boss->GetSpawnerId());
    EXPECT_EQ(panel->EnemyId(), boss->GetEnemyId());
    EXPECT_EQ(panel->HpGaugeType(), 3);
    EXPECT_EQ(panel->nameText->text(), "Fire Gunner");
    EXPECT_EQ(panel->iconImage->sprite(),
              Sprite(FetchablesKeys::AtlasType::InGameEnemyFaceImages, "FaceIcon_BossFireGunner"));
    EXPECT_EQ(panel->hpNumeratorText->text(), std::to_string(boss->GetHp()));
    EXPECT_EQ(panel->hpDenominatorText->text(), std::to_string(boss->GetMaxHp()));

    // The damage goes to the boss, not to the panel: the next frame must bring the new HP into the
    // text by itself, while the denominator stays at the maximum.
    boss->ReduceHpByDamage(1234, 0.0f, false);
    Step();
    EXPECT_EQ(panel->hpNumeratorText->text(), std::to_string(boss->GetHp()));
    EXPECT_EQ(panel->hpDenominatorText->text(), std::to_string(boss->GetMaxHp()));

    // Three layers of 1 000 over a reference of 3 000; the top layer holds the rest of 3 500.
    panel->Setup(BossParameter(3000));
    // A boundary value belongs to the layer below: 2000 is a full layer 1, and 1999 fills 999 of
    // its 1000. The top layer spans 2000 to 3500, so 2500 fills 500 of 1500, a third. Zero and
    // negative HP both give an empty layer 0.
    const struct {
        std::int64_t hp;
        int layer;
        float fill;
    } cases[] = {{3500, 2, 1.0f}, {2500, 2, 0.5f / 1.5f}, {2000, 1, 1.0f}, {1999, 1, 0.999f},
                 {1000, 0, 1.0f}, {1, 0, 0.001f},         {0, 0, 0.0f},    {-5, 0, 0.0f}};
    for (const auto& c : cases) {
        // No frame is stepped between the cases, so the live boss's HP cannot replace the values
        // given here.
        panel->UpdateHpGauge(c.hp, 3500);
        EXPECT_EQ(panel->GetCurrentGaugeColorIndex(), c.layer) << c.hp;
        EXPECT_EQ(panel->hpGaugeImage->sprite(), Sprite(FetchablesKeys::AtlasType::InGameUIImages,
                                                        "boss_hp_gauge_" + std::to_string(c.layer)))
            << c.hp;
        EXPECT_NEAR(panel->hpGaugeImage->fillAmount(), c.fill, 1e-5) << c.hp;
    }
    // The last case passed -5, so this shows that the text is held at zero as well as the gauge.
    EXPECT_EQ(panel->hpNumeratorText->text(), "0");
    EXPECT_EQ(panel->hpDenominatorText->text(), "3500");
}

TEST_F(BossHeaderTest, TwoBossesTakeTheDoublePanelsAbbreviatedAndAThirdNone) {
    StartDrill();
    // The parameter is copied because AddEnemyData changes the list it comes from. Adding the same
    // boss again counts as a further boss: entries are not merged by id.
    const Panel::Parameter first = controller->BossHeaderParameters().front();
    controller->AddEnemyData(first);
    EXPECT_FALSE(controller->singleBossHeader->activeSelf());
    ASSERT_TRUE(controller->doubleBossHeader->activeSelf());
    InGameBossHeaderUI* pair = Header(controller->doubleBossHeader.Get());
    ASSERT_EQ(pair->bossInfoPanels.size(), 2u);
    Step();
    for (const auto& ref : pair->bossInfoPanels) {
        const Panel* panel = ref.Get();
        ASSERT_TRUE(panel->IsBound());
        EXPECT_EQ(panel->EnemyId(), boss->GetEnemyId());
        // Integer division matches the table's cut-off remainder. The K suffix fits a maximum HP
        // in the thousands; one of 2 500 000 would read 2M and need another expectation.
        EXPECT_EQ(panel->hpDenominatorText->text(), std::to_string(boss->GetMaxHp() / 1000) + "K");
    }
    // The third entry is kept in the controller's list, but the header stays the double one and
    // gains no panel.
    controller->AddEnemyData(first);
    EXPECT_EQ(controller->BossHeaderParameters().size(), 3u);
    EXPECT_EQ(pair->bossInfoPanels.size(), 2u);
    EXPECT_TRUE(controller->doubleBossHeader->activeSelf());
}

TEST_F(BossHeaderTest, AReferenceBelowTheLayerCountIsAnErrorNamingTheAreaAndLeavesNoGauge) {
    StartDrill();
    Panel* panel = Header(controller->singleBossHeader.Get())->bossInfoPanels[0].Get();
    // The shown values are saved before the failing Setup, to prove later that the panel no longer
    // follows the boss.
    const float shownFill = panel->hpGaugeImage->fillAmount();
    const std::string shownHp = panel->hpNumeratorText->text();
    {
        testsupport::LogCapture log({"master_quest_area_resources id 9: big_boss_max_hp_gauge_type 3"});
        // A reference of 2 split over three layers leaves less than one HP for each, so no layer
        // size can be formed. The capture's scope covers just this call, so the one error counted
        // comes from it.
        panel->Setup(BossParameter(2));
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    }
    EXPECT_FALSE(panel->IsBound());
    // The boss loses HP, yet the unbound panel must keep its old gauge and number. The name stays
    // too, left from the earlier successful setup.
    boss->ReduceHpByDamage(500, 0.0f, false);
    Step();
    EXPECT_EQ(panel->hpGaugeImage->fillAmount(), shownFill);
    EXPECT_EQ(panel->hpNumeratorText->text(), shownHp);
    EXPECT_EQ(panel->nameText->text(), "Fire Gunner");
}

}  // namespace
}  // namespace questtest
