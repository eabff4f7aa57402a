// The behaviour kinds of the regular monsters, one line each, in ascending order.
#include "ingame/enemies/zako/AcrossGap/EnemyZakoProcessAcrossGap.h"
#include "ingame/enemies/zako/Anemone/EnemyZakoProcessAnemone.h"
#include "ingame/enemies/zako/Archer/EnemyZakoProcessArcher.h"
#include "ingame/enemies/zako/Between/EnemyZakoProcessBetween.h"
#include "ingame/enemies/zako/Boomer/EnemyZakoProcessBoomer.h"
#include "ingame/enemies/zako/Cactus/EnemyZakoProcessCactus.h"
#include "ingame/enemies/zako/ClosedCircle/EnemyZakoProcessClosedCircle.h"
#include "ingame/enemies/zako/Drake/EnemyZakoProcessDrake.h"
#include "ingame/enemies/zako/EliteCoelacanth/EnemyZakoProcessEliteCoelacanth.h"
#include "ingame/enemies/zako/EliteHammer/EnemyZakoProcessEliteHammer.h"
#include "ingame/enemies/zako/EliteMerman/EnemyZakoProcessEliteMerman.h"
#include "ingame/enemies/zako/EliteScorpion/EnemyZakoProcessEliteScorpion.h"
#include "ingame/enemies/zako/EliteSpider/EnemyZakoProcessEliteSpider.h"
#include "ingame/enemies/zako/EliteYeti/EnemyZakoProcessEliteYeti.h"
#include "ingame/enemies/zako/EvilStar/EnemyZakoProcessEvilStar.h"
#include "ingame/enemies/zako/FrostPiranha/EnemyZakoProcessFrostPiranha.h"
#include "ingame/enemies/zako/GiantMummy/EnemyZakoProcessGiantMummy.h"
#include "ingame/enemies/zako/GrandDragon/EnemyZakoProcessGrandDragon.h"
#include "ingame/enemies/zako/GrimReaper/EnemyZakoProcessGrimReaper.h"
#include "ingame/enemies/zako/Hedgehog/EnemyZakoProcessHedgehog.h"
#include "ingame/enemies/zako/HellHound/EnemyZakoProcessHellHound.h"
#include "ingame/enemies/zako/Jackalope/EnemyZakoProcessJackalope.h"
#include "ingame/enemies/zako/KillerAnt/EnemyZakoProcessKillerAnt.h"
#include "ingame/enemies/zako/LesserArmor/EnemyZakoProcessLesserArmor.h"
#include "ingame/enemies/zako/Lizardman/EnemyZakoProcessLizardman.h"
#include "ingame/enemies/zako/LuckyMonster/EnemyZakoProcessLuckyMonster.h"
#include "ingame/enemies/zako/Minotaur/EnemyZakoProcessMinotaur.h"
#include "ingame/enemies/zako/MoveStraight/EnemyZakoProcessMoveStraight.h"
#include "ingame/enemies/zako/MoveToPlayer/EnemyZakoProcessMoveToPlayer.h"
#include "ingame/enemies/zako/MoveToPlayerAndPass/EnemyZakoProcessMoveToPlayerAfterPass.h"
#include "ingame/enemies/zako/Myconide/EnemyZakoProcessMyconide.h"
#include "ingame/enemies/zako/PoisonCobra/EnemyZakoProcessPoisonCobra.h"
#include "ingame/enemies/zako/Seahorse/EnemyZakoProcessSeahorse.h"
#include "ingame/enemies/zako/SlowAndSteadyMoveToPlayer/EnemyZakoProcessSlowAndSteadyMoveToPlayer.h"
#include "ingame/enemies/zako/Sphinx/EnemyZakoProcessSphinx.h"
#include "ingame/enemies/zako/StoneGolem/EnemyZakoProcessStoneGolem.h"
#include "ingame/enemies/zako/TerriblePhysalia/EnemyZakoProcessTerriblePhysalia.h"
#include "ingame/enemies/zako/Treant/EnemyZakoProcessTreant.h"
#include "ingame/enemies/zako/UpDownMove/EnemyZakoProcessUpDownMove.h"
#include "ingame/enemies/zako/VenomCobra/EnemyZakoProcessVenomCobra.h"
#include "ingame/enemies/zako/ViciousPudding/EnemyZakoProcessViciousPudding.h"
#include "ingame/enemies/zako/WildBoar/EnemyZakoProcessWildBoar.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

