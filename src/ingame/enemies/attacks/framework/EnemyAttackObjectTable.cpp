/*
 * Holds the catalogue of enemy attack objects: for a kind, the class that runs it, its prefab, the
 * function that registers that class, a flag and the master data limits the kind needs. The rows
 * are built on the first call of Entries() and only read afterwards. RegisterComponents walks them
 * to hand each class to the component registry once, then adds three classes that no row names.
 * Find looks a kind up, and Check uses it to hold a master_enemy_attacks row to its kind's limits,
 * which CheckWithSubAttacks repeats for the row's sub attacks. A new kind needs a row, and a new
 * class also needs a Register helper that binds its fields.
 */
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"

#include <algorithm>
#include <limits>

#include "core/utility/EnumExtensions.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"
#include "ingame/enemies/attacks/areas/EnemyAttackChildCollider.h"
#include "ingame/enemies/attacks/areas/EnemyAttackGeyserEruption.h"
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtTimeStopAttack.h"
#include "ingame/enemies/attacks/areas/EnemyAttackTreant.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamBullet.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "ingame/enemies/attacks/beams/EnemyRedCrystalAttackFlash.h"
#include "ingame/enemies/attacks/bodies/EnemyAttackEvilStarWallBouns.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackDungeonBossRandomBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackLavaGolemRockCrash.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackPoisonBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackGrimReaperBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackHellHoundBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackKillerAnt.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackParabolaBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingFloorBomb.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackCrossBullet.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackFreeFallBullet.h"
#include "ingame/enemies/attacks/shots/EnemyArrow.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBall.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackDrakeBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGrandDragonBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGunnerBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackHedgehogNeedle.h"
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"
#include "ingame/enemies/attacks/shots/EnemyLizardManFire.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackOwnerBoundFire.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteScorpionNeedle.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteSpiderBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWarpEffect.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

using Attack = KorvoMasterData::MasterEnemyAttack;
using Loaded = IngameManagerDefs::LoadedObjects;
// Upper bound of the field limits below. No int is larger, so for an int field it is the lower
// bound that does the rejecting.
constexpr int kMax = std::numeric_limits<int>::max();

// For a class with no field to bind. T has to be a complete type with a kTypeName, so the class's
// header must be included above before a row can name this helper. Each T gives a function with an
// address of its own, and RegisterComponents tells the classes apart by that address.
template <class T>
void RegisterPlain(engine::ComponentRegistry& registry) {
    // No ComponentFields goes along, so a class that later gains a member to be filled by name has
    // to move to a helper that binds it, both here and in the rows that point to it.
    registry.Register<T>(T::kTypeName);
}

// A lobbed shot: its picture child.
template <class T>
void RegisterLobbed(engine::ComponentRegistry& registry) {
    // The string is the name the member is bound under, and the compiler checks just the member
    // pointer: a misspelt string still builds. T needs a member imageObject that can be reached
    // from here, otherwise the row naming this instantiation does not compile. The same helper
    // serves EnemyAttackParabolaBullet, which RegisterComponents adds without a row.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("imageObject", &T::imageObject));
}

// Serves twelve kinds, from the cobra's explosion to the physalia's shock field. These are told
// apart by kind, prefab and limits, not by class, so all their rows point to this one function and
// it runs once.
void RegisterSimpleBullet(engine::ComponentRegistry& registry) {
    // The name is a literal, and the rows for this class repeat the same literal as their class
    // name. Change them together, or the messages built by Check will name a class other than the
    // one registered.
    registry.Register<EnemyAttackSimpleBulletBaseObject>("EnemyAttackSimpleBulletBaseObject");
}

// A shot whose picture sits on an offset child (a straight shot's spin, the sickle's mirror).
template <class T>
void RegisterStraightBulletAs(engine::ComponentRegistry& registry) {
    // Used for EnemyAttackStraightBullet and for other classes that have an offsetTransform, such
    // as the gunner's bullet, the boomerang and the lich's sickle. Each class gets its own
    // instantiation and so its own registration, even though the bound field has the same name in
    // all of them.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("offsetTransform", &T::offsetTransform));
}

// A five-frame blast: its collider and its particle.
template <class T>
void RegisterBlast(engine::ComponentRegistry& registry) {
    // Both fields are bound in one chain, so T must have both members. The hell hound's explosion
    // is bound through its animator instead and goes through RegisterAnimated. The rows using this
    // helper carry no limits: nothing in their master data has to be set for the blast to pass
    // Check.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("effectCollider", &T::effectCollider)
                                           .Field("particle", &T::particle));
}

// Written for one class, so it is a plain function and the row takes its address without a
// template argument. The alias T keeps the body in the same shape as the template helpers.
void RegisterHedgehogNeedle(engine::ComponentRegistry& registry) {
    using T = EnemyAttackHedgehogNeedle;
    // The three sprites are separate members, not a list, so each needs its own Field call. A
    // fourth needle would need a new member and a new line here as well.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("needle1Sprite", &T::needle1Sprite)
                                           .Field("needle2Sprite", &T::needle2Sprite)
                                           .Field("needle3Sprite", &T::needle3Sprite));
}

// This shot has a damage collider besides the picture child. RegisterLobbed would compile for it
// too, but would bind imageObject and leave damageCollider out.
void RegisterMudDumpling(engine::ComponentRegistry& registry) {
    using T = EnemyAttackJackalopeMudDumpling;
    // imageObject is also the name used for the lobbed shots. That does not clash, because each
    // call builds a new ComponentFields for its own class.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("imageObject", &T::imageObject)
                                           .Field("damageCollider", &T::damageCollider));
}

// Goes with a kLife row: the master data must give the fire a life_time, while its speed is not
// checked here.
void RegisterLizardManFire(engine::ComponentRegistry& registry) {
    using T = EnemyLizardManFire;
    // The field is called effect, not particle as in RegisterBlast. The string belongs to this
    // class alone, so making the names alike means changing whatever refers to the field by name
    // as well.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("effect", &T::effect));
}

