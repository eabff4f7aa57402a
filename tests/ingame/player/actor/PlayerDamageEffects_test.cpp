// The effects of a hit, an avoided hit and a heal on the content templates: the hit effect at the
// player's centre, the avoidance effect lent from its pool for half a second, and the floating heal
// number with its particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DamageFixture.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/core/CanvasManager.h"

namespace {

using damagetest::Buff;
using Loaded = IngameManagerDefs::LoadedObjects;

// Adds nothing to the base class; the tests need only its template registration, its resource
// table and its pool set.
class EffectCatalogue final : public IngameManagerBase {};

// The damage party with the catalogue holding the content templates of the three effects (and the
// heal number), stand-ins for the templates the pool set warms and the digits, its pool set, and
// the game-control canvas.
class DamageEffectTest : public damagetest::DamageTest {
  protected:
    void SetUp() override {
        DamageTest::SetUp();
        if (HasFatalFailure()) return;
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<EffectCatalogue>();
        // The real content files are loaded for these kinds, since the tests check object names,
        // scale and lifetimes that come from them.
        for (Loaded kind : {Loaded::DamageEffect, Loaded::InGameAvoidanceEffect, Loaded::EffectHeal,
                            Loaded::EffectHealParticle})
            catalogue->RegisterActualLoadedObject(
                std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(
                    std::string(KORVO_SOURCE_DIR) + "/content/assets/" + std::string(kIngameAssetRoot) + "/" +
                    std::string(IngameManagerBase::IngameCommonResources()[kind].address))));
        for (Loaded kind : {Loaded::EnemyAppearSign, Loaded::EnemyAttackAreaCircle, Loaded::AttackingSignRect,
                            Loaded::EnemyDisappearEffect_GeneralPurpose, Loaded::DamageNumberSprite})
            catalogue->RegisterActualLoadedObject(
                std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
                    std::string(IngameManagerBase::IngameCommonResources()[kind].AssetName()),
                    R"({"root": {"name": ")" +
                        std::string(IngameManagerBase::IngameCommonResources()[kind].AssetName()) +
                        R"(", "components": [{"type": "SpriteRenderer"}]}})")));
        // Has to come after both loops, because the pool set is warmed from the templates
        // registered by then.
        catalogue->CreatePoolSet(8);
        canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        engine::GameObject* canvas = engine::GameObject::Create("GameControll");
        canvas->AddComponent<engine::RectTransform>();
        // The heal number is placed under this canvas, so the heal test finds it there and not
        // among the scene's root objects.
        canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas->AddComponent<engine::Canvas>());
        Step();
    }

    // The live root objects of the name.
    static std::vector<engine::GameObject*> Roots(const std::string& name) {
        std::vector<engine::GameObject*> found;
        // Destruction is deferred, so an object already marked for it can still be in the scene's
        // list. Skipping it makes the count mean what is still shown.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name() == name && !root->IsDestroyPending()) found.push_back(root);
        return found;
    }
    static std::vector<engine::Transform*> Children(engine::Transform* parent, const std::string& name) {
        // Looks at direct children only, so an object nested deeper is not found.
        std::vector<engine::Transform*> found;
        for (int i = 0; i < parent->childCount(); ++i)
            if (engine::Transform* child = parent->GetChild(i);
                child->gameObject()->name() == name && !child->gameObject()->IsDestroyPending())
                found.push_back(child);
        return found;
    }
    // Counts the instances waiting in the pool; one that is lent out is not included, which is how
    // the tests see lending and giving back.
    int Idle(Loaded kind) { return catalogue->Pool()->loadedObjectPools().CountInactive(kind); }

    EffectCatalogue* catalogue = nullptr;
    CanvasManager* canvases = nullptr;
};

TEST_F(DamageEffectTest, AHitShowsOneHitEffectAtTheCentreThatGoesWhenItsParticlesAreOver) {
    ASSERT_TRUE(Roots("EF_PR_Hit_01_V").empty());
    ASSERT_TRUE(Hit(*user, 130));
    const std::vector<engine::GameObject*> hits = Roots("EF_PR_Hit_01_V");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->transform()->position(), user->GetCenterPosition());
    EXPECT_EQ(hits[0]->transform()->localScale(), engine::Vector3::one * 0.25f);
    EXPECT_EQ(Idle(Loaded::InGameAvoidanceEffect), 0) << "no avoidance effect was lent";
    // The hit is still accepted, but it costs nothing and so adds no effect. The one found below
    // is left from the first hit, as no step has run since.
    EXPECT_TRUE(Hit(*user, 0));
    EXPECT_EQ(Roots("EF_PR_Hit_01_V").size(), 1u) << "a hit of 0 shows none";
    Steps(60);
    EXPECT_TRUE(Roots("EF_PR_Hit_01_V").empty()) << "gone when its particles are over";
}

