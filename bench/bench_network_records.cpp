// 1 000 slot records and 1 000 damage records written and read back, beside a plain copy of the
// same bytes (the floor any encoding pays to move them).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "multiplayer/records/RPCRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace {

// Each benchmark builds its thousand records once, before timing, and passes them to one of two
// templates. WriteAndRead serializes and deserializes every record on each pass, while PlainCopy
// encodes them up front and then only moves the finished buffers. Both add up the encoded sizes in
// the same way, so their bytes-per-second figures can be compared directly.
constexpr int kRecords = 1000;

std::vector<InitialPlayerParamNetworkObject> Slots() {
    std::vector<InitialPlayerParamNetworkObject> slots(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // The suffix runs from 10000 to 10999, always five digits, so every name has the same byte
        // length.
        slots[i].PlayerName =
            "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC_" + std::to_string(10000 + i);
        slots[i].UserId = "user-" + std::to_string(i);
        // Cycles through 1 to 4: i = 3 gives 4 and i = 4 gives 1 again.
        slots[i].PlayerId = i % 4 + 1;
        slots[i].CharacterId = i;
        slots[i].WeaponId = 10000 + i;
        slots[i].ResonanceEquipmentBoots.Slot3 = {i, 3};
    }
    return slots;
}

std::vector<RPCEnemyDamageInfoNetworkObject> Damages() {
    std::vector<RPCEnemyDamageInfoNetworkObject> damages(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // The remainder keeps the id within 0 to 31, so the narrowing cast loses nothing.
        damages[i].MapId = static_cast<std::uint8_t>(i % 32);
        damages[i].EnemyId = static_cast<std::uint16_t>(i);
        damages[i].Damage = i * 7;
        damages[i].Angle = static_cast<float>(i % 360);
    }
    return damages;
}

template <class T>
void WriteAndRead(benchmark::State& state, const std::vector<T>& records) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const T& record : records) {
            const auto written = T::Serialize(record);
            // Without this the decoded record would be unused and the optimizer could drop the
            // work being measured.
            benchmark::DoNotOptimize(T::Deserialize(written));
            // A record's encoded size counts once for the write and read together, as in
            // PlainCopy.
            bytes += written.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The same bytes, copied out and back as plain buffers.
template <class T>
void PlainCopy(benchmark::State& state, const std::vector<T>& records) {
    // Encoding happens before the timed loop, so the floor holds no serialization cost.
    std::vector<Vesko::Serializer::Bytes> encoded;
    for (const T& record : records)
        encoded.push_back(T::Serialize(record));
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& source : encoded) {
            // Both buffers are made anew for each record, so the floor includes creating them as
            // well as the two copies.
            Vesko::Serializer::Bytes out(source.size());
            std::memcpy(out.data(), source.data(), source.size());
            Vesko::Serializer::Bytes back(out.size());
            std::memcpy(back.data(), out.data(), out.size());
            benchmark::DoNotOptimize(back.data());
            bytes += source.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_SlotRecords(benchmark::State& state) {
    WriteAndRead(state, Slots());
}
void BM_SlotRecordsPlainCopy(benchmark::State& state) {
    PlainCopy(state, Slots());
}
void BM_DamageRecords(benchmark::State& state) {
    WriteAndRead(state, Damages());
}
void BM_DamageRecordsPlainCopy(benchmark::State& state) {
    PlainCopy(state, Damages());
}

}  // namespace

BENCHMARK(BM_SlotRecords);
BENCHMARK(BM_SlotRecordsPlainCopy);
BENCHMARK(BM_DamageRecords);
BENCHMARK(BM_DamageRecordsPlainCopy);
