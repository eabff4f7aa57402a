// The enemies' damage ring for the other devices: 1 000 hits a frame on 200 enemies registered and
// drained (at most 256 records a drain, the gatherable hits merged), beside appending the same
// records to a plain vector and copying them out, in the same run; reported as us per frame of
// each and their ratio `x_of_vector`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchTiming.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"

namespace {

using benchtiming::BenchClock;
using Type = DamageDefs::Enemy;
constexpr int kHitsPerFrame = 1000;
constexpr int kEnemies = 200;

// One frame's hits: every enemy (of three spawners) hit five times, one hit in ten of a type that
// is never merged, one in fifty with a knockback.
std::vector<EnemyDamageInfo> FrameHits() {
    std::vector<EnemyDamageInfo> hits;
    hits.reserve(kHitsPerFrame);
    for (int i = 0; i < kHitsPerFrame; ++i) {
        const int enemy = i % kEnemies;
        EnemyDamageInfo info{2, 4 + enemy % 3, static_cast<std::uint16_t>(enemy), 10 + i % 7};
        info.damageType = i % 10 == 9 ? Type::Flames : (i % 2 ? Type::Shot : Type::Direct);
        if (i % 50 == 0) {
            info.knockbackType = EnemyObjectDefs::KnockbackType::Small;
            info.damageAngle = static_cast<float>(i % 360);
        }
        hits.push_back(info);
    }
    return hits;
}

std::int64_t DamageOf(const std::vector<EnemyDamageInfo>& records) {
    std::int64_t sum = 0;
    for (const EnemyDamageInfo& info : records)
        sum += info.damage;
    return sum;
}

}  // namespace

void BM_EnemyPeerQueuesAgainstVector(benchmark::State& state) {
    const std::vector<EnemyDamageInfo> hits = FrameHits();
    const std::int64_t frameDamage = DamageOf(hits);
    EnemyDamageRing ring;
    std::vector<EnemyDamageInfo> plain;
    plain.reserve(kHitsPerFrame);
    BenchClock::duration ringTime{}, vectorTime{};
    std::int64_t drainedDamage = 0;
    std::int64_t copiedDamage = 0;
    std::size_t records = 0;
    for (auto _ : state) {
        BenchClock::time_point start = BenchClock::now();
        for (const EnemyDamageInfo& hit : hits)
            ring.Register(hit);
        while (ring.Pending() > 0) {
            std::vector<EnemyDamageInfo> batch = ring.PullOut();
            records += batch.size();
            drainedDamage += DamageOf(batch);
        }
        ringTime += BenchClock::now() - start;

        start = BenchClock::now();
        for (const EnemyDamageInfo& hit : hits)
            plain.push_back(hit);
        std::vector<EnemyDamageInfo> copy = plain;
        plain.clear();
        benchmark::DoNotOptimize(copy.data());
        vectorTime += BenchClock::now() - start;
        copiedDamage += DamageOf(copy);
    }
    const std::int64_t frames = static_cast<std::int64_t>(state.iterations());
    if (drainedDamage != frameDamage * frames || copiedDamage != frameDamage * frames)
        state.SkipWithError("the drained records do not sum to the registered hits");
    const double frameCount = static_cast<double>(frames);
    const double ringUs = benchtiming::NanosecondsPerItem(ringTime, frameCount) / 1000.0;
    const double vectorUs = benchtiming::NanosecondsPerItem(vectorTime, frameCount) / 1000.0;
    state.counters["us_ring_frame"] = ringUs;
    state.counters["us_vector_frame"] = vectorUs;
    state.counters["records_per_frame"] = static_cast<double>(records) / frameCount;
    state.counters["x_of_vector"] = ringUs / vectorUs;
}
BENCHMARK(BM_EnemyPeerQueuesAgainstVector);