TEST_F(DamageEffectTest, AnAvoidedHitLendsTheAvoidanceEffectForHalfASecondAndNoHitEffect) {
    // With this buff the following hit counts as avoided, yet Hit still returns true, so the
    // return value does not tell whether damage was done.
    OwnBuffs(*user, {Buff(1093, 10000)});
    ASSERT_TRUE(Hit(*user, 500));
    EXPECT_TRUE(Roots("EF_PR_Hit_01_V").empty());
    const std::vector<engine::Transform*> lent = Children(user->transform(), "InGameAvoidanceEffect");
    // Fatal on purpose, as the lines below index the first element.
    ASSERT_EQ(lent.size(), 1u);
    EXPECT_TRUE(lent[0]->gameObject()->activeSelf());
    EXPECT_EQ(lent[0]->position(), user->transform()->position());
    EXPECT_EQ(lent[0]->lossyScale(), user->transform()->lossyScale()) << "local scale 1 under the player";
    EXPECT_EQ(Idle(Loaded::InGameAvoidanceEffect), 0);
    // 28 steps are about 0.47 s, just inside the half second, and 4 more make about 0.53 s, just
    // beyond it. The margin on both sides keeps the test independent of the exact frame.
    Steps(28);
    EXPECT_EQ(Children(user->transform(), "InGameAvoidanceEffect").size(), 1u) << "still inside its 0.5 s";
    Steps(4);
    EXPECT_TRUE(Children(user->transform(), "InGameAvoidanceEffect").empty());
    EXPECT_EQ(Idle(Loaded::InGameAvoidanceEffect), 1) << "given back to its pool";
    // The old pointer can still be read because the effect goes back to the pool switched off and
    // is not destroyed.
    EXPECT_FALSE(lent[0]->gameObject()->activeSelf());
}

TEST_F(DamageEffectTest, AHealOfTenShowsOneHealNumberAndItsParticlesAndGivesItsDigitsBack) {
    // The hit makes room for the heal, as a player at full HP could gain nothing. The 60 steps
    // then let the hit's own effects end before the idle digits are counted.
    Hit(*user, 130);
    Steps(60);
    const int idleDigits = Idle(Loaded::DamageNumberSprite);
    engine::Transform* canvas = canvases->GetCanvas(CanvasManager::Kind::GameControll)->transform();
    user->HealHp(10, 0);
    const std::vector<engine::Transform*> numbers = Children(canvas, "EffectHeal");
    ASSERT_EQ(numbers.size(), 1u);
    const EffectHeal* heal = numbers[0]->gameObject()->GetComponent<EffectHeal>();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->playerId, 1);
    EXPECT_EQ(heal->healHp, 10);
    EXPECT_EQ(Children(user->transform(), "Health_Up_green Variant").size(), 1u);
    // The digits are looked at only after a step, when the number has built its images: 10 needs
    // two of them.
    Step();
    EXPECT_EQ(heal->numberImages.size(), 2u) << "the digits 1 and 0";
    Steps(120);
    EXPECT_TRUE(Children(canvas, "EffectHeal").empty()) << "the number ends when it has risen";
    // With two or more digits idle beforehand, the loan and return leave the count as it was, so 3
    // stays 3. With fewer, new ones are made and join the pool afterwards, so 0 becomes 2.
    EXPECT_EQ(Idle(Loaded::DamageNumberSprite), std::max(idleDigits, 2)) << "its digits are given back";
    EXPECT_TRUE(Children(user->transform(), "Health_Up_green Variant").empty());
    // The canvas was found empty just above, so a number seen after this heal could only come from
    // the dead partner.
    partner->statuses.SetCurrentHp(0);
    partner->HealHp(10, 0);
    EXPECT_TRUE(Children(canvas, "EffectHeal").empty()) << "the dead are not healed and show nothing";
}

}  // namespace
