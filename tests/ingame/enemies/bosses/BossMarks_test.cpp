// The floating HP gauge of a middle boss (the variant 392 of the sample boss on quest 10002's first
// area, whose row leaves middle_boss_max_hp_gauge_type 0): made under the MapObjectUI canvas,
// hidden until the entrance ends, its bar coloured and filled by CalcGaugeParam, gone at the
// boss's death or release; the hate line to a newly picked player, gone after 60 frames or at
// once at the boss's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/object/ObjectFind.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "ingame/enemies/core/marks/EnemyHateLine.h"
#include "ingame/player/Player.h"
#include "ingame/player/hud/PlayerHudPieces.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
constexpr int kMiddleBossRow = 392;

class BossMarksTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        catalogue->startQuestId = 10002;
        canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        for (auto kind : {CanvasManager::Kind::MapObjectUI, CanvasManager::Kind::GameControll}) {
            engine::GameObject* object = engine::GameObject::Create(
                kind == CanvasManager::Kind::MapObjectUI ? "MapObjectUI" : "GameControll");
            object->AddComponent<engine::RectTransform>();
            canvases->RegisterCanvas(kind, object->AddComponent<engine::Canvas>());
        }
        LoadEffectTemplates({Loaded::EnemyHpGauge, Loaded::EnemyHateLine});
        if (HasFatalFailure()) return;
        RegisterInGameDataAssets();
        engine::Task<void> colours =
            catalogue->LoadInGameColorsAsync(std::string(IngameManagerBase::InGameColorsPath));
        ASSERT_TRUE(StepUntil([&] { return colours.IsCompleted(); }));
        colours.GetResult();
    }

    // The lines in the scene (not the loaded template's).
    static std::vector<EnemyHateLine*> ShownLines() {
        std::vector<EnemyHateLine*> shown;
        for (EnemyHateLine* line : engine::FindObjectsByType<EnemyHateLine>())
            if (line->gameObject()->activeInHierarchy()) shown.push_back(line);
        return shown;
    }

    const InGameColors& Colours() const { return *catalogue->inGameColros(); }

    CanvasManager* canvases = nullptr;
};

TEST_F(BossMarksTest, AMiddleBossShowsItsStackedGaugeFromTheEndOfItsEntranceUntilItsDeath) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = SpawnBoss(Above(9.0f), kMiddleBossRow, true);
    ASSERT_NE(boss, nullptr);
    const engine::ObjectRef<EnemyHPGauge> gauge(boss->GaugeObject());
    ASSERT_NE(gauge.Get(), nullptr);
    EXPECT_EQ(gauge->transform()->parent(),
              canvases->GetCanvas(CanvasManager::Kind::MapObjectUI)->transform());
    Step();
    ASSERT_NE(gauge->uis.Get(), nullptr);
    EXPECT_FALSE(gauge->uis->activeSelf()) << "hidden during the entrance";
    // The area's bar count 0 is taken as 1, with one warning naming quest and area.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("quest 10002, area 1"), std::string::npos)
        << log.Entries()[0].message;
    EXPECT_EQ(gauge->GaugeLayout().gaugeMaxColorType, 1);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 600));
    Step();
    EXPECT_TRUE(gauge->IsDisplayed());
    EXPECT_TRUE(gauge->uis->activeSelf());
    EXPECT_TRUE(gauge->elementFireObject->activeSelf()) << "a fire boss";
    EXPECT_FALSE(gauge->elementWaterObject->activeSelf());
    EXPECT_TRUE(gauge->elementFireFrameObject->activeSelf()) << "framed on a middle boss";
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp() / 4), 0.0f, false);
    Step();
    const EnemyHPGauge::Layout& layout = gauge->GaugeLayout();
    const EnemyHPGauge::GaugeParam expected = EnemyHPGauge::CalcGaugeParam(
        layout.gaugeMaxColorType, boss->GetHp(), boss->GetMaxHp(), layout.gaugeEachValue);
    EXPECT_EQ(gauge->GetCurrentGaugeColorIndex(), expected.index);
    EXPECT_FLOAT_EQ(gauge->hpGauge->fillAmount(), expected.fill);
    EXPECT_LT(expected.fill, 1.0f);
    const engine::Color colour = gauge->hpGauge->color();
    EXPECT_FLOAT_EQ(colour.r, Colours().EnemyHpGaugeArray[static_cast<std::size_t>(expected.index)].r);
    EXPECT_FALSE(gauge->shieldGaugeObject->activeSelf()) << "no shield";
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    Step();
    Step();
    EXPECT_EQ(gauge.Get(), nullptr) << "gone at the death";
    // Beside the warning, the boss's own lines: the end of its entrance and its death.
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_NE(log.Entries()[1].message.find("on map 1 entered at frame "), std::string::npos)
        << log.Entries()[1].message;
    EXPECT_NE(log.Entries()[2].message.find("on map 1 died at frame "), std::string::npos)
        << log.Entries()[2].message;
}