// Two kinds share this class, Enemy003Poison and EnemyAttackAnemonePoisonBlood. Both rows hold the
// same function pointer, so the second one is skipped when the classes are registered. A field
// added here applies to both kinds.
void RegisterPoison(engine::ComponentRegistry& registry) {
    using T = EnemyPoison;
    // The renderer is bound as a member of its own, with no picture object beside it. That is the
    // difference from RegisterBomb, which binds both.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("spriteRenderer", &T::spriteRenderer));
}

// An object that ends with its animation.
template <class T>
void RegisterAnimated(engine::ComponentRegistry& registry) {
    // The row that uses this, the hell hound's explosion, has no limits. Its end comes from the
    // animation, so no life_time is demanded of the master data.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("animator", &T::animator));
}

// Kept apart from RegisterTreantHand because the two treant classes share no field. The locus row
// asks for a speed, while the hand row asks for nothing.
void RegisterTreantLocus(engine::ComponentRegistry& registry) {
    using T = EnemyAttackTreantLocus;
    // RegisterBlast also binds a particle, but it needs an effectCollider next to it, so it fits
    // only classes that have both members.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("particle", &T::particle));
}

// The hand has an animator like the classes of RegisterAnimated, and a collider as well. That
// helper would bind the animator alone, so the hand needs this one.
void RegisterTreantHand(engine::ComponentRegistry& registry) {
    using T = EnemyAttackTreantHand;
    // Two fields in one chain: the object returned by the last Field call is what Register
    // receives, so a new field goes inside the chain, before the closing bracket.
    registry.Register<T>(
        T::kTypeName,
        engine::ComponentFields<T>().Field("animator", &T::animator).Field("myCollider", &T::myCollider));
}

// Serves both the inner and the outer ring of the meteor's shock wave. The two kinds differ in
// prefab, not in class, and both rows use kScaledLife because the ring divides its radii by the
// scale.
void RegisterMeteorShockAround(engine::ComponentRegistry& registry) {
    using T = EnemyAttackMeteorShockAround;
    // A ring gets its collider from a generator, while the core in RegisterMeteorShockCore has a
    // plain circle collider. This is why the two parts of one shock wave are separate classes.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("colliderGenerator", &T::colliderGenerator)
                                           .Field("outerParticles", &T::outerParticles));
}

// The core has its own class and helper. Its row uses kLife, so a scale is not checked for it,
// unlike for the two rings.
void RegisterMeteorShockCore(engine::ComponentRegistry& registry) {
    using T = EnemyAttackMeteorShockCore;
    // outerParticles is bound for the rings as well. Here it stands with middle and inner sets,
    // and the three are told apart by name alone, so take care to pair each string with the member
    // of the same name.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("circleCollider", &T::circleCollider)
                                           .Field("outerParticles", &T::outerParticles)
                                           .Field("middleParticles", &T::middleParticles)
                                           .Field("innerParticles", &T::innerParticles));
}

// The area that catches the player. What holds the player afterwards and the finishing hit are
// other kinds, both served by the simple bullet class, so a change here does not touch them.
void RegisterBindArea(engine::ComponentRegistry& registry) {
    using T = EnemyAttackBindArea;
    // The bind area's row has no limits, so Check accepts its master data whatever the speed,
    // life_time or scale.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("myCollider", &T::myCollider));
}

// The geyser's row carries no limits either, and the three fields below belong to this class
// alone.
void RegisterGeyserEruption(engine::ComponentRegistry& registry) {
    using T = EnemyAttackGeyserEruption;
    // The string "eruptionEffectTransfrom" copies the spelling of the member. Correcting one of
    // them does not correct the other, and a string that no longer matches what refers to it gives
    // no compile error.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("effectAnimator", &T::effectAnimator)
                                           .Field("eruptionEffectTransfrom", &T::eruptionEffectTransfrom)
                                           .Field("eruptionAttackCollider", &T::eruptionAttackCollider));
}

// Goes with a kLife row: a time stop attack must have a life_time of at least the lower bound to
// pass Check.
void RegisterSnowMtTimeStopAttack(engine::ComponentRegistry& registry) {
    using T = EnemyAttackSnowMtTimeStopAttack;
    // colliderGenerator is bound here without particles. RegisterMeteorShockAround binds the same
    // name together with outerParticles, so the two helpers cannot stand in for each other.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("colliderGenerator", &T::colliderGenerator));
}

// A tire or a falling snowball: its picture, its damage collider and its solid wall collider.
template <class T>
void RegisterRollingBullet(engine::ComponentRegistry& registry) {
    // Two colliders are bound and they do different work, one for damage and one for walls. If
    // both members have the same type, swapping them here would still compile and would exchange
    // their roles without a message. The helper serves EnemyAttackFreeFallBullet and
    // EnemyAttackCrossBullet, whose rows both require a speed.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("imageObject", &T::imageObject)
                                           .Field("damageHitCollider", &T::damageHitCollider)
                                           .Field("wallHitCollider", &T::wallHitCollider));
}

// Shared by four kinds: the F, W and T special shock waves and the common one. They differ in
// prefab, and the class is registered when the first of them is reached.
void RegisterBossSpecialShockWave(engine::ComponentRegistry& registry) {
    using T = EnemyAttackBossSpecialShockWave;
    // The binding is the same as in RegisterBindArea, but for another class. Each class has its
    // own function, so neither is dropped as a repeat of the other.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("myCollider", &T::myCollider));
}

// The alarm is registered apart from the ant's explosion, which goes through RegisterBlast.
// Neither row has limits.
void RegisterBombAlarm(engine::ComponentRegistry& registry) {
    using T = EnemyAttackKillerAntBombAlarm;
    // offset is bound in the same way as the two particle members. The helper names no types: they
    // come from the member pointers, so changing a member's type in the class needs no edit here
    // unless Field cannot take the new type.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("bombAlarmParticle", &T::bombAlarmParticle)
                                           .Field("blinkingGlowParticles", &T::blinkingGlowParticles)
                                           .Field("offset", &T::offset));
}

// The mowing-down beam: the child whose y scale is its length.
void RegisterBeamSoldierBeam(engine::ComponentRegistry& registry) {
    using T = EnemyAttackBeamSoldierBeam;
    // The row uses kScaledLife, so the beam's master data needs both a life_time and a scale. A
    // scale of 0 lies below the lower bound of 1.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("animationTarget", &T::animationTarget));
}

