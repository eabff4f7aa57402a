// The tap skills of 4 players in the skill benches' arena (1 000 enemies of row 101 on quest 10002's
// first map), one run per group of kTapSkillGroups, each player's row put on it before the tap-skill
// manager starts: group 0 the Shout, laser and heal circle of the sample characters with the
// diffusion heal, then the other kinds, the raging demon's four casters last. Each player casts
// whenever it holds a stock and no cast of its own runs, aimed a quarter turn further each cast, its
// stock refilled as it is spent: ms per fixed step of the battle (`ms_battle_step`) beside the
// physics-only step of the same bodies in the same run (`ms_physics_step`), their ratio
// `x_of_physics`, beside the arena's step before the casts (`x_of_arena`); the casts started per
// step (`casts_per_step`), the heap allocations per battle step (`allocations_per_step`) and per
// cast (`allocations_per_cast`: the cast's own objects).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"

#include "BenchSkillScene.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/tap/TapComponents.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillTable.h"

using namespace engine;
using namespace benchskills;

namespace {

using TapKind = SkillDefs::Kind;
// The kinds of players 1 to 4 in each run: every tap-skill kind.
constexpr std::array<std::array<TapKind, kPlayers>, 5> kTapSkillGroups = {{
    {TapKind::TapSkillShout, TapKind::TapSkillLaser, TapKind::TapSkillHealCircle,
     TapKind::TapSkillDiffusionHeal},
    {TapKind::TapSkillSpredSake, TapKind::TapSkillHammerShockwave, TapKind::TapSkillPoisonBogBullet,
     TapKind::TapSkillBuffForIvret},
    {TapKind::TapSkillDecoy, TapKind::TapSkillTimeStopBomb, TapKind::TapSkillRegenerateRain,
     TapKind::TapSkillPetRify},
    {TapKind::TapSkillRevolvingSlash, TapKind::TapSkillHealingFollowBarrier, TapKind::TapSkillChargingHorse,
     TapKind::TapSkillHealingBomb},
    {TapKind::TapSkillRagingDemon, TapKind::TapSkillRagingDemon, TapKind::TapSkillRagingDemon,
     TapKind::TapSkillRagingDemon},
}};
// The diffusion heal's pool of heal bullets: five a cast.
constexpr int kHealBullets = 20;

// The tap skills' objects from content, pooled as their lines of loading.table reserve them (one
// when a line names none), four players' worth; the burst's character effect and the cut-in.
void RegisterTapSkillObjects(benchcatalogue::BenchIngameManager& ingame) {
    benchcatalogue::RegisterContentTemplate(ingame, Kind::PlayerBurstCharacterEffect);
    benchcatalogue::RegisterContentTemplate(ingame, Kind::TapSkillCutInUI);
    for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries())
        for (const AttackObjectTable::Entry& object : entry.objects)
            for (const AttackObjectTable::Form& form : object.forms) {
                if (!ingame.LoadedObject(form.kind))
                    benchcatalogue::RegisterContentTemplate(ingame, form.kind);
                if (!ingame.Pool()->IsRegisterAttackPool(form.kind))
                    ingame.Pool()->RegisterAttackPool(form.kind, entry.ReservedCount(form.kind) * kPlayers);
            }
}

// Presses each idle player's tap-skill button, its stock filled first; counts the casts from the
// first timed step (past the first cycle's steps) on.
class Casters {
  public:
    explicit Casters(const std::vector<Player*>& party) : party_(party), angles_(party.size(), 0.0f) {}

    void Step() {
        if (steps_++ == kFirstCycleSteps) castsBeforeTimed_ = AllCasts();
        for (std::size_t i = 0; i < party_.size(); ++i) {
            Player& player = *party_[i];
            if (player.IsTapSkillStarting() || player.activeTapSkillProcessCount > 0) continue;
            ChargeStocker& stocker = *player.GetTapSkillChargeStocker();
            while (stocker.CurrentStock() < 1)
                stocker.AddEnergy(stocker.MaxEnergy());
            angles_[i] += 90.0f;
            player.SetTapSkillAngle(angles_[i]);
            player.OnTapSkillButton(false);
        }
    }
    long TimedCasts() const { return AllCasts() - castsBeforeTimed_; }

  private:
    long AllCasts() const {
        long casts = 0;
        for (const Player* player : party_)
            casts += player->TapSkillCount;
        return casts;
    }

    std::vector<Player*> party_;
    std::vector<float> angles_;
    long steps_ = 0;
    long castsBeforeTimed_ = 0;
};

}  // namespace

void BM_TapSkillsBesideThePhysicsStep(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        SkillBenchScene scene(clock, {SkillLine{}}, false, kHealBullets);
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        RegisterTapComponents(scene.registry());
        RegisterTapSkillObjects(*scene.ingame);
        const auto& group = kTapSkillGroups[static_cast<std::size_t>(state.range(0))];
        std::string label;
        for (std::size_t i = 0; i < group.size(); ++i) {
            scene.party[i]->masterTapSkill =
                PlayerManager::Instance()->GetMasterTapSkill(static_cast<int>(group[i]));
            if (!scene.party[i]->masterTapSkill) {
                state.SkipWithError(("no master_tap_skills row for " + NameOf(group[i])).c_str());
                return;
            }
            label += (label.empty() ? "" : ", ") + NameOf(group[i]);
        }
        state.SetLabel(label);
        auto* tapSkills = GameObject::Create("TapSkillManager")->AddComponent<TapSkillManager>();
        if (!RunUntil(
                clock, [&] { return tapSkills->IsStable(); }, 10)) {
            state.SkipWithError("the tap-skill manager is not stable");
            return;
        }
        Casters casters(scene.party);
        const TimedSteps battle = MeasureBesideThePhysicsStep(
            state, clock, scene, [] {}, [&] { casters.Step(); });
        const double casts = static_cast<double>(casters.TimedCasts());
        state.counters["casts_per_step"] = casts / static_cast<double>(battle.steps);
        state.counters["allocations_per_cast"] =
            casts > 0 ? static_cast<double>(battle.allocations) / casts : 0.0;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_TapSkillsBesideThePhysicsStep)
    ->DenseRange(0, static_cast<int>(kTapSkillGroups.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
