// Six buffed reads of a skill's level parameters (effective rate, shots, cool time, repeat time,
// scale, knockback) through an owner that holds 10 buffs and 5 support skills and folds them on
// every read, beside the same six fields read raw from the effect row in the same iteration. The
// counters give the nanoseconds per read of each and the buffed reads' cost as a multiple of the
// raw ones' (x_raw).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "ingame/player/skills/ISkillOwner.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace KorvoMasterData;
using Kind = SkillDefs::Kind;
using Type = SkillDefs::Type;

// Batching spreads the cost of the three clock reads of an iteration over 12 000 parameter reads,
// so the clock hardly shows in the ns per read.
constexpr int kReadsPerBatch = 1000;

// What a player's buff list holds, reduced to what the six reads look at.
struct Buff {
    // Each buff feeds one of the six reads; Sum matches on this together with the skill type.
    enum class Target { AttackPower, CoolTime, RepeatTime, Scale, CountUp, Knockback } target;
    Type type;
    float value;
};
// A support skill's bonus is linear: level times ratePerLevel, so level 3 at 0.05 gives 0.15.
struct OwnedSupport {
    Kind kind;
    int level;
    float ratePerLevel;
};

// Stands in for the player: nothing is cached, so each of the six buff-dependent overrides scans
// the arrays again at every call. The remaining overrides return neutral constants.
class BuffedOwner : public ISkillOwner {
  public:
    BuffedOwner() {
        const Buff::Target targets[] = {Buff::Target::AttackPower, Buff::Target::CoolTime,
                                        Buff::Target::RepeatTime,  Buff::Target::Scale,
                                        Buff::Target::CountUp,     Buff::Target::Knockback};
        // Types alternate while targets cycle by six, so each target only ever gets one type:
        // AttackPower, RepeatTime and CountUp are Attack; CoolTime, Scale and Knockback are
        // Equipment. Values run from 0.01 to 0.10.
        for (int i = 0; i < 10; ++i)
            buffs[i] = {targets[i % 6], i % 2 == 0 ? Type::Attack : Type::Equipment,
                        0.01f * static_cast<float>(i + 1)};
        // SupportSkillMaxHPUp is asked for by no method here; it only lengthens the list, as a
        // support skill unrelated to the reads would.
        supports = {{{Kind::SupportSkillAttackPowerUp, 3, 0.05f},
                     {Kind::SupportSkillCoolTimeIncrease, 2, 0.04f},
                     {Kind::SupportSkillRepeatTimeIncrease, 1, 0.03f},
                     {Kind::SupportSkillAttackRangeUp, 4, 0.02f},
                     {Kind::SupportSkillMaxHPUp, 5, 0.05f}}};
    }

    float BuffSkillAttackPowerRate(Kind, Type type) const override {
        // Buffs and support add up before they apply. For Attack: buffs 0 and 6 give 0.01 + 0.07,
        // the support 3 * 0.05, so the rate is 1.23.
        return 1.0f + Sum(Buff::Target::AttackPower, type) + Support(Kind::SupportSkillAttackPowerUp);
    }
    float GetTapSkillEffectRate(SkillDefs::EffectKind) const override { return 1.0f; }
    float BuffTapItemAttackPowerRate(Kind) const override { return 1.0f; }
    int BuffSkillCountUpValue(Type type, bool increase) const override {
        // The summed fraction counts as hundredths, and the cast drops what is left after the
        // point. A row that does not allow the increase gets 0 without a scan.
        return increase ? static_cast<int>(Sum(Buff::Target::CountUp, type) * 100.0f) : 0;
    }
    float CalcSkillRepeatTimeRate(const MasterSkillEffect& row) const override {
        // Bonuses shorten the time, hence the subtraction: for Attack 1 - (0.03 + 0.09) - 0.03 =
        // 0.85.
        return 1.0f - Sum(Buff::Target::RepeatTime, row.SkillType()) -
               Support(Kind::SupportSkillRepeatTimeIncrease);
    }
    float CalcSkillScaleRate(const MasterSkillEffect& row) const override {
        // Unlike the other rates, this one already includes the row's own scale. For Attack no
        // Scale buff matches, leaving the support's 4 * 0.02, a factor of 1.08.
        return row.ScaleRate() *
               (1.0f + Sum(Buff::Target::Scale, row.SkillType()) + Support(Kind::SupportSkillAttackRangeUp));
    }
    float CalcSkillCoolTimeRate() const override {
        // No row is passed in, so the type is fixed to Attack. The CoolTime buffs are Equipment
        // ones, so the scan adds 0 and the support's 2 * 0.04 gives 0.92.
        return 1.0f - Sum(Buff::Target::CoolTime, Type::Attack) - Support(Kind::SupportSkillCoolTimeIncrease);
    }
    EnemyObjectDefs::KnockbackType BuffKnockbackType(
        Type type, EnemyObjectDefs::KnockbackType knockback) const override {
        // Any positive sum raises the type by one step, whatever its size, and the result is
        // capped at 3. An Attack skill finds no match and keeps its type.
        const int raised = static_cast<int>(knockback) + (Sum(Buff::Target::Knockback, type) > 0.0f ? 1 : 0);
        return static_cast<EnemyObjectDefs::KnockbackType>(raised > 3 ? 3 : raised);
    }
    float CalculatedTapItemLifeTimeUppRate() const override { return 1.0f; }
    int CalculatedTapSkillLifeTimeSecondValue() const override { return 0; }
    bool IsEffectiveAssistEvolution(Kind) const override { return false; }
    bool IsEffectiveResonanceAttack(Kind) const override { return false; }
    int CalculatedFirstSupportSkillLevelUpValue() const override { return 0; }
    int CalculatedLastSupportSkillLevelUpValue() const override { return 0; }
    Kind TapSkillKind() const override { return Kind::None; }