// Goes with a kLife row. The warp belongs to the bosses' objects but has no speed limit, so only
// its life_time is tested.
void RegisterWarpEffect(engine::ComponentRegistry& registry) {
    using T = EnemyAttackWarpEffect;
    // Only the root of the animated part is bound. Whatever hangs below that root has no binding
    // here, so its arrangement can change without touching this helper.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("animationRoot", &T::animationRoot));
}

// The close-range cuts.
void RegisterSteeltitanSlash(engine::ComponentRegistry& registry) {
    using T = EnemyAttackSteeltitanSlash;
    // One Field call covers boxColliders as a whole, unlike the hedgehog's needles, which are
    // three single members. The number of boxes is therefore not fixed in this helper.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("boxColliders", &T::boxColliders));
}

// A class of its own next to the straight slash, with a single collider. Its row asks for a
// life_time, while the straight slash's row asks for nothing.
void RegisterSteeltitanCircleSlash(engine::ComponentRegistry& registry) {
    using T = EnemyAttackSteeltitanCircleSlash;
    // The name is myCollider, not boxColliders, so this class cannot go through
    // RegisterSteeltitanSlash.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("myCollider", &T::myCollider));
}

// The combo's stab. Its row uses kLife, like those of the fire pieces listed beside it.
void RegisterSpearStub(engine::ComponentRegistry& registry) {
    using T = EnemyAttackSpearStub;
    // targetCollider is used as a field name by this helper alone. The other single-collider
    // helpers use myCollider or damageCollider, so copying one of them needs the string changed
    // along with the member.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("targetCollider", &T::targetCollider));
}

// No row points here. RegisterComponents calls it directly, because this component sits on the
// child colliders of a cut and is not an attack object with a kind of its own.
void RegisterChildCollider(engine::ComponentRegistry& registry) {
    using T = EnemyAttackChildCollider;
    // Binds the link from the child to its parent collider. Having no row also means that Find and
    // Check know nothing of this class.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("parentCollider", &T::parentCollider));
}

// A thrown or rolling bomb: its picture and the picture's renderer.
template <class T>
void RegisterBomb(engine::ComponentRegistry& registry) {
    // Used for the thrown bomb, the poison bomb and the rolling bomb. Their limits differ by row:
    // the poison bomb must have a life_time, since its life is its flight, while the other two
    // must have a speed.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("imageObject", &T::imageObject)
                                           .Field("spriteRenderer", &T::spriteRenderer));
}

// Shared by the bomber's explosion and the lava golem's rock crash. The rock crash row requires a
// life_time and the explosion's row requires nothing, so the limits cannot be placed in the helper
// and stay with the rows.
template <class T>
void RegisterBombExplosion(engine::ComponentRegistry& registry) {
    // The animator is bound as bombAnimator here and as animator in RegisterAnimated. The two
    // names are not interchangeable, even for objects that look alike on screen.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("bombAnimator", &T::bombAnimator)
                                           .Field("myCollider", &T::myCollider));
}

// The city bosses' large star: its still picture and its shot animation.
void RegisterCityBossLargeStar(engine::ComponentRegistry& registry) {
    using T = EnemyAttackCityBossLargeStartBullet;
    // Both strings repeat the spelling of their members, double c included. A tidy-up has to
    // change the member and the string, together with whatever refers to the field by that name.
    // One class serves the large stars of the city, wood and water rare bosses.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("starInObjecct", &T::starInObjecct)
                                           .Field("starAnimObjecct", &T::starAnimObjecct));
}

// The city bosses' random bullet: its flash.
void RegisterCityBossRandomBullet(engine::ComponentRegistry& registry) {
    using T = EnemyAttackCityBossRandomBullet;
    // The random bullets of the three city bosses, in each of their colours, are one class with
    // different prefabs. All those rows hold this pointer, so it runs once and a field added here
    // reaches every one of those bullets.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("flashEffectObject", &T::flashEffectObject));
}

// A ball the physics engine bounces: its damage child.
void RegisterWallBoundable(engine::ComponentRegistry& registry) {
    using T = EnemyAttackWallBoundableBullet;
    // Three kinds use this: the plain ball, the sphinx's beam and the whirl. Since the physics
    // engine moves the ball, the rows limit life_time and leave speed unchecked.
    registry.Register<T>(T::kTypeName,
                         engine::ComponentFields<T>().Field("damageCollider", &T::damageCollider));
}

// The evil star's charge, on the monster: its body, the effect's animator and picture.
void RegisterEvilStarWallBouns(engine::ComponentRegistry& registry) {
    using T = EnemyAttackEvilStarWallBouns;
    // Called directly from RegisterComponents, because the component sits on the monster's own
    // template and has no kind. Without that call the class would not reach the registry from this
    // file, since no row would bring it in.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>()
                                           .Field("rig", &T::rig)
                                           .Field("attackEffectAnimator", &T::attackEffectAnimator)
                                           .Field("spriteRenderer", &T::spriteRenderer));
}

// A flight needs a speed; a blast a life; a meteor's ring its scale too (its radii are divided by it).
const std::vector<EnemyZakoAttackField> kFlight = {{"speed", &Attack::speed, 1, kMax}};
// Each limit gives the name of the column, the member to read, the lower bound and the upper
// bound. A life_time of 0 or less lies below the bound of 1. This is the commonest limit for hit
// areas that stand for a set time.
const std::vector<EnemyZakoAttackField> kLife = {{"life_time", &Attack::life_time, 1, kMax}};
// For shots that need both values, the elite scorpion's needle and the elite spider's bullet. Each
// part is tested on its own, so speed 5 with life_time 0 is still outside the limits.
const std::vector<EnemyZakoAttackField> kFlightAndLife = {{"speed", &Attack::speed, 1, kMax},
                                                          {"life_time", &Attack::life_time, 1, kMax}};
// Used by the two meteor rings, the beam soldier's beam and the elite merman's thrust. For the
// rings the lower bound on scale matters most: a scale of 0 would put a zero under the division of
// the radii.
const std::vector<EnemyZakoAttackField> kScaledLife = {{"life_time", &Attack::life_time, 1, kMax},
                                                       {"scale", &Attack::scale, 1, kMax}};

}  // namespace

