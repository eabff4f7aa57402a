// The sweep of the skill-process family: it walks the process table (SkillProcessTable) and runs
// every registered kind over each of its sample level rows: each fires, hits, levels up, stands
// still in the action pause, gives its objects back at AreaClear and logs nothing. A registered
// kind is swept (its line of kSweepKinds) or waits in kNotSweptYet, which only shrinks.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"
#include "ingame/skills/kinds/Shotgun/PlayerSkillProcessShotgun.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessEvolvedSpreadAim.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessSpreadAim.h"
#include "ingame/skills/kinds/ZenhouiKakusan/PlayerSkillProcessZenhouiKakusan.h"
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

struct SweepKind {
    SkillKind kind;
    // The kind's sample level rows are 1 to maxLevel.
    int maxLevel;
    // The pooled kinds the process lends (5 each in the fixture's pools unless it lists another count).
    std::vector<Kind> objects;
    // Those of them set up from the level row, counted in the first cycle; every object when
    // empty (a fireball's explosions come of the fireballs).
    std::vector<Kind> shots = {};
    // The objects the first cycle lends at once (SkillNum, one at a time, when not given).
    int (*firstCycle)(const Skill::LevelParams& params) = nullptr;
    // Where the sample enemy stands from the owner's centre: up for the kinds that fire along the
    // owner's last move (up at the start).
    Vector3 enemyOffset = Vector3(2.0f, 0.0f, 0.0f);
    // A kind that lends one object for its process's life (a field) runs on by hitting again.
    bool lendsOnce = false;
    // The steps within which its objects hit once they show (a shield: take the enemy's touch).
    int hitWithin = 30;
    // A shield: it takes the enemy's hits on its owner instead of hitting.
    bool absorbs = false;
    // A heal: it heals the hurt team-mate (player 2) instead of hitting.
    bool heals = false;
};

// The fire balls of the Ball sub-effect.
int SpearBalls(const Skill::LevelParams& params) {
    return params.CanUseSubEffectIndex(0) ? params.SubEffectParams()->front().SkillNum() : 0;
}
// The thrust and the balls.
int SpearFirstCycle(const Skill::LevelParams& params) {
    return 1 + SpearBalls(params);
}

// A whole cycle of shots: the streams' bursts of the shotgun.
int ShotgunCycle(const Skill::LevelParams& params) {
    const PlayerSkillProcessShotgun::ExtraParam extra = PlayerSkillProcessShotgun::CreateExtraParam(params);
    return (1 + extra.AddtionalShotNum) * params.SkillNum() * extra.ShotNum;
}
// A flash follows each charge: the first cycle's first charge lends one.
int FlashCycle(const Skill::LevelParams&) {
    return 1;
}
// The fans of the spread aims.
int SpreadAimCycle(const Skill::LevelParams& params) {
    return params.SkillNum() * PlayerSkillProcessSpreadAim::CreateExtraParam(params).ShotNum;
}
int EvolvedSpreadAimCycle(const Skill::LevelParams& params) {
    return params.SkillNum() * PlayerSkillProcessEvolvedSpreadAim::CreateExtraParam(params).ShotNum;
}
// The rings of the diffusion.
int RingCycle(const Skill::LevelParams& params) {
    return params.SkillNum() * PlayerSkillProcessZenhouiKakusan::CreateExtraParam(params).BulletCount;
}
// Two wind swings a step.
int WindWhipCycle(const Skill::LevelParams& params) {
    return 2 * params.SkillNum();
}
// The lizards of a swarm's shots.
int SwarmCycle(const Skill::LevelParams& params) {
    return params.SkillNum() * params.VersatileParams()->GetInt(0);
}
// The eggs of a cycle, lent in one frame.
int EggCycle(const Skill::LevelParams& params) {
    return params.SkillNum();
}
// The arrows of the volleys, the big arrow after them, the rains of the resonance.
int ArrowVolleys(const Skill::LevelParams& params) {
    return params.SkillNum() * PlayerSkillProcessPenetratingArrow::CreateExtraParam(params).ShotNum;
}
int EvolvedArrowVolleys(const Skill::LevelParams& params) {
    return ArrowVolleys(params) + 1;
}
int ResonanceRains(const Skill::LevelParams& params) {
    return params.SubEffectParams()->at(1).SkillNum();
}
// The fish of the crossbow's formations.
int CrossbowVolleys(const Skill::LevelParams& params) {
    engine::Vector3 offsets[3];
    const int pattern = PlayerSkillProcessWaterCrossbow::CreateExtraParam(params).shotPattern;
    return params.SkillNum() *
           PlayerSkillProcessWaterCrossbow::FishOffsets(pattern, 0.0f, 0.0f, 1.0f, offsets);
}
// One field, the first breath (the next waits for its end), a shield or a charge.
int OneObject(const Skill::LevelParams&) {
    return 1;
}

