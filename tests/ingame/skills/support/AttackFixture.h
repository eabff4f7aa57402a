/*
 * Builds the scene in which attack objects are tested and gives tests the means to lend one, set
 * it up and step it. SetUp loads the master rows, creates the managers, puts the players in
 * control, opens the arena and last registers the templates and fills the pools; later stages rely
 * on earlier ones, so the order matters. A test then takes an object with Lend, passes it
 * parameters from Params or RowParams and advances with Step or StepUntil. The virtual hooks let a
 * derived fixture alter rows, party or templates before the pools are made.
 */
#pragma once
// The attack objects on the real parts: the sample master database, two players of the sample
// deck in Control (player 1 this device's current player) with their hurt boxes, the skill
// manager, the enemy manager with enemies of the fire slime's template set up from enemy row 101 on
// an open arena, the breakable registry, and an in-game manager whose real pools lend the attack
// objects from their templates (the rocks', fire wand's, spear's, thunder's, the common skills', the
// friendly-fire kinds' and the bursts' from content, the common bases' written here).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnemyArena.h"
#include "PlayerFixture.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/BattleComponents.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "masterdata/tables/SkillTables.h"

namespace attacktest {

using Kind = IngameManagerDefs::LoadedObjects;

// Answers that the common resources are loaded without loading anything, so code that waits for
// them through ISkillCommonResources can go on at once. The fixture installs it through
// resourcesScope.
struct LoadedCommonResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// Overrides nothing: registration, pools and lending are those of IngameManagerBase, so the tests
// run the base's own code.
class TestIngameManager : public IngameManagerBase {};

inline constexpr int kArenaSide = 40;

// A template text of a catalogue kind: its asset name as the root's name, the given components
// and children.
inline std::string TemplateText(Kind kind, const std::string& components, const std::string& children = "") {
    const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
    // Both arguments go in as bare JSON between the brackets, without any escaping. Several
    // entries need their own commas, and an empty children string gives an empty array.
    return R"({"root": {"name": ")" + name + R"(", "layer": 11, "components": [)" + components +
           R"(], "children": [)" + children + "]}}";
}

// A bullet body: dynamic, no gravity, a trigger circle.
inline std::string BulletComponents(const std::string& attackType, const std::string& fields = "{}") {
    // The attack component follows the body and collider. Its fields argument is a whole JSON
    // object with its braces, since it is spliced in as it stands; the default {} sets no field.
    return R"({"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
              {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.3}},
              {"type": ")" +
           attackType + R"(", "fields": )" + fields + "}";
}

// The kinds these tests lend with the class their templates carry.
inline constexpr Kind kBulletKind = Kind::ESExWaterSpiritSacredStaffWaterBullet;  // AttackSkillCommonBullet
// None of these five kinds is in kContentKinds, so the template written in RegisterTemplates is
// the one registered for it and its pool size comes from the short list there. A kind put in both
// places would be registered twice and demanded twice.
inline constexpr Kind kStationalKind = Kind::TapSkillPoisonBogExplosion;   // AttackSkillCommonStational
inline constexpr Kind kEffectKind = Kind::ESEExThunderGodsAxeWindGod;      // AttackSkillCommonEffect
inline constexpr Kind kDoubleKind = Kind::ESExThunderGodsAxeThunderSpark;  // double collider
inline constexpr Kind kParticleKind = Kind::ESEExThunderGodsAxeLightningStrikeAdd;  // with particles

