// The bridge between the out-game and the in-game scene: its values across real scene changes.
#include "ingame/core/InGameBridgeManager.h"

#include <gtest/gtest.h>

#include "assets/FetchablesKeys.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

using Kind = SkillDefs::Kind;
using MenuCategory = InGameBridgeManager::MenuCategory;

namespace {

// These tests put a bridge on the scene that stays loaded and have other scenes come and go,
// reading and writing through the static instance as scene code would. Values set in one scene
// must be readable in the next until a reset, which puts back the event flag and the return menu
// but leaves the skill settings. A second bridge must give way to the first.
class InGameBridgeManagerTest : public looptest::LoopTest {
  protected:
    // The bridge on the scene that stays ("Test"), then a scene that comes and goes.
    void SetUp() override {
        LoopTest::SetUp();
        bridge_ = engine::GameObject::Create("InGameBridgeManager")->AddComponent<InGameBridgeManager>();
    }
    void VisitScene(const char* name, const engine::SceneManager::SceneBuilder& work) {
        // A frame follows both the load and the unload, so that the scene change is through before
        // the caller goes on.
        engine::SceneManager::LoadScene(name, work);
        Frame();
        ASSERT_TRUE(engine::SceneManager::UnloadScene(name));
        Frame();
    }
    InGameBridgeManager* bridge_ = nullptr;
};

TEST_F(InGameBridgeManagerTest, ADamageRankingBattleReturnsToItsScreenAndTheNextBattleIsNormal) {
    EXPECT_FALSE(bridge_->IsDamageRankingEvent);
    EXPECT_EQ(bridge_->OutGameReturnMenu, MenuCategory::Home);
    EXPECT_TRUE(bridge_->PlayerDamageRankingSkillSettingDictionary.empty());

    // A fatal assertion inside the helper or the lambda leaves just that function. The wrapper
    // makes the test itself stop too, so later checks do not run on values that were not set.
    ASSERT_NO_FATAL_FAILURE(VisitScene("Outgame", [](engine::Scene&) {
        InGameBridgeManager* bridge = InGameBridgeManager::Instance();
        ASSERT_NE(bridge, nullptr);
        InGameBridgeManager::PlayerDamageRankingSkillSetting first;
        first.EquipmentSkillKindAndLevel = {Kind::Whip, 3};
        first.AttackSkillKindAndLevelList = {{Kind::Blaze, 2}, {Kind::Thunder, 1}};
        first.SupportSkillKindAndLevelList = {{Kind::SupportSkillMaxHPUp, 4}};
        // The second entry is left empty on purpose: it counts towards the size of 2 checked in
        // the next scene, while key 1 carries the contents that are compared.
        bridge->PlayerDamageRankingSkillSettingDictionary = {{1, first}, {2, {}}};
        bridge->IsDamageRankingEvent = true;
        bridge->OutGameReturnMenu = MenuCategory::EventQuestDamageRanking;
    }));
    ASSERT_NO_FATAL_FAILURE(VisitScene("Ingame", [](engine::Scene&) {
        InGameBridgeManager* bridge = InGameBridgeManager::Instance();
        ASSERT_NE(bridge, nullptr);
        EXPECT_TRUE(bridge->IsDamageRankingEvent);
        ASSERT_EQ(bridge->PlayerDamageRankingSkillSettingDictionary.size(), 2u);
        const auto& first = bridge->PlayerDamageRankingSkillSettingDictionary.at(1);
        EXPECT_EQ(first.EquipmentSkillKindAndLevel, std::make_pair(Kind::Whip, 3));
        EXPECT_EQ(first.AttackSkillKindAndLevelList.size(), 2u);
        EXPECT_EQ(first.SupportSkillKindAndLevelList.at(0), std::make_pair(Kind::SupportSkillMaxHPUp, 4));
    }));
    // The out-game scene opens the screen first, then resets.
    EXPECT_EQ(FetchablesKeys::GetMenuAddress(bridge_->OutGameReturnMenu),
              "Assets/ProjectAssets/OutGame/UI/EventQuestDamageRanking.prefab");
    bridge_->ResetValue();

    EXPECT_FALSE(bridge_->IsDamageRankingEvent);
    EXPECT_EQ(bridge_->OutGameReturnMenu, MenuCategory::Home);
    EXPECT_EQ(bridge_->PlayerDamageRankingSkillSettingDictionary.size(), 2u) << "a reset keeps the old map";
    EXPECT_EQ(InGameBridgeManager::Instance(), bridge_);
}

TEST_F(InGameBridgeManagerTest, ASecondBridgeRemovesItselfAndTheFirstKeepsItsValues) {
    bridge_->OutGameReturnMenu = MenuCategory::AssistDetail;
    engine::GameObject* another = engine::GameObject::Create("Another");
    another->AddComponent<InGameBridgeManager>();
    // The check comes a frame later so that the removal has taken effect. The extra component goes
    // while its object stays, which is why the object can still be asked for it.
    Frame();
    EXPECT_EQ(another->GetComponent<InGameBridgeManager>(), nullptr);
    EXPECT_EQ(InGameBridgeManager::Instance(), bridge_);
    // The value set before the second bridge appeared is still there, so the newcomer neither
    // replaced the instance nor put its defaults in place.
    EXPECT_EQ(InGameBridgeManager::Instance()->OutGameReturnMenu, MenuCategory::AssistDetail);
    EXPECT_EQ(FetchablesKeys::GetMenuAddress(MenuCategory::Home),
              "Assets/ProjectAssets/OutGame/UI/Home.prefab");
}

}  // namespace