// The table is a function-local static: it is built on the first call, with initialisation that is
// thread-safe by the language, and later calls return the same vector. Each class's Requirements()
// is therefore evaluated once, during that first call, and a value it computes from changing state
// would stay frozen afterwards. Building on demand also avoids depending on the order in which
// other source files initialise their globals. If building throws, the static stays uninitialised
// and the next call tries again.
const std::vector<EnemyZakoProcessEntry>& EnemyZakoProcess::Entries() {
    using K = Kind;
    using P = EnemyZakoProcess;
    // Fields are filled by position: kind, factory, requirements. The compiler does not check that
    // the three belong together, so a line pairing one class's factory with another's
    // Requirements() would still build; change them as a unit. Two kinds differ in name from their
    // class: Hedgehoge uses EnemyZakoProcessHedgehog, and MoveToPlayerAndPass uses
    // EnemyZakoProcessMoveToPlayerAfterPass. Taking the address of New creates no behaviour.
    // Calling the factory of the Boomer line later runs make_shared for EnemyZakoProcessBoomer and
    // returns it as a base pointer; the factory itself neither sets Context nor calls Initialize,
    // which is left to the caller.
    static const std::vector<EnemyZakoProcessEntry> entries = {
        {K::MoveToPlayer, &P::New<EnemyZakoProcessMoveToPlayer>,
         EnemyZakoProcessMoveToPlayer::Requirements()},
        {K::MoveStraight, &P::New<EnemyZakoProcessMoveStraight>,
         EnemyZakoProcessMoveStraight::Requirements()},
        {K::Boomer, &P::New<EnemyZakoProcessBoomer>, EnemyZakoProcessBoomer::Requirements()},
        {K::Archer, &P::New<EnemyZakoProcessArcher>, EnemyZakoProcessArcher::Requirements()},
        {K::SlowAndSteadyMoveToPlayer, &P::New<EnemyZakoProcessSlowAndSteadyMoveToPlayer>,
         EnemyZakoProcessSlowAndSteadyMoveToPlayer::Requirements()},
        {K::UpDownMove, &P::New<EnemyZakoProcessUpDownMove>, EnemyZakoProcessUpDownMove::Requirements()},
        {K::Between, &P::New<EnemyZakoProcessBetween>, EnemyZakoProcessBetween::Requirements()},
        {K::ClosedCircle, &P::New<EnemyZakoProcessClosedCircle>,
         EnemyZakoProcessClosedCircle::Requirements()},
        {K::AcrossGap, &P::New<EnemyZakoProcessAcrossGap>, EnemyZakoProcessAcrossGap::Requirements()},
        {K::Lizardman, &P::New<EnemyZakoProcessLizardman>, EnemyZakoProcessLizardman::Requirements()},
        {K::WildBoar, &P::New<EnemyZakoProcessWildBoar>, EnemyZakoProcessWildBoar::Requirements()},
        {K::Hedgehoge, &P::New<EnemyZakoProcessHedgehog>, EnemyZakoProcessHedgehog::Requirements()},
        {K::Treant, &P::New<EnemyZakoProcessTreant>, EnemyZakoProcessTreant::Requirements()},
        {K::StoneGolem, &P::New<EnemyZakoProcessStoneGolem>, EnemyZakoProcessStoneGolem::Requirements()},
        {K::Myconide, &P::New<EnemyZakoProcessMyconide>, EnemyZakoProcessMyconide::Requirements()},
        {K::PoisonCobra, &P::New<EnemyZakoProcessPoisonCobra>, EnemyZakoProcessPoisonCobra::Requirements()},
        {K::EvilStar, &P::New<EnemyZakoProcessEvilStar>, EnemyZakoProcessEvilStar::Requirements()},
        {K::KillerAnt, &P::New<EnemyZakoProcessKillerAnt>, EnemyZakoProcessKillerAnt::Requirements()},
        {K::HellHound, &P::New<EnemyZakoProcessHellHound>, EnemyZakoProcessHellHound::Requirements()},
        {K::GrimReaper, &P::New<EnemyZakoProcessGrimReaper>, EnemyZakoProcessGrimReaper::Requirements()},
        {K::GrandDragon, &P::New<EnemyZakoProcessGrandDragon>, EnemyZakoProcessGrandDragon::Requirements()},
        {K::Drake, &P::New<EnemyZakoProcessDrake>, EnemyZakoProcessDrake::Requirements()},
        {K::GiantMummy, &P::New<EnemyZakoProcessGiantMummy>, EnemyZakoProcessGiantMummy::Requirements()},
        {K::LesserArmor, &P::New<EnemyZakoProcessLesserArmor>, EnemyZakoProcessLesserArmor::Requirements()},
        {K::ViciousPudding, &P::New<EnemyZakoProcessViciousPudding>,
         EnemyZakoProcessViciousPudding::Requirements()},
        {K::FrostPiranha, &P::New<EnemyZakoProcessFrostPiranha>,
         EnemyZakoProcessFrostPiranha::Requirements()},
        {K::MoveToPlayerAndPass, &P::New<EnemyZakoProcessMoveToPlayerAfterPass>,
         EnemyZakoProcessMoveToPlayerAfterPass::Requirements()},
        {K::Jackalope, &P::New<EnemyZakoProcessJackalope>, EnemyZakoProcessJackalope::Requirements()},
        {K::Minotaur, &P::New<EnemyZakoProcessMinotaur>, EnemyZakoProcessMinotaur::Requirements()},
        {K::TerriblePhysalia, &P::New<EnemyZakoProcessTerriblePhysalia>,
         EnemyZakoProcessTerriblePhysalia::Requirements()},
        {K::VenomCobra, &P::New<EnemyZakoProcessVenomCobra>, EnemyZakoProcessVenomCobra::Requirements()},
        {K::Cactus, &P::New<EnemyZakoProcessCactus>, EnemyZakoProcessCactus::Requirements()},
        {K::Sphinx, &P::New<EnemyZakoProcessSphinx>, EnemyZakoProcessSphinx::Requirements()},
        {K::Anemone, &P::New<EnemyZakoProcessAnemone>, EnemyZakoProcessAnemone::Requirements()},
        {K::EliteScorpion, &P::New<EnemyZakoProcessEliteScorpion>,
         EnemyZakoProcessEliteScorpion::Requirements()},
        {K::EliteYeti, &P::New<EnemyZakoProcessEliteYeti>, EnemyZakoProcessEliteYeti::Requirements()},
        {K::Seahorse, &P::New<EnemyZakoProcessSeahorse>, EnemyZakoProcessSeahorse::Requirements()},
        {K::EliteMerman, &P::New<EnemyZakoProcessEliteMerman>, EnemyZakoProcessEliteMerman::Requirements()},
        {K::EliteSpider, &P::New<EnemyZakoProcessEliteSpider>, EnemyZakoProcessEliteSpider::Requirements()},
        {K::EliteHammer, &P::New<EnemyZakoProcessEliteHammer>, EnemyZakoProcessEliteHammer::Requirements()},
        {K::EliteCoelacanth, &P::New<EnemyZakoProcessEliteCoelacanth>,
         EnemyZakoProcessEliteCoelacanth::Requirements()},
        {K::LuckyMonster, &P::New<EnemyZakoProcessLuckyMonster>,
         EnemyZakoProcessLuckyMonster::Requirements()},
    };
    // The vector is const and lives until the program's static objects are destroyed, so pointers
    // to its entries stay valid between calls and may be kept while a quest runs. Bind the result
    // to a const reference: a plain auto copies the 42 entries with their requirement vectors, and
    // pointers into such a copy die with it. The table holds no per-monster state, so monsters of
    // the same kind can share one entry while each factory call gives a separate behaviour.
    return entries;
}
