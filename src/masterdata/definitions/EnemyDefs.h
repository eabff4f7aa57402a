/*
 * Sorts enemies along several independent axes, such as category, race, movement and manner of
 * appearing, each with its own numbering from 0. Category alone also gets a list of its member
 * names here, supplied by specialising the EnumMembers template so that generic enum code can
 * reach them. The enumerators and that list are kept in step by hand. Since rows hold plain
 * integers and a cast to these enums checks nothing, a value may match no enumerator.
 */
#pragma once
// The enumerations that identify and classify enemies; master rows store them as integers.
// Kind, with its member names (NameOf), is generated from content/masterdata/kinds.enums; the
// category's names are listed below.
#include <span>

#include "core/utility/EnumExtensions.h"
#include "masterdata/definitions/EnemyDefsKind.gen.h"

namespace EnemyDefs {

enum class Category : int {
    None = 0,
    Common = 1,
    MiddleBoss = 2,
    MapBoss = 3,
    EliteZako = 4,
    HiddenAdminBoss = 5,
    SlaveBoss = 6,
    // One past the last real category, so an array of this size can be indexed by any category
    // from 0 to 6. It moves up when a category is added and is left out of the name list below.
    NumCategories = 7,
};

// The race of an enemy; the id of its race row.
enum class EnemyRace : int {
    // Values are not grouped by kind of enemy: the MiddleBoss names take 45 to 52, then 73, 74 and
    // 107, so a range check on the number cannot pick them out.
    None = 0,
    Slime = 1,
    SonicBird = 2,
    GrandTurtle = 3,
    ShieldSoldier = 4,
    BatSlime = 5,
    StoneGolem = 6,
    DeathFly = 7,
    Mummy = 8,
    DevilMole = 9,
    HellGel = 10,
    Fenrir = 11,
    Rabbit = 12,
    AttackWolf = 13,
    QuickOstrich = 14,
    TerriblePelagia = 15,
    LivingDead = 16,
    Ghoul = 17,
    BloodPlant = 18,
    Reaper = 19,
    LivingArmor = 20,
    OrcArcher = 21,
    ToxicBoomer = 22,
    RushBoar = 23,
    Myconide = 24,
    DevilScorpion = 25,
    Lizard = 26,
    Yeti = 27,
    Tarantula = 28,
    NeedleUrchin = 29,
    Torrent = 30,
    PoisonCobra = 31,
    EvilStar = 32,
    KillerAnt = 33,
    HideHermitCrab = 34,
    HellHound = 35,
    GrimReaper = 36,
    GrandDragon = 37,
    Drake = 38,
    GiantMummy = 39,
    Jackalope = 40,
    TerriblePhysalia = 41,
    VenomCobra = 42,
    LesserArmor = 43,
    ViciousPudding = 44,
    MiddleBossArcher = 45,
    MiddleBossBeamSoldier = 46,
    MiddleBossGunner = 47,
    MiddleBossSteeltitan = 48,
    MiddleBossBomber = 49,
    MiddleBossDryad = 50,
    MiddleBossRedCap = 51,
    MiddleBossLich = 52,
    BigBossFireMontain = 53,
    BigBoosWoodBear = 54,
    BigBossSnowMountain = 55,
    RedCrystal = 56,
    GreenCrystal = 57,
    BigBossDesert = 58,
    BigBossCity = 59,
    BigBossDungeon = 60,
    Ghost = 61,
    BulletBug = 62,
    ShellManatee = 63,
    AggressiveNeedle = 64,
    FrenzyPiranha = 65,
    Minotaur = 66,
    FrostPiranha = 67,
    GrowEgg = 68,
    HatchedBird = 69,
    Gorilla = 70,
    Squid = 71,
    AxeEnemy = 72,
    MiddleBossMonk = 73,
    MiddleBossLavaGolem = 74,
    Golem = 75,
    MummyMan = 76,
    SkeletonFencer = 77,
    Iguana = 78,
    Camel = 79,
    BoneDog = 80,
    ClayDoll = 81,
    Cactus = 82,
    Sphinx = 83,
    BoneBird = 84,
    Rhinoceros = 85,
    EliteScorpion = 86,
    EliteYeti = 87,
    Clownfish = 88,
    Anemone = 89,
    Ammonaite = 90,
    Guppy = 91,
    MonkFish = 92,
    GiantOarfish = 93,
    FlapJackOctopus = 94,
    Seahorse = 95,
    EliteMerman = 96,
    EliteSpider = 97,
    EliteHammer = 98,
    SkeletonSoldier = 99,
    SandWorm = 100,
    SpiderCrab = 101,
    EliteCoelacanth = 102,
    FlyingGoat = 103,
    Gargoyle = 104,
    LizardSoldier = 105,
    YellowCrystal = 106,
    MiddleBossGeyser = 107,
    EliteLuckyMimic = 108,
    EliteLuckySlime = 109,
};

enum class MovementKind : int {
    Non = 0,
    Ground = 1,
    Air = 2,
};

enum class AppearKind : int {
    Non = 0,
    Default = 1,
    Fall = 2,
};

enum class GroundKind : int {
    Non = 0,
    Soil = 1,
    Snow = 2,
};

enum class FavouriteFood : int {
    None = 0,
    Carrot = 1,
    // A count, not a food: None and Carrot make 2.
    NumFood = 2,
};

}  // namespace EnemyDefs

// Stands outside EnemyDefs because a specialisation must be declared in a namespace enclosing the
// primary template, and it must be visible before the first use that would instantiate EnumMembers
// for Category.
template <>
struct EnumMembers<EnemyDefs::Category> {
    static std::span<const EnumMember<EnemyDefs::Category>> List() {
        using Category = EnemyDefs::Category;
        // Static storage keeps the array alive after the function returns; the span handed out
        // only points at it.
        static constexpr EnumMember<Category> members[] = {
            {Category::None, "None"},
            {Category::Common, "Common"},
            {Category::MiddleBoss, "MiddleBoss"},
            {Category::MapBoss, "MapBoss"},
            {Category::EliteZako, "EliteZako"},
            {Category::HiddenAdminBoss, "HiddenAdminBoss"},
            {Category::SlaveBoss, "SlaveBoss"},
        };
        // The span takes its length from the array, 7 entries here, so a new row needs no count
        // changed.
        return members;
    }
};