const Vector3 kUp(0.0f, 2.0f, 0.0f);
const Vector3 kBlazeReach(3.5f, 0.0f, 0.0f);
const Vector3 kBalloonReach(-1.5f, 1.0f, 0.0f);
const std::vector<Kind> kGatlingguns = {Kind::AttackSkillGatlinggun, Kind::AttackSkillEvolvedGatlinggun};
const std::vector<Kind> kWaves = {Kind::AttackSkillHadou, Kind::AttackSkillEvolvedHadou};
const std::vector<Kind> kStones = {Kind::AttackSkillStone, Kind::AttackSkillMeteor,
                                   Kind::AttackAssistSkillEvolvedStone};
const std::vector<Kind> kHammers = {Kind::AttackSkillThunderHammer, Kind::AttackSkillThunderHammerShockwave};
const std::vector<Kind> kEvolvedHammers = {Kind::AttackSkillEvolvedThunderHammer,
                                           Kind::AttackSkillEvolvedThunderHammerShockwave,
                                           Kind::AttackSkillEvolvedThunderHammerCrash};
// The shells of the first cycle.
int Shells(const Skill::LevelParams& params) {
    const auto* versatile = params.VersatileParams();
    return std::min(params.SkillNum(), versatile ? versatile->IntOrZero(0) : 0);
}
const std::vector<Kind> kRocks = {Kind::AttackSkillRock, Kind::AttackSkillBigRock};
const std::vector<Kind> kFireballs = {Kind::ESFireWandFireball, Kind::ESEFireWandFireball};
const std::vector<Kind> kFireWandObjects = {Kind::ESFireWandFireball, Kind::ESEFireWandFireball,
                                            Kind::ESFireWandBomb, Kind::ESEFireWandBomb};
const std::vector<Kind> kPineapples = {Kind::ESPineappleWandBullet, Kind::ESEPineappleWandBullet};
const std::vector<Kind> kPineappleWandObjects = {Kind::ESPineappleWandBullet, Kind::ESEPineappleWandBullet,
                                                 Kind::ESPineappleWandBomb, Kind::ESEPineappleWandBomb};