// The one table that Find, Check and RegisterComponents share. It is returned by const reference
// to a static object, so pointers and references into it stay good as long as static objects live,
// and callers need not copy it.
const std::vector<EnemyAttackObjectEntry>& EnemyAttackObjectTable::Entries() {
    // A row lists kind, class name, prefab path, register function, a flag and limits. Limits
    // belong to the kind, not the class: EnemyAttackStraightBullet needs a life_time as
    // EnemyAttackMeteor but a speed as EnemyAttackSnowMtIceMachinegunBullet. An empty last value
    // means no limits. The rows read kFlight, kLife and the others while the table is built, so
    // the first call must come after those constants are initialised, not from another file's
    // static initialiser. Give each kind one row, because Find stops at the first match.
    static const std::vector<EnemyAttackObjectEntry> entries = {
        {Loaded::EnemyAttackMyconideBullet, "EnemyAttackMyconideBullet",
         "Enemy/Attack/EnemyAttackMyconideBullet.prefab", &RegisterLobbed<EnemyAttackMyconideBullet>, true,
         kFlight},
        {Loaded::EnemyAttackMyconideExplosion,
         "EnemyAttackMyconideExplosion",
         "Enemy/Attack/EnemyAttackMyconideExplosion.prefab",
         &RegisterBlast<EnemyAttackMyconideExplosion>,
         false,
         {}},
        {Loaded::EnemyAttackPoisonCobraBullet, "EnemyAttackPoisonCobraBullet",
         "Enemy/Attack/EnemyAttackPoisonCobraBullet.prefab", &RegisterLobbed<EnemyAttackPoisonCobraBullet>,
         true, kFlight},
        {Loaded::EnemyAttackPoisonCobraExplosion, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackPoisonCobraExplosion.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackViciousPuddingBullet, EnemyAttackViciousPuddingBullet::kTypeName,
         "Enemy/Attack/EnemyAttackViciousPuddingBullet.prefab",
         &RegisterLobbed<EnemyAttackViciousPuddingBullet>, true, kFlight},
        {Loaded::EnemyAttackViciousPuddingBulletFloorBomb, EnemyAttackViciousPuddingFloorBomb::kTypeName,
         "Enemy/Attack/EnemyAttackViciousPuddingBulletFloorBomb.prefab",
         &RegisterPlain<EnemyAttackViciousPuddingFloorBomb>, false, kLife},
        {Loaded::EnemyAttackViciousPuddingExplosion,
         EnemyAttackViciousPuddingExplosion::kTypeName,
         "Enemy/Attack/EnemyAttackViciousPuddingExplosion.prefab",
         &RegisterPlain<EnemyAttackViciousPuddingExplosion>,
         true,
         {}},
        // The straight shots.
        {Loaded::EnemyAttackMeteor, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackMeteor.prefab", &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true,
         kLife},
        {Loaded::EnemyAttackCactusNeedle, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCactusNeedle.prefab", &RegisterStraightBulletAs<EnemyAttackStraightBullet>,
         true, kLife},
        {Loaded::EnemyAttackEliteYetiSnowBall, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackEliteYetiSnowBall.prefab",
         &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true, kLife},
        {Loaded::EnemyAttackEliteScorpionNeedle, EnemyAttackEliteScorpionNeedle::kTypeName,
         "Enemy/Attack/EnemyAttackEliteScorpionNeedle.prefab",
         &RegisterStraightBulletAs<EnemyAttackEliteScorpionNeedle>, true, kFlightAndLife},
        {Loaded::EnemyAttackEliteSpiderBullet, EnemyAttackEliteSpiderBullet::kTypeName,
         "Enemy/Attack/EnemyAttackEliteSpiderBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackEliteSpiderBullet>, true, kFlightAndLife},
        {Loaded::EnemyAttackSeaHorseWaterBullet, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackSeaHorseWaterBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true, kLife},
        {Loaded::EnemyAttackSpiderCrabWaterBullet, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackSpiderCrabWaterBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true, kLife},
        {Loaded::EnemyAttackCoelacanthEnergyBullet, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCoelacanthEnergyBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true, kLife},
        // The chasing shooters' shots.
        {Loaded::Enemy003Poison, EnemyPoison::kTypeName, "Enemy/Attack/Enemy003Poison.prefab",
         &RegisterPoison, true, kLife},
        {Loaded::EnemyArrow, EnemyArrow::kTypeName, "Enemy/Attack/EnemyArrow.prefab",
         &RegisterPlain<EnemyArrow>, true, kFlight},
        {Loaded::EnemyLizardManFire, EnemyLizardManFire::kTypeName, "Enemy/Attack/EnemyLizardManFire.prefab",
         &RegisterLizardManFire, true, kLife},
        {Loaded::EnemyAttackHedgehogNeedle, EnemyAttackHedgehogNeedle::kTypeName,
         "Enemy/Attack/EnemyAttackHedgehogNeedle.prefab", &RegisterHedgehogNeedle, true, kFlight},
        // A meteor's shock wave.
        {Loaded::EnemyAttackMeteorShockCore, EnemyAttackMeteorShockCore::kTypeName,
         "Enemy/Attack/EnemyAttackMeteorShockCore.prefab", &RegisterMeteorShockCore, true, kLife},
        {Loaded::EnemyAttackMeteorShockInner, EnemyAttackMeteorShockAround::kTypeName,
         "Enemy/Attack/EnemyAttackMeteorShockInner.prefab", &RegisterMeteorShockAround, true, kScaledLife},
        {Loaded::EnemyAttackMeteorShockOuter, EnemyAttackMeteorShockAround::kTypeName,
         "Enemy/Attack/EnemyAttackMeteorShockOuter.prefab", &RegisterMeteorShockAround, true, kScaledLife},
        // The ranged loopers' and the close fighters' objects.
        {Loaded::EnemyAttackTreantLocus, EnemyAttackTreantLocus::kTypeName,
         "Enemy/Attack/EnemyAttackTreantLocus.prefab", &RegisterTreantLocus, true, kFlight},
        {Loaded::EnemyAttackTreantHand,
         EnemyAttackTreantHand::kTypeName,
         "Enemy/Attack/EnemyAttackTreantHand.prefab",
         &RegisterTreantHand,
         true,
         {}},
        {Loaded::EnemyAttackBindArea,
         EnemyAttackBindArea::kTypeName,
         "Enemy/Attack/EnemyAttackBindArea.prefab",
         &RegisterBindArea,
         true,
         {}},
        // What a bind holds its player with, and its finishing hit.
        {Loaded::EnemyAttackBinding, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackBinding.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackBindFinish, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackBindFinish.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackGeyserEruption,
         EnemyAttackGeyserEruption::kTypeName,
         "Enemy/Attack/EnemyAttackGeyserEruption.prefab",
         &RegisterGeyserEruption,
         true,
         {}},
        {Loaded::EnemyAttackSnowMtTimeStopAttack, EnemyAttackSnowMtTimeStopAttack::kTypeName,
         "Enemy/Attack/EnemyAttackSnowMtTimeStopAttack.prefab", &RegisterSnowMtTimeStopAttack, true, kLife},
        // The snow-mountain boss's crystal blasts, falling snowballs, landing shock, rush area and ice
        // bullets, the panda's tire.
        {Loaded::EnemyAttackSnowMtBossCrystalExplosion, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackSnowMtBossCrystalExplosion.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackSnowMtBossFallingSnowBall, EnemyAttackFreeFallBullet::kTypeName,
         "Enemy/Attack/EnemyAttackSnowMtBossFallingSnowBall.prefab",
         &RegisterRollingBullet<EnemyAttackFreeFallBullet>, true, kFlight},
        {Loaded::EnemyAttackSnowMtLandingShockwave, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackSnowMtLandingShockwave.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackSnowMtFlyingRushAttack,
         EnemyAttackSnowMtFlyingRushAttack::kTypeName,
         "Enemy/Attack/EnemyAttackSnowMtFlyingRushAttack.prefab",
         &RegisterPlain<EnemyAttackSnowMtFlyingRushAttack>,
         true,
         {}},
        {Loaded::EnemyAttackSnowMtIceMachinegunBullet, EnemyAttackStraightBullet::kTypeName,
         "Enemy/Attack/EnemyAttackSnowMtIceMachinegunBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackStraightBullet>, true, kFlight},
        {Loaded::EnemyAttackPandaBossCrossTire, EnemyAttackCrossBullet::kTypeName,
         "Enemy/Attack/EnemyAttackPandaBossCrossTire.prefab", &RegisterRollingBullet<EnemyAttackCrossBullet>,
         true, kFlight},
        // A boss special's ring, one template per element.
        {Loaded::EnemyAttackSpecialShockWaveF,
         EnemyAttackBossSpecialShockWave::kTypeName,
         "Enemy/Attack/EnemyAttackSpecialShockWaveF.prefab",
         &RegisterBossSpecialShockWave,
         true,
         {}},
        {Loaded::EnemyAttackSpecialShockWaveW,
         EnemyAttackBossSpecialShockWave::kTypeName,
         "Enemy/Attack/EnemyAttackSpecialShockWaveW.prefab",
         &RegisterBossSpecialShockWave,
         true,
         {}},
        {Loaded::EnemyAttackSpecialShockWaveT,
         EnemyAttackBossSpecialShockWave::kTypeName,
         "Enemy/Attack/EnemyAttackSpecialShockWaveT.prefab",
         &RegisterBossSpecialShockWave,
         true,
         {}},
        {Loaded::EnemyAttackCommonShockWave,
         EnemyAttackBossSpecialShockWave::kTypeName,
         "Enemy/Attack/EnemyAttackCommonShockWave.prefab",
         &RegisterBossSpecialShockWave,
         true,
         {}},
        {Loaded::EnemyAttackDrakeBullet, EnemyAttackDrakeBullet::kTypeName,
         "Enemy/Attack/EnemyAttackDrakeBullet.prefab", &RegisterPlain<EnemyAttackDrakeBullet>, true, kLife},
        {Loaded::EnemyAttackKillerAntExplosion,
         EnemyAttackKillerAntExplosion::kTypeName,
         "Enemy/Attack/EnemyAttackKillerAntExplosion.prefab",
         &RegisterBlast<EnemyAttackKillerAntExplosion>,
         true,
         {}},
        {Loaded::EnemyAttackKillerAntBombAlarm,
         EnemyAttackKillerAntBombAlarm::kTypeName,
         "Enemy/Attack/EnemyAttackKillerAntBombAlarm.prefab",
         &RegisterBombAlarm,
         false,
         {}},
        {Loaded::EnemyAttackLesserArmorSlash, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/EnemyAttackLesserArmorSlash.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackGrimReaperBullet, EnemyAttackGrimReaperBullet::kTypeName,
         "Enemy/Attack/EnemyAttackGrimReaperBullet.prefab", &RegisterPlain<EnemyAttackGrimReaperBullet>, true,
         kFlight},
        {Loaded::EnemyAttackGrimReaperExplosion,
         EnemyAttackGrimReaperExplosion::kTypeName,
         "Enemy/Attack/EnemyAttackGrimReaperExplosion.prefab",
         &RegisterBlast<EnemyAttackGrimReaperExplosion>,
         false,
         {}},
        {Loaded::EnemyAttackHellHoundBullet, EnemyAttackHellHoundBullet::kTypeName,
         "Enemy/Attack/EnemyAttackHellHoundBullet.prefab", &RegisterPlain<EnemyAttackHellHoundBullet>, true,
         kFlight},
        {Loaded::EnemyAttackHellHoundExplosion,
         EnemyAttackHellHoundExplosion::kTypeName,
         "Enemy/Attack/EnemyAttackHellHoundExplosion.prefab",
         &RegisterAnimated<EnemyAttackHellHoundExplosion>,
         true,
         {}},
        {Loaded::EnemyAttackGrandDragonBullet, EnemyAttackGrandDragonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackGrandDragonBullet.prefab", &RegisterPlain<EnemyAttackGrandDragonBullet>,
         true, kFlight},
        // The small common shots.
        {Loaded::EnemyAttackBall, EnemyAttackBall::kTypeName, "Enemy/Attack/EnemyAttackBall.prefab",
         &RegisterPlain<EnemyAttackBall>, true, kFlight},
        {Loaded::EnemyAttackHomingBall, EnemyAttackHomingBall::kTypeName,
         "Enemy/Attack/EnemyAttackHomingBall.prefab", &RegisterPlain<EnemyAttackHomingBall>, true, kFlight},
        {Loaded::EnemyAttackGunnerBullet, EnemyAttackGunnerBullet::kTypeName,
         "Enemy/Attack/EnemyAttackGunnerBullet.prefab", &RegisterStraightBulletAs<EnemyAttackGunnerBullet>,
         true, kFlight},
        {Loaded::EnemyAttackJackalopeMudDumpling, EnemyAttackJackalopeMudDumpling::kTypeName,
         "Enemy/Attack/EnemyAttackJackalopeMudDumpling.prefab", &RegisterMudDumpling, true, kFlight},
        // The bosses' beams, warps and arrows.
        {Loaded::EnemyAttackRedCrystalStraightBeam,
         EnemyAttackBeamBullet::kTypeName,
         "Enemy/Attack/EnemyAttackRedCrystalStraightBeam.prefab",
         &RegisterPlain<EnemyAttackBeamBullet>,
         true,
         {}},
        {Loaded::EnemyAttackBeamSoldierBeam, EnemyAttackBeamSoldierBeam::kTypeName,
         "Enemy/Attack/EnemyAttackBeamSoldierBeam.prefab", &RegisterBeamSoldierBeam, true, kScaledLife},
        {Loaded::EnemyRedCrystalAttackFlash,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/EnemyRedCrystalAttackFlash.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::EnemyAttackWarpEffect, EnemyAttackWarpEffect::kTypeName,
         "Enemy/Attack/EnemyAttackWarpEffect.prefab", &RegisterWarpEffect, true, kLife},
        {Loaded::EnemyAttackMArcherArrow, EnemyAttackMArcherArrow::kTypeName,
         "Enemy/Attack/EnemyAttackMArcherArrow.prefab", &RegisterStraightBulletAs<EnemyAttackMArcherArrow>,
         true, kFlight},
        // The bosses' close-range cuts and the surround area's explosion.
        {Loaded::EnemyAttackSteeltitanSlash,
         EnemyAttackSteeltitanSlash::kTypeName,
         "Enemy/Attack/EnemyAttackSteeltitanSlash.prefab",
         &RegisterSteeltitanSlash,
         true,
         {}},
        {Loaded::EnemyAttackSteeltitanCircleSlash, EnemyAttackSteeltitanCircleSlash::kTypeName,
         "Enemy/Attack/EnemyAttackSteeltitanCircleSlash.prefab", &RegisterSteeltitanCircleSlash, true, kLife},
        {Loaded::EnemyAttackLichSickleSlash, EnemyAttackLichSickleSlash::kTypeName,
         "Enemy/Attack/EnemyAttackLichSickleSlash.prefab",
         &RegisterStraightBulletAs<EnemyAttackLichSickleSlash>, true, kLife},
        {Loaded::EnemyAttackGreenExplosion, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackGreenExplosion.prefab", &RegisterSimpleBullet, true, kLife},
        // The combo's stab and the fire pieces that go with their owner.
        {Loaded::EnemyAttackSpearStub, EnemyAttackSpearStub::kTypeName,
         "Enemy/Attack/EnemyAttackSpearStub.prefab", &RegisterSpearStub, true, kLife},
        {Loaded::EnemyAttackLavaGolemRollingFire, EnemyAttackLavaGolemRollingFire::kTypeName,
         "Enemy/Attack/EnemyAttackLavaGolemRollingFire.prefab",
         &RegisterPlain<EnemyAttackLavaGolemRollingFire>, true, kLife},
        {Loaded::EnemyYellowCrystalRollingFireBar, EnemyAttackYellowCrystalRollingFire::kTypeName,
         "Enemy/Attack/EnemyYellowCrystalRollingFireBar.prefab",
         &RegisterPlain<EnemyAttackYellowCrystalRollingFire>, true, kLife},
        // Regular monsters III: the thrown bomb and its explosion, the minotaur's axe, the
        // jackalope's shockwave, the physalia's shock field.
        {Loaded::EnemyAttackBomberBomb, EnemyAttackBomb::kTypeName,
         "Enemy/Attack/EnemyAttackBomberBomb.prefab", &RegisterBomb<EnemyAttackBomb>, true, kFlight},
        {Loaded::EnemyAttackBomberBombExplosion,
         EnemyAttackBombExplosion::kTypeName,
         "Enemy/Attack/EnemyAttackBomberBombExplosion.prefab",
         &RegisterBombExplosion<EnemyAttackBombExplosion>,
         true,
         {}},
        {Loaded::EnemyAttackMinotaurAxe, EnemyAttackBoomerangBullet::kTypeName,
         "Enemy/Attack/EnemyAttackMinotaurAxe.prefab", &RegisterStraightBulletAs<EnemyAttackBoomerangBullet>,
         true, kFlight},
        {Loaded::EnemyAttackEliteHammerBullet, EnemyAttackBoomerangBullet::kTypeName,
         "Enemy/Attack/EnemyAttackEliteHammerBullet.prefab",
         &RegisterStraightBulletAs<EnemyAttackBoomerangBullet>, true, kFlight},
        // The elite merman's thrust, the elite spider's web and the coelacanth's explosion: hit areas
        // standing for their life.
        {Loaded::EnemyAttackEliteMermanThrustAttack, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackEliteMermanThrustAttack.prefab", &RegisterSimpleBullet, true, kScaledLife},
        {Loaded::EnemyAttackEliteSpiderWeb, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackEliteSpiderWeb.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackCoelacanthEnergyExplosion, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackCoelacanthEnergyExplosion.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackJackalopeShockwave, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackJackalopeShockwave.prefab", &RegisterSimpleBullet, true, kLife},
        {Loaded::EnemyAttackTerriblePhysalia, "EnemyAttackSimpleBulletBaseObject",
         "Enemy/Attack/EnemyAttackTerriblePhysalia.prefab", &RegisterSimpleBullet, true, kLife},
        // The wall-bound balls (the sphinx's beam, the bound dash's whirl), the anemone's poison
        // blood, the lava golem's rock crash and the dungeon boss's random bombs (made for each use).
        {Loaded::EnemyAttackWallBoundableBullet, EnemyAttackWallBoundableBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWallBoundableBullet.prefab", &RegisterWallBoundable, true, kLife},
        {Loaded::EnemyAttackSphinxBeamBullet, EnemyAttackWallBoundableBullet::kTypeName,
         "Enemy/Attack/EnemyAttackSphinxBeamBullet.prefab", &RegisterWallBoundable, true, kLife},
        {Loaded::EnemyAttackWallBoundableTornade, EnemyAttackWallBoundableBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWallBoundableTornade.prefab", &RegisterWallBoundable, true, kLife},
        {Loaded::EnemyAttackAnemonePoisonBlood, EnemyPoison::kTypeName,
         "Enemy/Attack/EnemyAttackAnemonePoisonBlood.prefab", &RegisterPoison, true, kLife},
        {Loaded::EnemyAttackLavaGolemRockCrash, EnemyAttackLavaGolemRockCrash::kTypeName,
         "Enemy/Attack/EnemyAttackLavaGolemRockCrash.prefab",
         &RegisterBombExplosion<EnemyAttackLavaGolemRockCrash>, true, kLife},
        {Loaded::EnemyAttackDungeonBossRandomBombSpawner,
         EnemyAttackDungeonBossRandomBomb::kTypeName,
         "Enemy/Attack/EnemyAttackDungeonBossRandomBombSpawner.prefab",
         &RegisterPlain<EnemyAttackDungeonBossRandomBomb>,
         false,
         {}},
        // The bosses' poison bomb (its life is its flight) and rolling bomb.
        {Loaded::EnemyAttackPoisonBomb, EnemyAttackPoisonBomb::kTypeName,
         "Enemy/Attack/EnemyAttackPoisonBomb.prefab", &RegisterBomb<EnemyAttackPoisonBomb>, true, kLife},
        {Loaded::EnemyAttackRollingBomb, EnemyAttackRollingBomb::kTypeName,
         "Enemy/Attack/EnemyAttackRollingBomb.prefab", &RegisterBomb<EnemyAttackRollingBomb>, true, kFlight},
        // The city bosses' bullets: lent by their own pools and moved by their volley's job.
        {Loaded::EnemyAttackCityBossOmniDirectionRedBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossOmniDirectionRedBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossOmniDirectionBlueBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossOmniDirectionBlueBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossOmniDirectionYellowBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossOmniDirectionYellowBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossOmniDirectionGreenBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossOmniDirectionGreenBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossOmniDirectionPurpleBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossOmniDirectionPurpleBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossSimultaneousLargeBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossSimultaneousLargeBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossStarBitLargeStar,
         EnemyAttackCityBossLargeStartBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossStarBitLargeStar.prefab",
         &RegisterCityBossLargeStar,
         false,
         {}},
        {Loaded::EnemyAttackCityBossStarBitSmallStar,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossStarBitSmallStar.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossTargetBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossTargetBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackCityBossRandomRedBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossRandomRedBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackCityBossRandomBlueBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossRandomBlueBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackCityBossRandomYellowBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossRandomYellowBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackCityBossRandomGreenBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackCityBossRandomGreenBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossOmniDirectionRedBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossOmniDirectionRedBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossOmniDirectionBlueBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossOmniDirectionBlueBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossOmniDirectionYellowBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossOmniDirectionYellowBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossOmniDirectionGreenBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossOmniDirectionGreenBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossOmniDirectionPurpleBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossOmniDirectionPurpleBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossSimultaneousLargeBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossSimultaneousLargeBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossStarBitLargeStar,
         EnemyAttackCityBossLargeStartBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossStarBitLargeStar.prefab",
         &RegisterCityBossLargeStar,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossStarBitSmallStar,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossStarBitSmallStar.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossTargetBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossTargetBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossRandomRedBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossRandomRedBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossRandomBlueBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossRandomBlueBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossRandomYellowBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossRandomYellowBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWoodCityBossRandomPurpleBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWoodCityBossRandomPurpleBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossOmniDirectionRedBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossOmniDirectionRedBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossOmniDirectionBlueBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossOmniDirectionBlueBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossOmniDirectionYellowBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossOmniDirectionYellowBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossOmniDirectionGreenBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossOmniDirectionGreenBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossOmniDirectionPurpleBullet,
         EnemyAttackCityBossFlexSpeedBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossOmniDirectionPurpleBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossFlexSpeedBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossSimultaneousLargeBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossSimultaneousLargeBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossStarBitLargeStar,
         EnemyAttackCityBossLargeStartBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossStarBitLargeStar.prefab",
         &RegisterCityBossLargeStar,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossStarBitSmallStar,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossStarBitSmallStar.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossTargetBullet,
         EnemyAttackCityBossCommonBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossTargetBullet.prefab",
         &RegisterPlain<EnemyAttackCityBossCommonBullet>,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossRandomRedBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossRandomRedBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossRandomBlueBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossRandomBlueBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossRandomYellowBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossRandomYellowBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        {Loaded::EnemyAttackWaterRareCityBossRandomGreenBullet,
         EnemyAttackCityBossRandomBullet::kTypeName,
         "Enemy/Attack/EnemyAttackWaterRareCityBossRandomGreenBullet.prefab",
         &RegisterCityBossRandomBullet,
         false,
         {}},
        // The random bullets' break effects, one for each colour of each city boss.
        {Loaded::CityBossRandomRedBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/CityBossRandomRedBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::CityBossRandomBlueBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/CityBossRandomBlueBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::CityBossRandomYellowBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/CityBossRandomYellowBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::CityBossRandomGreenBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/CityBossRandomGreenBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WoodCityBossRandomRedBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WoodCityBossRandomRedBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WoodCityBossRandomBlueBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WoodCityBossRandomBlueBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WoodCityBossRandomYellowBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WoodCityBossRandomYellowBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WoodCityBossRandomPurpleBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WoodCityBossRandomPurpleBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WaterRareCityBossRandomRedBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WaterRareCityBossRandomRedBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WaterRareCityBossRandomBlueBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WaterRareCityBossRandomBlueBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WaterRareCityBossRandomYellowBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WaterRareCityBossRandomYellowBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::WaterRareCityBossRandomGreenBulletBreakEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/WaterRareCityBossRandomGreenBulletBreakEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        // The snow mountain's flashes: a broken snowball and the green crystal's heal.
        {Loaded::EnemySnowBallBreakeEffect,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/EnemySnowBallBreakeEffect.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
        {Loaded::EnemyGreenCrystalAttackFlash,
         EnemyRedCrystalAttackFlash::kTypeName,
         "Enemy/EnemyGreenCrystalAttackFlash.prefab",
         &RegisterPlain<EnemyRedCrystalAttackFlash>,
         false,
         {}},
    };
    // Later calls skip the building and come straight here. The language guarantees that a local
    // static is built once, even when two threads make the first call together.
    return entries;
}

// Gives the row for a kind, or null when the table has none. Null is an ordinary answer, not an
// error: a catalogue kind may have no row here, and Check counts on telling that case apart. The
// pointer leads into the shared table, so the caller must not delete it.
const EnemyAttackObjectEntry* EnemyAttackObjectTable::Find(IngameManagerDefs::LoadedObjects kind) {
    // The loop variable must stay a reference, since its address is what gets returned; a copy
    // would be gone when the function ends. The scan runs in table order, so if a kind were listed
    // twice the first row would win and the second would never be found, although its class would
    // still be registered.
    for (const EnemyAttackObjectEntry& entry : Entries())
        if (entry.kind == kind) return &entry;
    // Reached for Loaded::None too, because no row uses that value.
    return nullptr;
}

// Registers the classes of all rows, then three more that have no row. Those last calls do not
// look at the list of functions already run. If one of these classes is later given a row with the
// same helper, its direct call has to go, or the class would be registered twice.
void EnemyAttackObjectTable::RegisterComponents(engine::ComponentRegistry& registry) {
    // A class that serves several kinds registers once.
    std::vector<EnemyAttackObjectEntry::Register> registered;
    // Table order decides registration order, with a class placed at its first row. For example,
    // the rows for EnemyAttackMeteor, EnemyAttackCactusNeedle and EnemyAttackEliteYetiSnowBall
    // follow each other with the same helper: the first registers EnemyAttackStraightBullet and
    // the next two are skipped.
    for (const EnemyAttackObjectEntry& entry : Entries()) {
        // Repeats are found by function pointer, not by class name. This holds as long as a class
        // is registered through one helper: two different helpers for the same class would both
        // pass this test and both run. The linear search suits a table of this size and needs no
        // ordering of function pointers.
        if (std::find(registered.begin(), registered.end(), entry.registerClass) != registered.end())
            continue;
        // Noted for the rows still to come. Without this step the search above would find nothing
        // and a shared class would be registered again at each of its rows.
        registered.push_back(entry.registerClass);
        // The call goes through the pointer stored in the row, so this function needs no knowledge
        // of the class or its fields. A new class therefore means a new helper and a row, with no
        // change to this loop.
        entry.registerClass(registry);
    }
    // Without a kind of its own: the templates of the rows that throw it carry it.
    RegisterLobbed<EnemyAttackParabolaBullet>(registry);
    // On the child colliders of a cut.
    RegisterChildCollider(registry);
    // On the evil star's template.
    RegisterEvilStarWallBouns(registry);
}

// Tests one master data row against the limits of the object it names. The result works the other
// way round from a success flag: nullopt means the row passes, and a text means it fails and says
// why. The tests run from the cheapest question to the most specific: is an object named, is the
// name known, does the kind have limits, are they met.
std::optional<std::string> EnemyAttackObjectTable::Check(const KorvoMasterData::MasterEnemyAttack& row) {
    // A row may name no object at all, and then there is nothing to test. This comes before the
    // test for None, so that an empty id is not reported as an unknown name.
    if (row.attack_asset_id.empty()) return std::nullopt;
    // Start of both failure texts, so that a message leads straight to the row. For id 7 it reads
    // "master_enemy_attacks row 7". It is also built for rows that turn out fine, because the
    // field check below takes its prefix ready made.
    const std::string where = "master_enemy_attacks row " + std::to_string(row.id);
    // None stands for an id that is filled in but matches no kind. The message quotes the id as
    // written in the data, which shows a spelling mistake at once. Such a row has to stop here:
    // Find would return null for None, and the row would then pass as a kind without limits.
    if (row.AttackAssetId() == Loaded::None)
        return where + ": attack_asset_id '" + row.attack_asset_id + "' names no catalogue kind";
    // The kind is looked up once and the row kept, since both the limits and the class name for
    // the message come from it.
    const EnemyAttackObjectEntry* entry = Find(row.AttackAssetId());
    // A known kind without a row in this table passes, because there are no limits to hold it to.
    // A pass from Check therefore does not show that the kind can be found here; ask Find for
    // that.
    if (!entry) return std::nullopt;
    // The prefix names the class as well as the row. With id 7 and kind EnemyAttackBinding it
    // becomes "master_enemy_attacks row 7 (EnemyAttackSimpleBulletBaseObject): ", and the limit
    // handed over is life_time from 1 up. Many kinds share that class, so the message identifies
    // the row by its id and not by its kind. The answer of CheckAttackFields is returned
    // unchanged.
    return EnemyZakoProcess::CheckAttackFields(row, entry->fields, where + " (" + entry->className + "): ");
}

std::optional<std::string> EnemyAttackObjectTable::CheckWithSubAttacks(
    const KorvoMasterData::MasterEnemyAttack& row) {
    // The row itself comes first, so its own problem is reported ahead of those of its sub
    // attacks. The condition is true when the optional holds a text, whatever that text says, and
    // the name unmet lives only inside this statement.
    if (auto unmet = Check(row)) return unmet;
    // Sub attacks are tested in index order and the first failure ends the search, so one call
    // reports at most one problem. Repairing a row may thus bring up the next message. With a
    // count of 0 the loop does not run. It calls Check and not this function, so it goes one level
    // deep: the sub attacks of a sub attack are not visited, and rows that refer to each other
    // cannot make it run for ever.
    for (int i = 0; i < row.SubAttackCount(); ++i)
        if (auto unmet = Check(*row.GetSubAttackMaster(i))) return unmet;
    // Reached when neither the row nor any of its direct sub attacks gave a message.
    return std::nullopt;
}