  private:
    float Sum(Buff::Target target, Type type) const {
        float sum = 0.0f;
        // Runs through all ten buffs even when none match, so the cost of a fold does not depend
        // on the type asked for.
        for (const Buff& buff : buffs)
            if (buff.target == target && buff.type == type) sum += buff.value;
        return sum;
    }
    float Support(Kind kind) const {
        // Stops at the first match, so a kind listed twice would count once; a kind not owned adds
        // 0.
        for (const OwnedSupport& support : supports)
            if (support.kind == kind) return support.ratePerLevel * static_cast<float>(support.level);
        return 0.0f;
    }

    std::array<Buff, 10> buffs{};
    std::array<OwnedSupport, 5> supports{};
};

// One attack skill row and its effect row at level 3, initialised as the load does.
struct Rows {
    Rows() {
        // Sized before the reference and the pointer to the effect row are taken below, since a
        // later resize could move the rows.
        skills.resize(1);
        skills[0].id = static_cast<int>(Kind::Rock);
        skills[0].enable = 1;
        skills[0].type = static_cast<int>(Type::Attack);
        skills[0].max_level = 5;
        effects.resize(1);
        MasterSkillEffect& effect = effects[0];
        effect.id = 3003;
        effect.enable = 1;
        effect.skill_id = static_cast<int>(Kind::Rock);
        effect.level = 3;
        effect.effective_rate = 20000;
        effect.skill_num = 2;
        effect.cool_time = 40000;
        effect.repeat_time = 5000;
        effect.scale_rate = 10000;
        effect.knockback_type = 2;
        effect.increase_skill_num_by_buff = 1;
        effect.can_receive_knockback_buff = 1;
        const MasterDictionary<int, MasterSkillEffect> byId = {{effect.id, &effect}};
        // Comes last because it is handed the finished skill list and the id lookup; the row's
        // fields must be set by then.
        effect.Initialize(byId, skills, {}, {}, {}, {}, {});
    }
    MasterList<MasterSkill> skills;
    MasterList<MasterSkillEffect> effects;
};

void BM_SkillParamsBuffedBesideRaw(benchmark::State& state) {
    const Rows rows;
    const MasterSkillEffect& row = rows.effects[0];
    const BuffedOwner owner;
    // Built once outside the timed loop with the row's own kind and level, so only the reads are
    // measured.
    const Skill::LevelParams params(&owner, &row, Kind::Rock, 3);
    Clock::duration buffed{};
    Clock::duration raw{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kReadsPerBatch; ++i) {
            // DoNotOptimize keeps the compiler from dropping reads whose results go unused.
            benchmark::DoNotOptimize(params.EffectiveRate());
            benchmark::DoNotOptimize(params.SkillNum());
            benchmark::DoNotOptimize(params.CoolTime());
            benchmark::DoNotOptimize(params.RepeatTime());
            benchmark::DoNotOptimize(params.ScaleRate());
            benchmark::DoNotOptimize(params.KnockbackType());
        }
        // One time stamp ends the buffed batch and starts the raw one, so both run back to back
        // under the same conditions.
        const auto middle = Clock::now();
        for (int i = 0; i < kReadsPerBatch; ++i) {
            benchmark::DoNotOptimize(row.EffectiveRate());
            benchmark::DoNotOptimize(row.skill_num);
            benchmark::DoNotOptimize(row.CoolTime());
            benchmark::DoNotOptimize(row.RepeatTime());
            benchmark::DoNotOptimize(row.ScaleRate());
            benchmark::DoNotOptimize(row.KnockbackType());
        }
        const auto end = Clock::now();
        buffed += middle - start;
        raw += end - middle;
    }
    // The 6 must match the number of reads in each inner loop; adding a read to both means
    // changing it here too.
    const double reads = static_cast<double>(state.iterations()) * kReadsPerBatch * 6;
    const double buffedNs = std::chrono::duration<double, std::nano>(buffed).count() / reads;
    const double rawNs = std::chrono::duration<double, std::nano>(raw).count() / reads;
    state.counters["buffed_ns_per_read"] = buffedNs;
    state.counters["raw_ns_per_read"] = rawNs;
    // Guards the division in case the raw batches measure as zero time.
    state.counters["x_raw"] = rawNs > 0.0 ? buffedNs / rawNs : 0.0;
}
BENCHMARK(BM_SkillParamsBuffedBesideRaw);

}  // namespace