// What the sweep needs of each swept kind.
const std::vector<SweepKind> kSweepKinds = {
    {SkillKind::Rock, 5, kRocks},
    {SkillKind::EvolvedBigRock, 1, kRocks},
    {SkillKind::FireWand, 5, kFireWandObjects, kFireballs},
    {SkillKind::EvolvedFireWand, 1, kFireWandObjects, kFireballs},
    {SkillKind::PineappleWand, 5, kPineappleWandObjects, kPineapples},
    {SkillKind::EvolvedPineappleWand, 1, kPineappleWandObjects, kPineapples},
    {SkillKind::FlameScythe, 5, {Kind::ESFlameScythe}},
    {SkillKind::EvolvedFlameScythe, 1, {Kind::ESEFlameScythe}},
    // The slashes sit on their owner.
    {.kind = SkillKind::WaterSword,
     .maxLevel = 5,
     .objects = {Kind::ESWaterSwordSlash},
     .enemyOffset = Vector3(1.0f, 0.0f, 0.0f)},
    {SkillKind::EvolvedWaterSword, 1, {Kind::ESEWaterSwordSlash, Kind::ESEWaterSwordBigSlash}},
    // The swings stand 1 ahead along the last move (up at the start); the leaves stock up by
    // themselves (15 to a pool) and are not counted.
    {.kind = SkillKind::WoodBattleAxe,
     .maxLevel = 5,
     .objects = {Kind::ESWoodBattleAxeAttack},
     .shots = {Kind::ESWoodBattleAxeAttack},
     .enemyOffset = Vector3(0.0f, 1.0f, 0.0f)},
    {SkillKind::WoodThunderRod, 5, {Kind::ESWoodThunderRod}},
    // The balls (6 to a pool) come by their own loop and are not counted.
    {.kind = SkillKind::EvolvedWoodThunderRod,
     .maxLevel = 1,
     .objects = {Kind::ESEWoodThunderRod},
     .shots = {Kind::ESEWoodThunderRod}},
    // The fish (9 to a pool) would hit an enemy 2 away as they show.
    {.kind = SkillKind::WaterCrossbow,
     .maxLevel = 5,
     .objects = {Kind::ESWaterCrossbow},
     .firstCycle = CrossbowVolleys,
     .enemyOffset = Vector3(4.0f, 0.0f, 0.0f)},
    // The first cycle's sunfish come before any shark.
    {SkillKind::EvolvedWaterCrossbow, 1, {Kind::ESEWaterCrossbowSunFish}},
    {SkillKind::ExWaterGodsChakram, 5, {Kind::ESExWaterGodsChakramBullet}},
    // The rings of small chakrams come by their own loop and are not counted.
    {.kind = SkillKind::EvolvedExWaterGodsChakram,
     .maxLevel = 1,
     .objects = {Kind::ESEExWaterGodsChakramBullet, Kind::ESEExWaterGodsChakramSmallBullet},
     .shots = {Kind::ESEExWaterGodsChakramBullet}},
    {.kind = SkillKind::EvolvedWoodBattleAxe,
     .maxLevel = 1,
     .objects = {Kind::ESEWoodBattleAxeAttack},
     .shots = {Kind::ESEWoodBattleAxeAttack},
     .enemyOffset = Vector3(0.0f, 1.0f, 0.0f)},
    {.kind = SkillKind::ExPenetratingArrow,
     .maxLevel = 5,
     .objects = {Kind::ESPenetratingArrow},
     .firstCycle = ArrowVolleys},
    // The big arrow ends the evolved cycle; the resonance's rains fall within 0.5 of the owner.
    {.kind = SkillKind::ExEvolvedPenetratingArrow,
     .maxLevel = 1,
     .objects = {Kind::ESEPenetratingArrow, Kind::ESEPenetratingArrowBig},
     .firstCycle = EvolvedArrowVolleys},
    {.kind = SkillKind::ResonanceSkillExPenetratingArrow,
     .maxLevel = 1,
     .objects = {Kind::ESEPenetratingArrowRain},
     .firstCycle = ResonanceRains,
     .enemyOffset = Vector3(),
     .hitWithin = 60},
    {SkillKind::ExSpear, 5, {Kind::ESSpearSlash, Kind::ESSpearBall}, {}, SpearFirstCycle},
    {SkillKind::ExEvolvedSpear, 1, {Kind::ESESpearSlash, Kind::ESESpearBall}, {}, SpearFirstCycle},
    // The released balls come of the balls.
    {SkillKind::ResonanceSkillExSpear,
     1,
     {Kind::ESESpearBall, Kind::ESESpearReleasedBall},
     {Kind::ESESpearBall},
     SpearBalls},
    {SkillKind::Thunder, 5, {Kind::AttackSkillThunder}},
    {SkillKind::ThunderStorm, 1, {Kind::AttackSkillThunderStorm}},
    {SkillKind::AssistEvolvedThunder, 1, {Kind::AttackAssistSkillEvolvedThunderMegaThunder}},
    {.kind = SkillKind::Shotgun,
     .maxLevel = 5,
     .objects = kGatlingguns,
     .firstCycle = ShotgunCycle,
     .enemyOffset = kUp},
    {.kind = SkillKind::EvolvedGatlinggun,
     .maxLevel = 1,
     .objects = kGatlingguns,
     .firstCycle = ShotgunCycle,
     .enemyOffset = kUp},
    {.kind = SkillKind::Hadou, .maxLevel = 5, .objects = kWaves, .enemyOffset = kUp},
    {.kind = SkillKind::EvolvedHadou, .maxLevel = 1, .objects = kWaves, .enemyOffset = kUp},
    {.kind = SkillKind::ForceField,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillForceField},
     .firstCycle = OneObject,
     .lendsOnce = true},
    {.kind = SkillKind::EvolvedDField,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvoDForceField},
     .firstCycle = OneObject,
     .lendsOnce = true},
    {.kind = SkillKind::Stone, .maxLevel = 5, .objects = kStones, .enemyOffset = kUp},
    {.kind = SkillKind::EvolvedMeteor, .maxLevel = 1, .objects = kStones, .enemyOffset = kUp},
    {.kind = SkillKind::AssistEvolvedStone, .maxLevel = 1, .objects = kStones, .enemyOffset = kUp},
    // Facing left at the start, the lashes of odd number strike right.
    {SkillKind::Whip, 5, {Kind::AttackSkillWhip}},
    // The finishing blasts come of the swings.
    {SkillKind::WindWhip,
     1,
     {Kind::AttackSkillWindWhip, Kind::AttackSkillWindWhipFinish},
     {Kind::AttackSkillWindWhip},
     WindWhipCycle},
    {.kind = SkillKind::SpreadAim,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillSpreadAimShot},
     .firstCycle = SpreadAimCycle,
     .enemyOffset = kUp},
    {.kind = SkillKind::EvolvedSpreadAim,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedSpreadAimShot},
     .firstCycle = EvolvedSpreadAimCycle,
     .enemyOffset = kUp},
    // The shockwaves and ice crashes come of the hammers, which strike after their wait and swing.
    {.kind = SkillKind::ThunderHammer,
     .maxLevel = 5,
     .objects = kHammers,
     .shots = {Kind::AttackSkillThunderHammer},
     .enemyOffset = kUp,
     .hitWithin = 60},
    {.kind = SkillKind::EvolvedThunderHammer,
     .maxLevel = 1,
     .objects = kEvolvedHammers,
     .shots = {Kind::AttackSkillEvolvedThunderHammer},
     .enemyOffset = kUp,
     .hitWithin = 60},
    {.kind = SkillKind::ZenhouiKakusan,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillZenhouiKakusan},
     .firstCycle = RingCycle,
     .enemyOffset = kUp},
    // The explosions come of the first bullet to arrive.
    {.kind = SkillKind::EvolvedZenhouiKakusan,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedZenhouiKakusan, Kind::AttackSkillEvolvedZenhouiKakusanExplosion},
     .shots = {Kind::AttackSkillEvolvedZenhouiKakusan},
     .firstCycle = RingCycle,
     .enemyOffset = kUp},
    {.kind = SkillKind::AssistEvolvedZenhouiKakusan,
     .maxLevel = 1,
     .objects = {Kind::AttackAssistSkillEvolvedZenhouiKakusan,
                 Kind::AttackAssistSkillEvolvedZenhouiKakusanExplosion},
     .shots = {Kind::AttackAssistSkillEvolvedZenhouiKakusan},
     .firstCycle = RingCycle,
     .enemyOffset = kUp},
    // A breath hits from its 40th frame.
    {.kind = SkillKind::WaterBreath,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillWaterBreath},
     .firstCycle = OneObject,
     .enemyOffset = kUp,
     .hitWithin = 60},
    {.kind = SkillKind::EvolvedWaterBreath,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedWaterBreath},
     .firstCycle = OneObject,
     .enemyOffset = kUp,
     .hitWithin = 60},
    {.kind = SkillKind::AssistEvolvedWaterBreath,
     .maxLevel = 1,
     .objects = {Kind::AttackAssistSkillEvolvedWaterBreath},
     .firstCycle = OneObject,
     .enemyOffset = kUp,
     .hitWithin = 60},
    {SkillKind::Stun, 5, {Kind::AttackSkillStunBullet}},
    // The evolved bullet carries no attack power: its explosions are the shots.
    {SkillKind::EvolvedStun,
     1,
     {Kind::AttackSkillEvolvedStunBullet, Kind::AttackSkillEvolvedStunExplosion},
     {Kind::AttackSkillEvolvedStunExplosion}},
    // The shields stand on their owner, whom the enemy touches.
    {.kind = SkillKind::MitigationShield,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillMitigationShield},
     .firstCycle = OneObject,
     .enemyOffset = Vector3(),
     .hitWithin = 120,
     .absorbs = true},
    {.kind = SkillKind::EvolvedMitigationShield,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedMitigationShield},
     .firstCycle = OneObject,
     .enemyOffset = Vector3(),
     .hitWithin = 120,
     .absorbs = true},
    // The charges, one after another in front of the owner (facing up at the start), then their
    // arrows and patches.
    {.kind = SkillKind::FireArrow,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillFireArrowStart, Kind::AttackSkillFireArrowBullet},
     .shots = {Kind::AttackSkillFireArrowStart},
     .firstCycle = OneObject,
     .enemyOffset = Vector3(0.0f, 1.5f, 0.0f)},
    {.kind = SkillKind::EvolvedFireArrow,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedFireArrowStart, Kind::AttackSkillEvolvedFireArrowBullet},
     .shots = {Kind::AttackSkillEvolvedFireArrowStart},
     .firstCycle = OneObject,
     .enemyOffset = Vector3(0.0f, 1.5f, 0.0f)},
    // The first mine lies within reach of the owner's centre, where the enemy stands.
    {.kind = SkillKind::Landmine,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillLandmine},
     .enemyOffset = Vector3()},
    {.kind = SkillKind::EvolvedLandmine,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedLandmine},
     .enemyOffset = Vector3()},
    {.kind = SkillKind::AssistEvolvedLandmine,
     .maxLevel = 1,
     .objects = {Kind::AttackAssistSkillEvolvedLandmine},
     .shots = {Kind::AttackAssistSkillEvolvedLandmine},
     .firstCycle = Shells,
     .enemyOffset = Vector3()},
    // The fires come of the balls, which land on the enemy 3.5 on at the end of their half-second
    // hop.
    {.kind = SkillKind::Blaze,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillBlazeBullet, Kind::AttackSkillBlazeFire},
     .shots = {Kind::AttackSkillBlazeBullet},
     .enemyOffset = kBlazeReach,
     .hitWithin = 60},
    {.kind = SkillKind::HellFire,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedBlazeBullet, Kind::AttackSkillEvolvedBlazeFire},
     .shots = {Kind::AttackSkillEvolvedBlazeBullet},
     .enemyOffset = kBlazeReach,
     .hitWithin = 60},
    // The bombs come of the evolved bubbles at their life's end.
    {SkillKind::BoundBubble, 5, {Kind::AttackSkillBoundBubble}},
    {SkillKind::EvolvedBoundBubble,
     1,
     {Kind::AttackSkillEvolvedBoundBubble, Kind::AttackSkillEvolvedBoundBubbleBomb},
     {Kind::AttackSkillEvolvedBoundBubble}},
    {SkillKind::AssistEvolvedBoundBubble,
     1,
     {Kind::AttackAssistSkillEvolvedBoundBubble, Kind::AttackAssistSkillEvolvedBoundBubbleBomb},
     {Kind::AttackAssistSkillEvolvedBoundBubble}},
    {SkillKind::LightningChain, 5, {Kind::AttackSkillLightningChain}},
    {SkillKind::EvolvedLightningChain, 1, {Kind::AttackSkillEvolvedLightningChain}},
    {SkillKind::Cutter, 5, {Kind::AttackSkillCutter}},
    {SkillKind::Guillotine, 1, {Kind::AttackSkillGuillotine}},
    // The finishing blow comes of the evolved whirlwind, the explosion 2.5 s after the rush.
    {SkillKind::Kamaitachi, 5, {Kind::AttackSkillKamaitachi}},
    {SkillKind::EvolvedKamaitachi,
     1,
     {Kind::AttackSkillEvolvedKamaitachi, Kind::AttackSkillEvolvedKamaitachiFinish},
     {Kind::AttackSkillEvolvedKamaitachi}},
    {SkillKind::AssistEvolvedKamaitachi,
     1,
     {Kind::AttackAssistSkillEvolvedKamaitachi, Kind::AttackAssistSkillEvolvedKamaitachiFinish},
     {Kind::AttackAssistSkillEvolvedKamaitachi}},
    // The areas come of the shells where they land, a flight of at least 60 frames.
    {.kind = SkillKind::MiddleRangeParabola,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillMiddleRangeParabola, Kind::AttackSkillMiddleRangeParabolaAreaAttack},
     .shots = {Kind::AttackSkillMiddleRangeParabola},
     .hitWithin = 90},
    {.kind = SkillKind::EvolvedMiddleRangeParabola,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedMiddleRangeParabola,
                 Kind::AttackSkillEvolvedMiddleRangeParabolaAreaAttack},
     .shots = {Kind::AttackSkillEvolvedMiddleRangeParabola},
     .hitWithin = 90},
    // The first balloon stands beside the owner, 1.5 to its facing side and 0.5 up.
    {.kind = SkillKind::Balloon,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillBalloon},
     .enemyOffset = kBalloonReach},
    {.kind = SkillKind::EvolvedBalloon,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedBalloon},
     .enemyOffset = kBalloonReach},
    // The eggs of a cycle roll off the owner's centre, where the enemy stands, all in one frame; the
    // breaths come of the evolved eggs.
    {.kind = SkillKind::Egg,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillEggSmall, Kind::AttackSkillEggMiddle, Kind::AttackSkillEggLarge},
     .firstCycle = EggCycle,
     .enemyOffset = Vector3()},
    {.kind = SkillKind::EvolvedEgg,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedEgg, Kind::AttackSkillEvolvedEggBleath},
     .shots = {Kind::AttackSkillEvolvedEgg},
     .firstCycle = EggCycle,
     .enemyOffset = Vector3()},
    {.kind = SkillKind::AssistEvolvedEgg,
     .maxLevel = 1,
     .objects = {Kind::AttackAssistSkillEvolvedEgg, Kind::AttackAssistSkillEvolvedEggBleath},
     .shots = {Kind::AttackAssistSkillEvolvedEgg},
     .firstCycle = EggCycle,
     .enemyOffset = Vector3()},
    // The rockets and bursts come of the fireworks set at the owner's centre: a normal one's at its
    // LifeTime or eviction, an evolved one's 0.5 s after its setting.
    {.kind = SkillKind::Firework,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillFirework, Kind::AttackSkillFireworkBullet,
                 Kind::AttackSkillFireworkBulletHit},
     .shots = {Kind::AttackSkillFirework},
     .hitWithin = 180},
    {.kind = SkillKind::EvolvedFirework,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedFirework, Kind::AttackSkillEvolvedFireworkBullet,
                 Kind::AttackSkillEvolvedFireworkHit1, Kind::AttackSkillEvolvedFireworkHit2,
                 Kind::AttackSkillEvolvedFireworkHit3},
     .shots = {Kind::AttackSkillEvolvedFirework},
     .enemyOffset = kUp,
     .hitWithin = 120},
    // The lizards run at the enemy and burst into their bombs; a swarm's shot sends several.
    {SkillKind::Salamander,
     5,
     {Kind::AttackSkillSalamander, Kind::AttackSkillEvolvedSalamanderBomb},
     {Kind::AttackSkillSalamander}},
    {.kind = SkillKind::EvolvedSalamander,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedSalamander, Kind::AttackSkillEvolvedSalamanderBomb},
     .shots = {Kind::AttackSkillEvolvedSalamander},
     .firstCycle = SwarmCycle},
    {.kind = SkillKind::AssistEvolvedSalamander,
     .maxLevel = 1,
     .objects = {Kind::AttackAssistSkillEvolvedSalamander, Kind::AttackAssistSkillEvolvedSalamanderBomb},
     .shots = {Kind::AttackAssistSkillEvolvedSalamander},
     .firstCycle = SwarmCycle},
    // The kettles are set once for the process's life, behind the owner's last move (below it at
    // the start); their volleys hit on, the beams straight up through the owner too.
    {.kind = SkillKind::Kettle,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillKettle},
     .shots = {Kind::AttackSkillKettle},
     .enemyOffset = kUp,
     .lendsOnce = true,
     .hitWithin = 300},
    {.kind = SkillKind::EvolvedKettle,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedKettle},
     .shots = {Kind::AttackSkillEvolvedKettle},
     .enemyOffset = kUp,
     .lendsOnce = true,
     .hitWithin = 300},
    // The devices stand where they were dropped; their explosions (after LifeTime and the brink)
    // reach the enemy.
    {.kind = SkillKind::MagneticDevice,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillMagneticDevice, Kind::AttackSkillMagneticDeviceCurrent,
                 Kind::AttackSkillMagneticDeviceBrink, Kind::AttackSkillMagneticDeviceExplosion},
     .shots = {Kind::AttackSkillMagneticDevice},
     .hitWithin = 600},
    {.kind = SkillKind::EvolvedMagneticDevice,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedMagneticDevice, Kind::AttackSkillEvolvedMagneticDeviceCurrent,
                 Kind::AttackSkillEvolvedMagneticDeviceWave, Kind::AttackSkillEvolvedMagneticDeviceBrink,
                 Kind::AttackSkillEvolvedMagneticDeviceExplosion},
     .shots = {Kind::AttackSkillEvolvedMagneticDevice},
     .hitWithin = 600},
    // A scope ahead along the owner's last move (up at the start) locks the enemy there; the
    // explosions of its missiles hit it.
    {.kind = SkillKind::LockonMissile,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillLockonMissileTargetScope, Kind::AttackSkillLockonMissileTargetMarker,
                 Kind::AttackSkillLockonMissileBullet, Kind::AttackSkillLockonMissileExplosion},
     .shots = {Kind::AttackSkillLockonMissileTargetScope},
     .enemyOffset = kUp,
     .hitWithin = 400},
    {.kind = SkillKind::EvolvedLockonMissile,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedLockonMissileTargetScope,
                 Kind::AttackSkillEvolvedLockonMissileTargetMarker,
                 Kind::AttackSkillEvolvedLockonMissileBulletPink,
                 Kind::AttackSkillEvolvedLockonMissileBulletLightBlue,
                 Kind::AttackSkillEvolvedLockonMissileBulletYellow,
                 Kind::AttackSkillEvolvedLockonMissileExplosionPink,
                 Kind::AttackSkillEvolvedLockonMissileExplosionLightBlue,
                 Kind::AttackSkillEvolvedLockonMissileExplosionYellow},
     .shots = {Kind::AttackSkillEvolvedLockonMissileTargetScope},
     .enemyOffset = kUp,
     .hitWithin = 400},
    // The fans burst in front of the owner along its last move (up at the start) after the charge.
    {.kind = SkillKind::Flash,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillFlashStartEffect, Kind::AttackSkillFlash, Kind::AttackSkillFlashFinish,
                 Kind::AttackSkillFlashHitEffect},
     .shots = {Kind::AttackSkillFlash},
     .firstCycle = FlashCycle,
     .enemyOffset = kUp},
    {.kind = SkillKind::EvolvedFlash,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedFlashStartEffect, Kind::AttackSkillEvolvedFlash,
                 Kind::AttackSkillEvolvedFlashFinish, Kind::AttackSkillFlashHitEffect},
     .shots = {Kind::AttackSkillEvolvedFlash},
     .firstCycle = FlashCycle,
     .enemyOffset = kUp},
    // Each ball's volley lends its first laser at once.
    {.kind = SkillKind::FocusLaser,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillFocusLaserLightBall, Kind::AttackSkillFocusLaser},
     .shots = {Kind::AttackSkillFocusLaser}},
    {.kind = SkillKind::EvolvedFocusLaser,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedFocusLaserLightBall, Kind::AttackSkillEvolvedFocusLaser},
     .shots = {Kind::AttackSkillEvolvedFocusLaser}},
    // Each ball's volley lends its first heal laser at once, to player 2.
    {.kind = SkillKind::FocusHeal,
     .maxLevel = 5,
     .objects = {Kind::AttackSkillFocusHealLightBall, Kind::AttackSkillFocusHeal},
     .shots = {Kind::AttackSkillFocusHeal},
     .heals = true},
    {.kind = SkillKind::EvolvedFocusHeal,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedFocusHealLightBall, Kind::AttackSkillEvolvedFocusHeal},
     .shots = {Kind::AttackSkillEvolvedFocusHeal},
     .heals = true},
    // Scratches (boss cats calling small cats) at the nearest enemy.
    {.kind = SkillKind::Scratch, .maxLevel = 5, .objects = {Kind::AttackSkillScratch}},
    {.kind = SkillKind::EvolvedScratch,
     .maxLevel = 1,
     .objects = {Kind::AttackSkillEvolvedScratch, Kind::AttackSkillEvolvedScratchCountlessCats},
     .shots = {Kind::AttackSkillEvolvedScratch}},
};

