// The player manager's reflection of three peers whose status records change every frame
// (ReflectPlayersCustomProperties: the checks, the record applied with its effects), beside
// decoding the same three tables' bytes alone, in the same run; reported as us per frame of each
// and their ratio `x_of_decoding`.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "engine/object/GameObject.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/RoomWire.h"
#include "support/TestRoom.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
// Three peers and the local device's player share one test room, and the peers' property tables
// are rewritten before each measurement. The player manager then reflects those tables under one
// timer, and the same tables, already encoded to bytes, are decoded under a second one. Afterwards
// the count of applied status records is checked, so a run that skipped updates is reported as an
// error and not as a fast result.
constexpr int kPeers = 3;
constexpr int kDevice = 4;

// HP moves between 200 and 1099, below the maximum of 1200 and never zero: frame 899 gives 1099
// and frame 900 gives 200. Experience keeps rising, so a record differs from every earlier one
// even after HP wraps.
std::vector<std::int32_t> Record(int frame) {
    // Level, maximum and current HP, experience, NPC control, revives, revive seconds, support,
    // phase Battle, no shield, no debuff.
    return {3, 1200, 200 + frame % 900, 100 + frame, 1, 0, 0, 0, 2, 0, 0, 0, 0};
}

}  // namespace

void BM_PeerPlayersAgainstDecoding(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        // The inner scope destroys the scene helper before the player loop is reset at the end.
        benchplayers::PlayerBenchScene scene;
        auto room = std::make_shared<roomtest::TestRoom>();
        auto* photon = GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        for (int actor = 1; actor <= kDevice; ++actor) {
            std::shared_ptr<IRoomService> service = room->Join(actor);
            // All four actors join, but the manager gets only the last one's service, so it sees
            // the room as actor 4.
            if (actor == kDevice) photon->SetRoomService(service);
        }
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->SetMultiPlayFlag(true, true, kDevice);
        benchbattle::RunFrame(clock);
        for (int id = 1; id <= kDevice; ++id) {
            // The third argument cycles through 1 to 3, so ids 1, 2, 3 and 4 get 1, 2, 3 and 1.
            Player* player = benchplayers::MakeSamplePlayer(scene.registry, id, (id - 1) % 3 + 1, id);
            players->AddPlayer(player);
            player->StartupAtNewMap(1);
        }
        players->CurrentPlayerId = kDevice;
        benchbattle::RunFrame(clock);

        BenchClock::duration reflectTime{}, decodeTime{};
        int frame = 0;
        int applied = 0;
        for (auto _ : state) {
            ++frame;
            // Filling and encoding the tables stays outside both timers, so the reported
            // microseconds exclude it. The library's own iteration time still includes it.
            std::vector<KorvoRoomWire::Bytes> wire;
            for (int actor = 1; actor <= kPeers; ++actor) {
                PropertyTable& table = room->PlayerProperties(actor);
                // Keys start with the actor number, so actor 2 writes "2st" and "2mapId".
                table[std::to_string(actor) + "st"] = Record(frame);
                table[std::to_string(actor) + "mapId"] = 1;
                for (const auto& [key, value] : KorvoRoomWire::EncodeTable(table))
                    wire.push_back(KorvoRoomWire::ValueBytes(value));
            }
            BenchClock::time_point start = BenchClock::now();
            players->ReflectPlayersCustomProperties();
            reflectTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (const KorvoRoomWire::Bytes& bytes : wire)
                benchmark::DoNotOptimize(KorvoRoomWire::DecodeValue(KorvoRoomWire::ValueFromBytes(bytes)));
            decodeTime += BenchClock::now() - start;
        }
        // One status per peer per frame is expected, so 100 iterations must give 300. The tables
        // get no status records before the loop, which lets the total be compared exactly.
        for (int id = 1; id <= kPeers; ++id)
            applied += players->GetPlayerById(id)->PeerReflections().statuses;
        const double frames = static_cast<double>(state.iterations());
        if (applied != kPeers * static_cast<int>(state.iterations()))
            state.SkipWithError("a peer's changed record was not applied");
        const double reflectUs = benchtiming::NanosecondsPerItem(reflectTime, frames) / 1000.0;
        const double decodeUs = benchtiming::NanosecondsPerItem(decodeTime, frames) / 1000.0;
        state.counters["us_reflect_frame"] = reflectUs;
        state.counters["us_decode_frame"] = decodeUs;
        state.counters["x_of_decoding"] = reflectUs / decodeUs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_PeerPlayersAgainstDecoding);
