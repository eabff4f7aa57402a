// The behaviour kinds of the regular monsters, one line each, in ascending order.
#include "ingame/enemies/zako/MoveToPlayer/EnemyZakoProcessMoveToPlayer.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

const std::vector<EnemyZakoProcessEntry>& EnemyZakoProcess::Entries() {
    using K = Kind;
    using P = EnemyZakoProcess;
    static const std::vector<EnemyZakoProcessEntry> entries = {
        {K::MoveToPlayer, &P::New<EnemyZakoProcessMoveToPlayer>,
         EnemyZakoProcessMoveToPlayer::Requirements()},
        {K::MoveStraight},
        {K::Boomer},
        {K::Archer},
        {K::SlowAndSteadyMoveToPlayer},
        {K::UpDownMove},
        {K::Between},
        {K::ClosedCircle},
        {K::AcrossGap},
        {K::Lizardman},
        {K::WildBoar},
        {K::Hedgehoge},
        {K::Treant},
        {K::StoneGolem},
        {K::Myconide, nullptr, {}, true},
        {K::PoisonCobra, nullptr, {}, true},
        {K::EvilStar},
        {K::KillerAnt},
        {K::HellHound},
        {K::GrimReaper},
        {K::GrandDragon},
        {K::Drake},
        {K::GiantMummy},
        {K::LesserArmor},
        {K::ViciousPudding},
        {K::FrostPiranha},
        {K::MoveToPlayerAndPass},
        {K::Jackalope},
        {K::Minotaur},
        {K::TerriblePhysalia},
        {K::VenomCobra, nullptr, {}, true},
        {K::Cactus},
        {K::Sphinx},
        {K::Anemone},
        {K::EliteScorpion},
        {K::EliteYeti},
        {K::Seahorse},
        {K::EliteMerman},
        {K::EliteSpider},
        {K::EliteHammer},
        {K::EliteCoelacanth},
        {K::LuckyMonster},
    };
    return entries;
}