// Registered kinds the sweep cannot run yet, each with the reason: none now. A kind leaves the
// list when its sample level rows land (and gets its line of kSweepKinds).
struct NotSwept {
    SkillKind kind;
    const char* why;
};
const std::vector<NotSwept> kNotSweptYet = {};

const SweepKind* SweepLineOf(SkillKind kind) {
    const auto found = std::find_if(kSweepKinds.begin(), kSweepKinds.end(),
                                    [kind](const SweepKind& line) { return line.kind == kind; });
    return found == kSweepKinds.end() ? nullptr : &*found;
}

bool NotSweptYet(SkillKind kind) {
    return std::any_of(kNotSweptYet.begin(), kNotSweptYet.end(),
                       [kind](const NotSwept& listed) { return listed.kind == kind; });
}

// Every kind of the process table, in table order.
std::vector<SkillKind> RegisteredKinds() {
    std::vector<SkillKind> kinds;
    for (const SkillProcessTable::Entry& entry : SkillProcessTable::Default().Entries())
        for (const SkillProcessTable::Form& form : entry.forms)
            kinds.push_back(form.kind);
    return kinds;
}

// A registered kind is swept or listed as not swept yet, never both; a listed kind has no sample
// level rows; every kind of either list is registered.
TEST_F(SkillProcessTest, EveryRegisteredKindIsSweptOrListedAsNotSweptYet) {
    const std::vector<SkillKind> registered = RegisteredKinds();
    for (SkillKind kind : registered) {
        const bool swept = SweepLineOf(kind) != nullptr;
        EXPECT_TRUE(swept || NotSweptYet(kind))
            << NameOf(kind) << " is registered: give it its sweep line or list it as not swept yet";
        for (const NotSwept& listed : kNotSweptYet) {
            if (listed.kind != kind) continue;
            EXPECT_FALSE(swept) << NameOf(kind) << " has its sweep line: take it off the not-swept list";
            EXPECT_FALSE(skills->IsExistSkillData(kind))
                << NameOf(kind) << " has its sample rows now (listed for: " << listed.why
                << "): give it its sweep line and take it off the not-swept list";
        }
    }
    std::vector<SkillKind> listed;
    for (const SweepKind& line : kSweepKinds)
        listed.push_back(line.kind);
    for (const NotSwept& line : kNotSweptYet)
        listed.push_back(line.kind);
    for (SkillKind kind : listed)
        EXPECT_NE(std::find(registered.begin(), registered.end(), kind), registered.end())
            << NameOf(kind) << " is listed but has no line of the process table";
}

