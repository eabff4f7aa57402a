// The shipped templates of the heal number, the character shadow and the burst character effect
// (in place of their stand-ins), built through the asset facade with the in-game components.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "assets/AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/InGameTimeLimitObject.h"

using namespace engine;

namespace cataloguetest {
namespace {

using Kind = IngameManagerDefs::LoadedObjects;

// Loads shipped content instead of templates written by the test, so these tests fail when a
// template and the code that reads it drift apart.
class FieldEffectTemplatesTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        // Templates name their components by registered type name, so both sets must be in the
        // registry before anything is instantiated.
        RegisterInGameCoreComponents(registry_);
        RegisterInGameCatalogueComponents(registry_);
        // Makes the shipped assets known to the asset system, so the catalogue addresses resolve
        // without publishing any entries.
        AssetSystem::AddBuiltInCatalogue();
        crate_ = GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    }

    // An instance of the kind's shipped template.
    GameObject* Make(Kind kind) {
        // The address is built from the kind's catalogue row, so a wrong path in that row also
        // shows up here as a failed load.
        const std::string address = std::string(kIngameAssetRoot) + "/" +
                                    std::string(IngameManagerBase::IngameCommonResources()[kind].address);
        Task<std::shared_ptr<ObjectTemplate>> load =
            crate_->LoadAssetAsync<ObjectTemplate>(address, AssetCrateReleaseLabel::Ingame);
        // A non-fatal check, since a fatal one needs a function that returns void. The address is
        // printed to tell which template did not load.
        EXPECT_TRUE(RunUntilDone(load)) << address;
        return load.GetResult()->Instantiate(registry_);
    }

    AssetCrateManager* crate_ = nullptr;
};

TEST_F(FieldEffectTemplatesTest, TheHealNumberIsARectTransformWithItsEffect) {
    GameObject* heal = Make(Kind::EffectHeal);
    EXPECT_NE(heal->GetComponent<EffectHeal>(), nullptr);
    // The root's transform must itself be a RectTransform, because the effect is positioned on a
    // canvas through its anchored position.
    EXPECT_NE(dynamic_cast<RectTransform*>(heal->transform()), nullptr);
    EXPECT_EQ(heal->transform()->localScale(), Vector3(150, 150, 1));
}

TEST_F(FieldEffectTemplatesTest, TheDamageNumberPulsesFromLargeBackToItsSizeAtTheTemplatesSpeed) {
    GameObject* object = Make(Kind::DamageNumbers);
    const DamageNumbers* number = object->GetComponent<DamageNumbers>();
    ASSERT_NE(number, nullptr);
    // The speed converts frames to curve time: at 0.075 per frame, ten frames reach 0.75 on the
    // curve.
    EXPECT_FLOAT_EQ(number->scaleSpeed, 0.075f);
    ASSERT_GE(number->curve.length(), 2);
    EXPECT_GT(number->curve.Evaluate(0.0f), 1.0f);
    // The curve must be back at 1 at the time reached after DisplayFrame frames. Changing
    // DisplayFrame, the speed or the curve's keys alone can break this and leave the number at the
    // wrong size.
    EXPECT_FLOAT_EQ(number->curve.Evaluate(DamageNumbers::DisplayFrame * number->scaleSpeed), 1.0f);
}

TEST_F(FieldEffectTemplatesTest, TheShadowNamesItsOwnTranslucentDarkSprite) {
    GameObject* shadow = Make(Kind::CharacterShadow);
    const CharacterShadow* component = shadow->GetComponent<CharacterShadow>();
    ASSERT_NE(component, nullptr);
    // The reference stored in the template has to resolve to the renderer on the same new
    // instance.
    EXPECT_EQ(component->spriteRenderer.Get(), shadow->GetComponent<SpriteRenderer>());
    EXPECT_LT(component->spriteRenderer->color().a, 1.0f);
}

TEST_F(FieldEffectTemplatesTest, TheBurstCharacterEffectFadesItsParticlesAndEndsItsObject) {
    GameObject* burst = Make(Kind::PlayerBurstCharacterEffect);
    const ParticleSystem* particles = burst->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The particles play once, start in a colour drawn between two, and fade from alpha 1 to 0
    // over their own lifetime. The object's end is a separate matter, set by the time limit
    // checked below.
    EXPECT_FALSE(particles->main.loop);
    EXPECT_EQ(particles->main.startColor.mode, ParticleSystemGradientMode::TwoColors);
    ASSERT_TRUE(particles->colorOverLifetime.enabled);
    const auto& keys = particles->colorOverLifetime.color.gradient.alphaKeys();
    // The number of keys is checked with a fatal assertion because the next lines index both of
    // them.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(keys[1].alpha, 0.0f);
    const InGameTimeLimitObject* limit = burst->GetComponent<InGameTimeLimitObject>();
    ASSERT_NE(limit, nullptr);
    EXPECT_FLOAT_EQ(limit->lifeTimeSecond, 1.6f);
}

// The catalogue gives these kinds the component types their classes register as (the shadow's
// kind names its sprite renderer, which its template carries beside the CharacterShadow).
TEST(FieldEffectRegistrations, AgreeWithTheCatalogueRows) {
    // No fixture is needed, as no asset is loaded. The burst effect is listed under
    // InGameTimeLimitObject, the component that its template is checked for above.
    const std::pair<Kind, std::string_view> cases[] = {
        {Kind::EffectHeal, "EffectHeal"},
        {Kind::PlayerBurstCharacterEffect, "InGameTimeLimitObject"},
        {Kind::CharacterShadow, "SpriteRenderer"}};
    // The check answers with an empty string on agreement, so comparing with "" prints its message
    // when a row disagrees.
    for (const auto& [kind, component] : cases)
        EXPECT_EQ(CheckComponentRegistration(kind, component, {}), "");
}

}  // namespace
}  // namespace cataloguetest