// A weak enemy's bar: 0.3 of a bar wide with the same left edge; a hidden gauge goes with its
// enemy's release.
TEST_F(BossMarksTest, AGaugeOfAWeakBossIsShorterAndGoesWithItsRelease) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->GaugeObject(), nullptr);
    auto* gauge = PlayerHudPieces::Instantiate<EnemyHPGauge>(::ManagerHolder(), Loaded::EnemyHpGauge);
    ASSERT_NE(gauge, nullptr);
    const float baseWidth = gauge->hpGauge->rectTransform()->sizeDelta().x;
    const float baseX = gauge->hpGauge->rectTransform()->anchoredPosition().x;
    gauge->Setup(map, boss->GetSpawnerId(), boss->GetEnemyId(), Element::Type::Water,
                 boss->GetMaxHp() * 10 / 3);
    testsupport::LogCapture log;
    Step();
    EXPECT_NEAR(gauge->GaugeLayout().widthRate, 0.3f, 1e-4f);
    EXPECT_NEAR(gauge->hpGauge->rectTransform()->sizeDelta().x, 0.3f * baseWidth, 1e-3f);
    EXPECT_NEAR(gauge->hpGauge->rectTransform()->anchoredPosition().x,
                baseX - (EnemyHPGauge::baseGaugeWidth * 0.7f) / 2.0f, 1e-3f);
    EXPECT_TRUE(gauge->elementWaterObject->activeSelf());
    const engine::ObjectRef<EnemyHPGauge> own(boss->GaugeObject());
    const engine::ObjectRef<EnemyHPGauge> made(gauge);
    own->SetDisplayFlag(false);
    Step();
    boss->Disappear();
    Step();
    Step();
    EXPECT_EQ(own.Get(), nullptr) << "released with the boss";
    EXPECT_NE(made.Get(), nullptr) << "hidden: it does not look for its enemy";
    made->SetDisplayFlag(true);
    Step();
    EXPECT_EQ(made.Get(), nullptr) << "wanted: it finds its enemy gone";
}

// The line reaches the player after 12 frames, fades and is gone after 60 while the boss keeps
// its target; a second line goes at once when the boss dies.
TEST_F(BossMarksTest, TheHateLineReachesThePlayerFadesAndGoesAfterSixtyFramesOrAtTheDeath) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    boss->SetForceHatePlayer(player->PlayerId, 100.0f);
    std::vector<EnemyHateLine*> lines = ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    const engine::ObjectRef<EnemyHateLine> line(lines[0]);
    Steps(6);
    const engine::LineRenderer* renderer = line->lineRenderer.Get();
    ASSERT_NE(renderer, nullptr);
    const float halfway = line->Timer();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(renderer->endColor.a, 1.0f);
    int frames = 6;
    while (line.Get() && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 61, 3);
    boss->SetForceHatePlayer(player->PlayerId, 100.0f);
    // With the boss's own picks meanwhile.
    std::vector<engine::ObjectRef<EnemyHateLine>> shown;
    for (EnemyHateLine* each : ShownLines())
        shown.emplace_back(each);
    ASSERT_FALSE(shown.empty());
    Steps(3);
    ASSERT_NE(shown.back().Get(), nullptr);
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    Steps(2);
    for (const engine::ObjectRef<EnemyHateLine>& each : shown)
        EXPECT_EQ(each.Get(), nullptr) << "gone at the death";
}

}  // namespace
}  // namespace bosstest