struct SweepCase {
    SweepKind sweep;
    int level;
};

// Each registered kind's sample levels but those of the kinds not swept yet.
std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    for (SkillKind kind : RegisteredKinds()) {
        const SweepKind* sweep = SweepLineOf(kind);
        if (!sweep || NotSweptYet(kind)) continue;
        for (int level = 1; level <= sweep->maxLevel; ++level)
            cases.push_back({*sweep, level});
    }
    return cases;
}

class SkillProcessFamilyTest : public SkillProcessTest, public testing::WithParamInterface<SweepCase> {
  protected:
    // The attack objects in play now.
    static std::set<AttackSkillObject*> InPlay() {
        std::set<AttackSkillObject*> objects;
        for (AttackSkillObject* object : engine::FindObjectsByType<AttackSkillObject>())
            if (!object->IsReleased()) objects.insert(object);
        return objects;
    }
};

TEST_P(SkillProcessFamilyTest, FiresHitsLevelsUpPausesAndGivesItsObjectsBack) {
    const SweepCase c = GetParam();
    testsupport::LogCapture log;
    ASSERT_EQ(skills->GetSkillMaxLevel(c.sweep.kind), c.sweep.maxLevel);
    EnemyObject* enemy = AddEnemy(Center() + c.sweep.enemyOffset);
    const std::int64_t hp = enemy->GetHp();
    if (c.sweep.heals) PlayerOf(2)->statuses.SetCurrentHp(1);
    Skills().SetAttackSkillLevel(c.sweep.kind, c.level);
    Host()->BeginProcessorsSync();
    PlayerSkillProcessBase* process = Process(c.sweep.kind);
    ASSERT_NE(process, nullptr);
    const Skill::LevelParams& params = *process->LevelParams();
    EXPECT_EQ(params.Level(), c.level);

    // It fires within the possibility wait (the next step's refresh) and RepeatTime per object;
    // each shot's damage is the rule's for its own row when it shows (a sub-effect object's is its
    // sub-effect row).
    const int skillNum = c.sweep.firstCycle ? c.sweep.firstCycle(params) : params.SkillNum();
    const int bound = 2 + skillNum * (static_cast<int>(std::ceil(params.RepeatTime())) + 2);
    const auto isShot = [&](const AttackSkillObject& object) {
        return c.sweep.shots.empty() || std::find(c.sweep.shots.begin(), c.sweep.shots.end(),
                                                  object.LoadedObjects()) != c.sweep.shots.end();
    };
    std::set<std::pair<AttackSkillObject*, int>> shots;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (AttackSkillObject* object : InPlay()) {
                if (!isShot(*object) || !shots.emplace(object, object->attackInstanceUid).second) continue;
                if (c.sweep.absorbs || c.sweep.heals) continue;
                EXPECT_EQ(object->damage,
                          std::max(1, static_cast<int>(std::ceil(Host()->GetPlayerAttackPower() *
                                                                 object->levelParams->EffectiveRate()))));
            }
            return static_cast<int>(shots.size()) == skillNum;
        },
        bound));

    // It hits the sample enemy (a shield: it takes the enemy's touch; a heal: it heals player 2).
    if (c.sweep.heals) {
        ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).heals > 0; }, c.sweep.hitWithin));
        EXPECT_GT(PlayerOf(2)->statuses.CurrentHp(), 1);
    } else if (c.sweep.absorbs) {
        ASSERT_TRUE(
            StepUntil([&] { return Host()->GetTally(c.sweep.kind).absorbed > 0; }, c.sweep.hitWithin));
    } else {
        ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).hits > 0; }, c.sweep.hitWithin));
        EXPECT_LT(enemy->GetHp(), hp);
    }

    // It stands still in the action pause, then runs on.
    const int lent = Host()->GetTally(c.sweep.kind).lent;
    game->RequestPauseStatus(true);
    Steps(2);
    const std::set<AttackSkillObject*> paused = InPlay();
    const int hits = Host()->GetTally(c.sweep.kind).hits;
    const int heals = Host()->GetTally(c.sweep.kind).heals;
    Steps(400);
    EXPECT_EQ(Host()->GetTally(c.sweep.kind).lent, lent);
    EXPECT_EQ(Host()->GetTally(c.sweep.kind).hits, hits);
    EXPECT_EQ(Host()->GetTally(c.sweep.kind).heals, heals);
    EXPECT_EQ(InPlay(), paused);
    game->RequestPauseStatus(false);
    if (c.sweep.lendsOnce) {
        EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).hits > hits; }, 400));
    } else {
        EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).lent > lent; }, 400));
    }

    // Its objects are back in their pools after AreaClear.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_EQ(Host()->ProcessCount(), 0);
    Steps(2);
    for (Kind kind : c.sweep.objects)
        EXPECT_EQ(Idle(kind), PoolCount(kind)) << static_cast<int>(kind);

    // It levels up.
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    if (c.level < skills->GetSkillMaxLevel(c.sweep.kind)) {
        Skills().SetAttackSkillLevel(c.sweep.kind, c.level + 1);
        ASSERT_NE(Process(c.sweep.kind), nullptr);
        EXPECT_EQ(Process(c.sweep.kind)->Level(), c.level + 1);
    }
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(SampleRows, SkillProcessFamilyTest, testing::ValuesIn(SweepCases()),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             return NameOf(info.param.sweep.kind) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace skillprocesstest
