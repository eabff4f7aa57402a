#pragma once
// A battle's templates on the real asset system: templates written at their catalogue paths in a
// temporary content folder, published with their label, loaded through AssetCrateManager and
// filed into an in-game manager. Attack kinds carry TestPoolableAttack, the markers their marker
// components.
#include <map>
#include <string>
#include <vector>

#include "assets/AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/support/TestPoolableAttack.h"

namespace cataloguetest {

using Kind = IngameManagerDefs::LoadedObjects;

class TestIngameManager : public IngameManagerBase {
  public:
    void SetDamageNumberSprites(DamageNumberSprites* sprites) { loadedDamageNumberSprites = sprites; }
    using IngameManagerBase::GetLoadedObjects;
    using IngameManagerBase::GetLoadedObjectsByTapSkillKind;
};

// A pooled enemy that counts its resets and releases.
class TestPoolableEnemy : public engine::Behaviour, public ObjectPools::IPoolableEnemy {
  public:
    void Reset() override { ++resets; }
    void Release() override { ++releases; }
    bool IsReleased() const override { return released_; }
    void SetIsReleased(bool released) override { released_ = released; }

    int resets = 0;
    int releases = 0;

  private:
    bool released_ = false;
};

// Kinds with an attack object in these tests.
inline const Kind kAttackKinds[] = {Kind::PlayerBurstAttack,      Kind::PlayerBurstAttackIndirect,
                                    Kind::AttackSkillKettle,      Kind::AttackSkillCutter,
                                    Kind::TapSkillShoutShockwave, Kind::TapItemBomb};

class CatalogueTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        registry_.Register<TestPoolableAttack>("TestPoolableAttack");
        registry_.Register<TestPoolableEnemy>("TestPoolableEnemy");
        registry_.Register<AttackingSignRect>("AttackingSignRect");
        registry_.Register<EnemyAttackAreaCircle>("EnemyAttackAreaCircle");
        crate_ = engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        manager_ = engine::GameObject::Create("IngameManager")->AddComponent<TestIngameManager>();
    }

    // The template text of a kind: a root named after its asset name with the component its
    // kind has in these tests (a sprite renderer for the digits), a child "Body", inactive when
    // asked.
    static std::string TemplateOf(Kind kind, const std::string& name, bool active = true) {
        std::string components;
        for (Kind attack : kAttackKinds)
            if (attack == kind) components = R"({"type": "TestPoolableAttack"})";
        if (kind == Kind::AttackingSignRect) components = R"({"type": "AttackingSignRect"})";
        if (kind == Kind::EnemyAttackAreaCircle) components = R"({"type": "EnemyAttackAreaCircle"})";
        if (kind == Kind::DamageNumberSprite) components = R"({"type": "SpriteRenderer"})";
        return R"({"root": {"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [)" + components + R"(], "children": [{"name": "Body"}]}})";
    }

    // Writes and publishes the templates of the kinds at their catalogue paths under the label
    // "InGameCommon", loads the label through AssetCrateManager and files them into the manager.
    void LoadTemplates(const std::vector<Kind>& kinds, const std::map<Kind, bool>& inactive = {}) {
        std::vector<engine::AssetEntry> entries;
        for (Kind kind : kinds) {
            const IngameCommonResource& entry = IngameManagerBase::IngameCommonResources()[kind];
            const std::string address = std::string(kIngameAssetRoot) + "/" + std::string(entry.address);
            entries.push_back(
                Entry(address, engine::AssetType::ObjectTemplate,
                      TemplateOf(kind, std::string(entry.AssetName()), !inactive.contains(kind)),
                      {"InGameCommon"}));
        }
        Publish(std::move(entries));
        engine::Task<std::vector<std::shared_ptr<engine::ObjectTemplate>>> load =
            crate_->LoadAssetsAsync<engine::ObjectTemplate>(std::string("InGameCommon"),
                                                            AssetCrateReleaseLabel::Ingame);
        ASSERT_TRUE(RunUntilDone(load));
        const std::vector<std::shared_ptr<engine::ObjectTemplate>> loaded = load.GetResult();
        std::vector<IngameManagerBase::LoadedTemplate> templates(loaded.begin(), loaded.end());
        manager_->RegisterActualLoadedObjects(templates);
    }

    // The 24 kinds of the loaded-object pools, the attack kinds above and a plain kind.
    static std::vector<Kind> BattleKinds() {
        std::vector<Kind> kinds = {Kind::DamageNumberSprite,
                                   Kind::EnemyAppearSign,
                                   Kind::EnemyExclamationMark,
                                   Kind::DamageCriticalMarkSprite,
                                   Kind::AttackingSignRect,
                                   Kind::EnemyAttackAreaCircle,
                                   Kind::EnemyHealEffect,
                                   Kind::EnemyWaitResurrectEffect,
                                   Kind::EnemyResurrectEffect,
                                   Kind::EnemyDisappearEffect_Robo,
                                   Kind::EnemyDisappearEffect_GeneralPurpose,
                                   Kind::EnemyStunEffect,
                                   Kind::InGameBuffFrozenEffect,
                                   Kind::InGameBuffEffect,
                                   Kind::InGameBuffEffectLoop,
                                   Kind::PowerUpDrinkEffect,
                                   Kind::InGameAvoidanceEffect,
                                   Kind::ExpBlue,
                                   Kind::ExpPurple,
                                   Kind::ExpRed,
                                   Kind::InGameDeBuffIcon,
                                   Kind::TapSkillPetRifyDogCostume,
                                   Kind::TapSkillPetRifySmokeEffect,
                                   Kind::StampController,
                                   Kind::DamageEffect};
        kinds.insert(kinds.end(), std::begin(kAttackKinds), std::end(kAttackKinds));
        return kinds;
    }

    // Scene roots named as the kind's template, and how many of them are active.
    struct Census {
        int count = 0;
        int active = 0;
    };
    Census RootsOf(Kind kind) const {
        const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
        Census census;
        for (engine::GameObject* root : scene_->GetRootGameObjects())
            if (root->name() == name && !root->IsDestroyPending()) {
                ++census.count;
                census.active += root->activeSelf() ? 1 : 0;
            }
        return census;
    }

    AssetCrateManager* crate_ = nullptr;
    TestIngameManager* manager_ = nullptr;
};

}  // namespace cataloguetest