// SetUp calls the hooks at fixed points, so an override may use just what exists by then. Patch is
// called before the managers are created and must not touch skills, enemies or ingame. PartyDecks
// comes after the managers but before the arena, and RegisterContentKind and RegisterPlainKind
// come after both.
class AttackTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A fatal failure in the base's SetUp returns from that function alone. Without this check
        // the set-up would carry on with a half-made scene.
        if (HasFatalFailure()) return;
        // The patch is run together with the loading, before any manager is created, so parameters
        // taken later show the patched values: the UPDATE of row 501 in a derived fixture reaches
        // the strike through Params. The macro is needed because a fatal failure inside LoadMaster
        // would otherwise not stop this function.
        ASSERT_NO_FATAL_FAILURE(LoadMaster(Patch()));
        Manager();
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        enemies = engine::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
        engine::GameObject::Create("BreakableObjectManager")->AddComponent<BreakableObjectManager>();
        ingame = engine::GameObject::Create("IngameManager")->AddComponent<TestIngameManager>();
        // The players' hurt boxes, which the friendly-fire objects touch.
        RegisterContentTemplate(Kind::PlayerDamageCollision);
        // Gives the managers three frames to start. The two assertions after it end the set-up
        // here, with a clear cause, instead of letting a test run on a manager that is not ready.
        Steps(3);
        ASSERT_TRUE(skills->IsStable());
        ASSERT_TRUE(enemies->IsStable());
        enemies->StartIngame();
        std::vector<InitialPlayerParamNetworkObject> decks = PartyDecks();
        InstanceInControl(decks);
        // InstanceInControl is called without the wrapping macro, so its fatal failures are looked
        // for here, before the players are used.
        if (HasFatalFailure()) return;
        // Makes player 1 the current player, the same one that Params and RowParams take by
        // default.
        players->SwitchCurrentPlayerObject(1);
        arena = std::make_unique<enemyarena::OpenArena>(kArenaSide);
        // Comes last because it ends by filling the pools, which needs ingame, and because its
        // hooks may be overridden by fixtures that use the rest of the scene.
        RegisterTemplates();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        // Templates name their components as text, such as "AttackSkillCommonBullet". The names
        // have to be in the registry before an object can be built from such a template.
        RegisterBattleComponents(registry);
    }

    // One more step first: a collider destroyed while its contact waits for the Exit of the next
    // step is read after it is freed by the physics contact tracker at the scene's destruction.
    void TearDown() override {
        Step();
        PlayerTest::TearDown();
    }

    // SQL run after the sample rows.
    virtual std::string Patch() const { return ""; }
    // The solo party: sample characters 1 and 2.
    virtual std::vector<InitialPlayerParamNetworkObject> PartyDecks() const {
        // An override must still provide a player 1, since SetUp switches to that player right
        // after the party is made. The playerId given to Params has to be one of the party as
        // well.
        return {playertest::Slot(1, 1, 10000), playertest::Slot(2, 2, 10002)};
    }

    void RegisterTemplate(const std::string& name, const std::string& text) {
        // The text is parsed in this call, so malformed JSON shows at registration and not at some
        // later lend. The template is handed over by shared pointer, and the caller has nothing to
        // keep alive.
        ingame->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(name, text)));
    }

    // The kind's template of content/assets.
    void RegisterContentTemplate(Kind kind) {
        // The path starts from the source directory fixed at build time, so the tests find the
        // content whatever directory they are run from. The file is found by the catalogue's
        // address, not by the asset name.
        const std::string path = std::string(KORVO_SOURCE_DIR) + "/content/assets/" +
                                 std::string(kIngameAssetRoot) + "/" +
                                 std::string(IngameManagerBase::IngameCommonResources()[kind].address);
        ingame->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(path)));
    }

    // The template of one of kContentKinds; a fixture may register an altered one.
    virtual void RegisterContentKind(Kind kind) { RegisterContentTemplate(kind); }
    // An empty template of a warmed plain kind (the warning markers); a fixture that looks at the
    // markers registers the content's instead.
    virtual void RegisterPlainKind(Kind kind) {
        // A root with a name and nothing else is enough for the kind to be pooled and shown, but
        // it has no component for a test to look at.
        RegisterTemplate(AssetName(kind), R"({"root": {"name": ")" + AssetName(kind) + R"("}})");
    }

    static std::string AssetName(Kind kind) {
        // The same catalogue name goes to RegisterTemplate and, through TemplateText, into the
        // root, which keeps the two in step.
        return std::string(IngameManagerBase::IngameCommonResources()[kind].AssetName());
    }

    // The kinds lent from their content templates, with their pool counts.
    // The fixture's pool of the kind: its count in kContentKinds, else 5.
    static int PoolCount(Kind kind) {
        // Looks through the table from the top and stops at the first match: ESEWoodBattleAxeLeaf
        // gives 15, ESESpearFireRoad 30.
        for (const auto& [content, count] : kContentKinds)
            if (content == kind) return count;
        return 5;
    }
    // This one table drives the registration of the content templates, the demand for the pools
    // and PoolCount, so a new content kind needs one row here and its file under content/assets.
    // The larger counts belong to kinds of which many are out at once. The small thunder's 20, for
    // example, covers 5 mega strikes with 4 small ones each.
    static constexpr std::pair<Kind, int> kContentKinds[] = {
        {Kind::AttackSkillRock, 5},
        {Kind::AttackSkillBigRock, 5},
        {Kind::ESFireWandFireball, 5},
        {Kind::ESEFireWandFireball, 5},
        {Kind::ESFireWandBomb, 5},
        {Kind::ESEFireWandBomb, 5},
        {Kind::ESEFireWandRadialShockwave, 5},
        {Kind::ESPineappleWandBullet, 5},
        {Kind::ESEPineappleWandBullet, 5},
        {Kind::ESPineappleWandBomb, 5},
        {Kind::ESEPineappleWandBomb, 5},
        {Kind::ESEPineappleRadialShockwave, 5},
        {Kind::ESFlameScythe, 5},
        {Kind::ESEFlameScythe, 5},
        {Kind::ESEFlameScytheRotatingScythe, 5},
        {Kind::ESWaterSwordSlash, 5},
        {Kind::ESEWaterSwordSlash, 5},
        {Kind::ESWaterSwordShockwave, 5},
        {Kind::ESEWaterSwordShockwave, 5},
        {Kind::ESEWaterSwordBigSlash, 5},
        {Kind::ESEWaterSwordBigSlashEx, 5},
        {Kind::ESEWaterSwordStationalBigSlash, 5},
        {Kind::ESWoodBattleAxeAttack, 5},
        {Kind::ESWoodBattleAxeShockwave, 5},
        {Kind::ESEWoodBattleAxeAttack, 5},
        {Kind::ESEWoodBattleAxeWind, 5},
        {Kind::ESEWoodBattleAxeLeaf, 15},
        {Kind::ESEWoodBattleAxeDifferentColorLeaf, 15},
        {Kind::ESEWoodBattleAxeLeafAttack, 15},
        {Kind::ESEWoodBattleAxeDifferentColorLeafAttack, 15},
        {Kind::ESWoodThunderRod, 5},
        {Kind::ESEWoodThunderRod, 5},
        {Kind::ESEWoodThunderRodLightningBall, 6},
        {Kind::ESEWoodThunderRodLightningBallAttack, 6},
        {Kind::ESEWoorThunderRodSpark, 6},
        {Kind::ESWaterCrossbow, 9},
        {Kind::ESEWaterCrossbowSunFish, 5},
        {Kind::ESEWaterCrossbowShark, 5},
        {Kind::ESEWaterCrossbowRedShark, 5},
        {Kind::ESEWaterCrossbowBiteShark, 1},
        {Kind::ESEWaterCrossbowBiteRedShark, 1},
        {Kind::ESEWaterCrossbowWhale, 1},
        {Kind::ESEWaterCrossbowWhalesBlow, 1},
        {Kind::ESEWaterCrossbowWhalesBlowTop, 1},
        {Kind::ESExWaterGodsChakramBullet, 5},
        {Kind::ESEExWaterGodsChakramBullet, 5},
        {Kind::ESEExWaterGodsChakramSmallBullet, 12},
        {Kind::ESEExWaterGodsChakramWaterRoad, 12},
        {Kind::ESPenetratingArrow, 5},
        {Kind::ESEPenetratingArrow, 5},
        {Kind::ESEPenetratingArrowBig, 5},
        {Kind::ESEPenetratingArrowRain, 5},
        {Kind::ESEPenetratingTargetFollowArrowRain, 5},
        {Kind::ESSpearSlash, 5},
        {Kind::ESSpearBall, 5},
        {Kind::ESESpearSlash, 5},
        {Kind::ESESpearBall, 5},
        {Kind::ESESpearReleasedBall, 5},
        {Kind::ESESpearFireRoad, 30},
        {Kind::ESESpearExplosion, 1},
        {Kind::ESESpearFlameWheel, 5},
        {Kind::AttackSkillThunder, 5},
        {Kind::AttackSkillThunderStorm, 5},
        {Kind::AttackAssistSkillEvolvedThunderMegaThunder, 5},
        {Kind::AttackAssistSkillEvolvedThunderMiniThunder, 20},
        {Kind::AttackSkillGatlinggun, 5},
        {Kind::AttackSkillEvolvedGatlinggun, 5},
        {Kind::AttackSkillHadou, 5},
        {Kind::AttackSkillEvolvedHadou, 5},
        {Kind::AttackSkillForceField, 5},
        {Kind::AttackSkillEvoDForceField, 5},
        {Kind::AttackSkillStone, 5},
        {Kind::AttackSkillMeteor, 5},
        {Kind::AttackAssistSkillEvolvedStone, 5},
        {Kind::AttackSkillWhip, 5},
        {Kind::AttackSkillWindWhip, 5},
        {Kind::AttackSkillWindWhipFinish, 5},
        {Kind::AttackSkillSpreadAimShot, 5},
        {Kind::AttackSkillEvolvedSpreadAimShot, 5},
        {Kind::AttackSkillThunderHammer, 5},
        {Kind::AttackSkillThunderHammerShockwave, 5},
        {Kind::AttackSkillEvolvedThunderHammer, 5},
        {Kind::AttackSkillEvolvedThunderHammerShockwave, 5},
        {Kind::AttackSkillEvolvedThunderHammerCrash, 5},
        {Kind::AttackSkillZenhouiKakusan, 5},
        {Kind::AttackSkillEvolvedZenhouiKakusan, 5},
        {Kind::AttackSkillEvolvedZenhouiKakusanExplosion, 5},
        {Kind::AttackAssistSkillEvolvedZenhouiKakusan, 5},
        {Kind::AttackAssistSkillEvolvedZenhouiKakusanExplosion, 5},
        {Kind::AttackSkillWaterBreath, 5},
        {Kind::AttackSkillEvolvedWaterBreath, 5},
        {Kind::AttackAssistSkillEvolvedWaterBreath, 5},
        {Kind::AttackSkillStunBullet, 5},
        {Kind::AttackSkillEvolvedStunBullet, 5},
        {Kind::AttackSkillEvolvedStunExplosion, 5},
        {Kind::AttackSkillBlazeBullet, 5},
        {Kind::AttackSkillBlazeFire, 5},
        {Kind::AttackSkillEvolvedBlazeBullet, 5},
        {Kind::AttackSkillEvolvedBlazeFire, 5},
        {Kind::AttackSkillBoundBubble, 5},
        {Kind::AttackSkillEvolvedBoundBubble, 5},
        {Kind::AttackAssistSkillEvolvedBoundBubble, 5},
        {Kind::AttackSkillEvolvedBoundBubbleBomb, 5},
        {Kind::AttackAssistSkillEvolvedBoundBubbleBomb, 5},
        {Kind::AttackSkillLightningChain, 5},
        {Kind::AttackSkillEvolvedLightningChain, 5},
        {Kind::AttackSkillCutter, 5},
        {Kind::AttackSkillGuillotine, 5},
        {Kind::AttackSkillKamaitachi, 5},
        {Kind::AttackSkillEvolvedKamaitachi, 5},
        {Kind::AttackSkillEvolvedKamaitachiFinish, 5},
        {Kind::AttackAssistSkillEvolvedKamaitachi, 5},
        {Kind::AttackAssistSkillEvolvedKamaitachiFinish, 5},
        {Kind::AttackSkillMiddleRangeParabola, 5},
        {Kind::AttackSkillEvolvedMiddleRangeParabola, 5},
        {Kind::AttackSkillMiddleRangeParabolaAreaAttack, 5},
        {Kind::AttackSkillEvolvedMiddleRangeParabolaAreaAttack, 5},
        {Kind::AttackSkillBalloon, 5},
        {Kind::AttackSkillEvolvedBalloon, 5},
        {Kind::AttackSkillEggSmall, 5},
        {Kind::AttackSkillEggMiddle, 5},
        {Kind::AttackSkillEggLarge, 5},
        {Kind::AttackSkillEvolvedEgg, 5},
        {Kind::AttackAssistSkillEvolvedEgg, 5},
        {Kind::AttackSkillEvolvedEggBleath, 5},
        {Kind::AttackAssistSkillEvolvedEggBleath, 5},
        {Kind::AttackSkillFirework, 5},
        {Kind::AttackSkillFireworkBullet, 5},
        {Kind::AttackSkillFireworkBulletHit, 5},
        {Kind::AttackSkillEvolvedFirework, 5},
        {Kind::AttackSkillEvolvedFireworkBullet, 5},
        {Kind::AttackSkillEvolvedFireworkHit1, 5},
        {Kind::AttackSkillEvolvedFireworkHit2, 5},
        {Kind::AttackSkillEvolvedFireworkHit3, 5},
        {Kind::AttackSkillSalamander, 5},
        {Kind::AttackSkillEvolvedSalamander, 5},
        {Kind::AttackAssistSkillEvolvedSalamander, 5},
        {Kind::AttackSkillEvolvedSalamanderBomb, 5},
        {Kind::AttackAssistSkillEvolvedSalamanderBomb, 5},
        {Kind::AttackSkillKettle, 5},
        {Kind::AttackSkillKettleRapidFireBullet, 5},
        {Kind::AttackSkillKettleParabolaBullet, 5},
        {Kind::AttackSkillKettlePond, 5},
        {Kind::AttackSkillKettleInjection, 5},
        {Kind::AttackSkillEvolvedKettle, 5},
        {Kind::AttackSkillEvolvedKettleParabolaBullet, 5},
        {Kind::AttackSkillEvolvedKettlePond, 5},
        {Kind::AttackSkillEvolvedKettleRapidFireBullet, 5},
        {Kind::AttackSkillEvolvedKettleOmnidirection, 5},
        {Kind::AttackSkillEvolvedKettleInjection, 5},
        {Kind::AttackSkillMagneticDevice, 5},
        {Kind::AttackSkillMagneticDeviceCurrent, 5},
        {Kind::AttackSkillMagneticDeviceBrink, 5},
        {Kind::AttackSkillMagneticDeviceExplosion, 5},
        {Kind::AttackSkillEvolvedMagneticDevice, 5},
        {Kind::AttackSkillEvolvedMagneticDeviceCurrent, 5},
        {Kind::AttackSkillEvolvedMagneticDeviceWave, 5},
        {Kind::AttackSkillEvolvedMagneticDeviceBrink, 5},
        {Kind::AttackSkillEvolvedMagneticDeviceExplosion, 5},
        {Kind::AttackSkillLockonMissileTargetScope, 5},
        {Kind::AttackSkillLockonMissileTargetMarker, 5},
        {Kind::AttackSkillLockonMissileBullet, 5},
        {Kind::AttackSkillLockonMissileExplosion, 5},
        {Kind::AttackSkillEvolvedLockonMissileTargetScope, 5},
        {Kind::AttackSkillEvolvedLockonMissileTargetMarker, 5},
        {Kind::AttackSkillEvolvedLockonMissileBulletPink, 5},
        {Kind::AttackSkillEvolvedLockonMissileBulletLightBlue, 5},
        {Kind::AttackSkillEvolvedLockonMissileBulletYellow, 5},
        {Kind::AttackSkillEvolvedLockonMissileExplosionPink, 5},
        {Kind::AttackSkillEvolvedLockonMissileExplosionLightBlue, 5},
        {Kind::AttackSkillEvolvedLockonMissileExplosionYellow, 5},
        {Kind::AttackSkillFlashStartEffect, 5},
        {Kind::AttackSkillFlash, 5},
        {Kind::AttackSkillFlashFinish, 5},
        {Kind::AttackSkillEvolvedFlashStartEffect, 5},
        {Kind::AttackSkillEvolvedFlash, 5},
        {Kind::AttackSkillEvolvedFlashFinish, 5},
        {Kind::AttackSkillFlashHitEffect, 5},
        {Kind::AttackSkillFocusLaserLightBall, 5},
        {Kind::AttackSkillFocusLaser, 5},
        {Kind::AttackSkillEvolvedFocusLaserLightBall, 5},
        {Kind::AttackSkillEvolvedFocusLaser, 5},
        {Kind::AttackSkillFocusHealLightBall, 5},
        {Kind::AttackSkillFocusHeal, 5},
        {Kind::AttackSkillEvolvedFocusHealLightBall, 5},
        {Kind::AttackSkillEvolvedFocusHeal, 5},
        {Kind::AttackSkillScratch, 5},
        {Kind::AttackSkillEvolvedScratch, 5},
        {Kind::AttackSkillEvolvedScratchCountlessCats, 5},
        {Kind::AttackSkillMitigationShield, 5},
        {Kind::AttackSkillMitigationShieldCopyEffect, 5},
        {Kind::AttackSkillEvolvedMitigationShield, 5},
        {Kind::AttackSkillEvolvedMitigationShieldDamagedShockwave, 5},
        {Kind::AttackSkillEvolvedMitigationShieldDestoryExplosion, 5},
        {Kind::AttackSkillFireArrowStart, 5},
        {Kind::AttackSkillFireArrowBullet, 5},
        {Kind::AttackSkillFireArrowFireRoad, 30},
        {Kind::AttackSkillEvolvedFireArrowStart, 5},
        {Kind::AttackSkillEvolvedFireArrowBullet, 5},
        {Kind::AttackSkillEvolvedFireArrowFireRoad, 30},
        {Kind::AttackSkillLandmine, 5},
        {Kind::AttackSkillEvolvedLandmine, 5},
        {Kind::AttackAssistSkillEvolvedLandmine, 5},
        {Kind::AttackAssistSkillEvolvedLandminePearl, 5},
        {Kind::AttackAssistSkillEvolvedLandmineShockwave, 5},
        {Kind::TapSkillDiffusionHealBullet, 5},
        {Kind::BuffSkillObjectSlowDownFloor, 5},
        {Kind::BuffSkillObjectIcedFloor, 15},
        {Kind::BuffSkillObjectSlowDownField, 5},
        {Kind::BuffSkillObjectElectricFloor, 15},
        {Kind::BuffSkillObjectHealHpFloor, 15},
        {Kind::PlayerBurstAttack, 5},
        {Kind::PlayerBurstAttackIndirect, 5},
    };

    // The content templates, the three warmed plain kinds, and the common bases' kinds.
    void RegisterTemplates() {
        // The templates have to be registered before InitializePools at the end of this method,
        // which makes the pools from them. The call goes through the virtual hook, so a fixture
        // can replace one kind and leave the others to the content.
        for (const auto& [kind, count] : kContentKinds)
            RegisterContentKind(kind);
        // These kinds are not in the demand below, but the pools warm them as well and so need a
        // template for them.
        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose})
            RegisterPlainKind(kind);
        // Both references name the child "Sprite", so the child cannot be renamed on its own. It
        // starts at alpha 0.5 and not 1, which tells a fade that multiplies the template's alpha
        // from one that overwrites it: halfway through, the first gives 0.25 and the second 0.5.
        RegisterTemplate(
            AssetName(kBulletKind),
            TemplateText(
                kBulletKind,
                BulletComponents("AttackSkillCommonBullet",
                                 R"({"spriteRenderer": {"ref": "Sprite", "component": "SpriteRenderer"},
                                                                       "alphaSprites": [{"ref": "Sprite", "component": "SpriteRenderer"}]})"),
                R"({"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {"color": [1, 1, 1, 0.5]}}]})"));
        // Has a trigger circle but no Rigidbody2D, unlike the bullets, whose shared components
        // include one.
        RegisterTemplate(
            AssetName(kStationalKind),
            TemplateText(kStationalKind,
                         R"({"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
                                         {"type": "AttackSkillCommonStational"})"));
        // Has neither collider nor body, so physics gives it no contact with anything.
        RegisterTemplate(AssetName(kEffectKind),
                         TemplateText(kEffectKind, R"({"type": "AttackSkillCommonEffect"})"));
        // Walls and damage are tested with circles of their own on two children, 0.2 and 0.5 in
        // radius, beside the root's 0.3. Something 0.4 from the centre is thus within the damage
        // circle but not yet within the wall circle. The damage reference is to the
        // CommonAdditionalCollider of its child, not to the circle beside it.
        RegisterTemplate(
            AssetName(kDoubleKind),
            TemplateText(
                kDoubleKind,
                BulletComponents("AttackSkillCommonBullet",
                                 R"({"wallHitCollider": {"ref": "Wall", "component": "CircleCollider2D"},
                                              "damageCollider": {"ref": "Damage", "component": "CommonAdditionalCollider"}})"),
                R"({"name": "Wall", "components": [{"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.2}}]},
                            {"name": "Damage", "components": [{"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
                                                             {"type": "CommonAdditionalCollider"}]})"));
        // A single-particle loop at rate 2 and a loop at rate 3 (duration 1, lifetime 0.5).
        const auto system = [](const std::string& name, int rate) {
            // At rate 2 a particle is born every 0.5 seconds and lives 0.5, so one is alive at a
            // time. At rate 3 births are about 0.33 apart and neighbours overlap for about 0.17,
            // so that system needs more than one. The rate over distance adds particles while the
            // object moves.
            return R"({"name": ")" + name +
                   R"(", "components": [{"type": "ParticleSystem", "fields": {"duration": 1,
                     "loop": true, "startLifetime": 0.5, "rateOverTime": )" +
                   std::to_string(rate) + R"(, "rateOverDistance": 4}}]})";
        };
        // The names given to system() must match the two references in alphaParticles, and the
        // comma between the children has to be written here because TemplateText adds none.
        RegisterTemplate(AssetName(kParticleKind),
                         TemplateText(kParticleKind,
                                      R"({"type": "AttackSkillCommonStational", "fields": {"alphaParticles": [
                                          {"ref": "Rate2", "component": "ParticleSystem"},
                                          {"ref": "Rate3", "component": "ParticleSystem"}]}})",
                                      system("Rate2", 2) + ", " + system("Rate3", 3)));
        IngameManagerBase::PoolDemand demand;
        // The hand-written kinds are assigned first and the table's rows appended after. The other
        // way round, the assignment would throw the appended rows away.
        demand.mainSkills = {
            {kBulletKind, 4}, {kStationalKind, 2}, {kEffectKind, 2}, {kDoubleKind, 2}, {kParticleKind, 1}};
        for (const auto& kindAndCount : kContentKinds)
            demand.mainSkills.push_back(kindAndCount);
        ingame->InitializePools(demand, 10);
    }

    // An enemy of row 101 from the fire slime's template at the position, set up on the arena.
    EnemyObject* MakeEnemy(engine::Vector3 position, std::uint16_t id, int row = 101) {
        // Loaded from its file at the first call and then shared by later calls in the same test
        // program, across tests; being const, it cannot be changed by one test for the next.
        static const engine::ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        EnemyObject* enemy = enemyarena::SetUpSampleEnemy(shape, registry_, *arena, row, position, 4, id);
        // An ASSERT cannot be used in a function that returns a value, so a refused enemy is
        // reported here and null is still returned. Callers that go on to use the enemy should
        // assert it themselves.
        EXPECT_NE(enemy, nullptr) << "enemy row " << row << " refused its set-up";
        return enemy;
    }

    // A wall block tagged "Wall" (a solid static box) at the position.
    engine::GameObject* MakeWall(engine::Vector3 position) {
        // Tag, layer and position are set before the collider is added, so the wall enters physics
        // in its final place. It has no Rigidbody2D, which makes it static. The box is centred on
        // the position: a wall at x = 3 has its left face at 2.5, and a bullet of radius 0.3
        // touches it with its centre at 2.2.
        engine::GameObject* wall = engine::GameObject::Create("WallBlock");
        wall->SetTag("Wall");
        wall->SetLayer(8);
        wall->transform()->SetPosition(position);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        return wall;
    }

    // Steps until the condition holds, at most `frames` frames; whether it held.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is asked again on return, which also covers the state after the last step. It may thus
        // be called twice without a step between, and must have no side effects.
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }

    template <class T>
    T* Lend(Kind kind, engine::Vector3 position = {}) {
        // Goes through the manager's pools. T has to fit the class in the kind's template:
        // AttackSkillThunder serves both the Thunder and the ThunderStorm kind. The object stays
        // the manager's, so a test must not delete it, and it needs its Setup call before it is
        // stepped.
        return ingame->LendOrInstantiate<T>(kind, position, engine::Quaternion(0, 0, 0, 0), nullptr);
    }

    // The level parameters of the sample skill at the level for player 1.
    const Skill::LevelParams& Params(SkillDefs::Kind kind, int level, int playerId = 1) {
        // Attack objects are given the parameters by pointer and go on using them while they live,
        // so the fixture keeps them to its end. The vector holds pointers, so its growth leaves
        // references returned earlier valid. Repeated calls add new parameters and do not share
        // the old ones.
        owned.push_back(skills->GetSkillLevelParams(players->GetPlayerById(playerId), kind, level));
        return *owned.back();
    }

    // Level parameters of a row written in the test (kept alive by the fixture).
    const Skill::LevelParams& RowParams(const KorvoMasterData::MasterSkillEffect& row,
                                        SkillDefs::Kind kind = SkillDefs::Kind::Rock, int playerId = 1) {
        // The row is copied to the heap because LevelParams is given a plain pointer to it. The
        // caller may pass a local or temporary row, and changes made to it after the call have no
        // effect on the parameters.
        rows.push_back(std::make_unique<KorvoMasterData::MasterSkillEffect>(row));
        owned.push_back(std::make_unique<Skill::LevelParams>(players->GetPlayerById(playerId),
                                                             rows.back().get(), kind, 1));
        return *owned.back();
    }

    // The sample row 3001 as written, with the changes the test makes.
    KorvoMasterData::MasterSkillEffect SampleRow(int id = 3001) const {
        // Returned by value, so a test can change the copy and pass it to RowParams while the
        // master row stays as it was.
        return skills->GetSkillEffectMaster(id);
    }

    // Counts the objects waiting in the kind's pool. Lending one lowers the count by 1 and its
    // return raises it again, so with a pool of 5 and one strike out this gives 4. Comparing it
    // before and after shows whether an attack lent another object.
    int Idle(Kind kind) const { return ingame->Pool()->attackSkillPools().CountInactive(kind); }

    // Declared before resourcesScope, which refers to it. Members are destroyed in reverse order,
    // so the scope ends while the resources still exist. Both are made with the fixture and so are
    // in place before SetUp creates the managers.
    LoadedCommonResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    // These three are null until SetUp fills them and are not owned here: the scene holds the
    // managers' objects. They must not be deleted or used after TearDown.
    SkillManager* skills = nullptr;
    EnemyManager* enemies = nullptr;
    TestIngameManager* ingame = nullptr;
    // Made near the end of SetUp and dereferenced by MakeEnemy, so enemies cannot be made from a
    // hook that runs earlier.
    std::unique_ptr<enemyarena::OpenArena> arena;
    // Must stay above owned: parameters from RowParams point into these rows, and the reverse
    // order of destruction lets the parameters go first.
    std::vector<std::unique_ptr<KorvoMasterData::MasterSkillEffect>> rows;
    std::vector<std::unique_ptr<Skill::LevelParams>> owned;
};

}  // namespace attacktest
