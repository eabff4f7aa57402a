// The battle's peak load on one core: 1 000 enemies of row 101 on an open arena and 5 000
// AttackSkillCommonBullets of 4 players lent from their real pool, flying back and forth through
// them and hitting through OnTriggerCommon (re-hit windows, penetration, the enemies' damage),
// beside the physics-only step of the same bodies in the same run: each bullet and enemy stands
// aside (inactive) for a bare twin, a body and circle of its settings on its layer, at its place
// and velocity, with no other component, so that no contact handler runs (handlers hear contacts
// whatever their enabled flag says; a counter on the battle objects stops the bench if one hears
// anything during the physics-only steps). The first step after each swap, where the colliders
// join the simulation, is not timed. Reported as ms per fixed step of each, their ratio
// `x_of_physics`, the step against the 2 ms goal `of_goal` and as a share of a 60 Hz frame
// (16.67 ms) `x_of_frame`, and `uid_wrap_refusals`: contacts per step an enemy refused because
// another bullet of the same 8-bit attack uid had hit it within its re-hit window.
// The uid counter comes round every 255 draws, so each uid is shared by about 20 live bullets; at
// every turn the bullets read their parameters again in a shuffled order, as refiring processes
// would, so a uid's bullets sit anywhere on the field rather than at the fixed distance their
// lending order gives (which never brings two of them to one enemy).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>

#include "BenchBattleArena.h"
#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

using namespace engine;

namespace {

using benchbattlearena::BattleArena;
using benchtiming::BenchClock;

// The bullet whose hit an enemy's history holds for a uid, and the step of the hit.
struct UidHolder {
    const AttackSkillObject* bullet = nullptr;
    long step = 0;
};
using UidHolders = std::unordered_map<std::uint32_t, UidHolder>;

std::uint32_t HolderKey(const EnemyObject& enemy, std::uint8_t uid) {
    return (static_cast<std::uint32_t>(enemy.GetEnemyId()) << 8) | uid;
}

// Counts the contacts an enemy refuses for this bullet's uid because another bullet's hit of
// that uid is still within its window. Attached for the counting steps only.
class WrapProbe final : public Behaviour, public ITriggerEnter2DHandler, public ITriggerStay2DHandler {
  public:
    AttackSkillCommonBullet* bullet = nullptr;
    const UidHolders* holders = nullptr;
    const long* step = nullptr;
    long* refusals = nullptr;
    long* contacts = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Check(other); }
    void OnTriggerStay2D(Collider2D& other) override { Check(other); }

  private:
    void Check(Collider2D& other) {
        const EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
        if (!enemy || enemy->isDead) return;
        ++*contacts;
        if (enemy->IsPossibleDamage(bullet->attackUid)) return;
        const auto holder = holders->find(HolderKey(*enemy, bullet->attackUid));
        if (holder != holders->end() && holder->second.bullet != bullet &&
            *step - holder->second.step < bullet->repeatHitFrame)
            ++*refusals;
    }
};

}  // namespace

void BM_BattleStepAgainstPhysics(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        battle.Populate();
        // A hit whose uid the enemy now refuses was stored in its history: only the local
        // player's hits are (the others' damage lands on their own devices).
        UidHolders holders;
        long landedHits = 0;
        for (AttackSkillCommonBullet* bullet : battle.bullets)
            bullet->onDamage = [&holders, &battle, &landedHits](AttackSkillObject& self, EnemyObject& enemy) {
                if (enemy.isDead || enemy.IsPossibleDamage(self.attackUid)) return;
                holders[HolderKey(enemy, self.attackUid)] = UidHolder{&self, battle.step};
                ++landedHits;
            };

        BenchClock::duration battleTime{}, physicsTime{};
        battle.TimeAgainstPhysics(state, battleTime, physicsTime);

        // The counting steps: probes beside the bullets, not timed.
        long refusals = 0, contacts = 0;
        for (AttackSkillCommonBullet* bullet : battle.bullets) {
            auto* probe = bullet->gameObject()->AddComponent<WrapProbe>();
            probe->bullet = bullet;
            probe->holders = &holders;
            probe->step = &battle.step;
            probe->refusals = &refusals;
            probe->contacts = &contacts;
        }
        landedHits = 0;
        for (int s = 0; s < BattleArena::kSteps; ++s)
            battle.BattleStep();

        BattleArena::Report(state, battleTime, physicsTime);
        state.counters["uid_wrap_refusals"] = static_cast<double>(refusals) / BattleArena::kSteps;
        state.counters["landed_hits"] = static_cast<double>(landedHits) / BattleArena::kSteps;
        state.counters["enemy_contacts"] = static_cast<double>(contacts) / BattleArena::kSteps;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BattleStepAgainstPhysics)->Unit(benchmark::kMillisecond)->Iterations(3);
