// The battle arena of the benchmarks stepped 600 times: each step's trigger events must be those
// recorded from the physics step as it was when triggers still went through Box2D's contacts
// (data/arena_events_*.txt: per step the Enter, Stay and Exit counts and a hash of the step's
// sorted events). KORVO_RECORD_ARENA_EVENTS=1 writes the files anew from the code under test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleArena.h"
#include "PhysicsFixture.h"
#include "engine/physics2d/ContactHandlers2D.h"

using namespace engine;

namespace {

constexpr int kSteps = 600;

// Every trigger event of the object as one number: kind, own index, the other's index.
class ArenaRecorder final : public Behaviour,
                            public ITriggerEnter2DHandler,
                            public ITriggerStay2DHandler,
                            public ITriggerExit2DHandler {
  public:
    ArenaRecorder(std::vector<std::uint64_t>* events,
                  const std::unordered_map<const Collider2D*, std::uint64_t>* indices, std::uint64_t index)
        : events_(events), indices_(indices), index_(index) {}
    void OnTriggerEnter2D(Collider2D& other) override { Record(0, other); }
    void OnTriggerStay2D(Collider2D& other) override { Record(1, other); }
    void OnTriggerExit2D(Collider2D& other) override { Record(2, other); }

  private:
    void Record(std::uint64_t kind, const Collider2D& other) {
        const auto it = indices_->find(&other);
        const std::uint64_t otherIndex = it == indices_->end() ? 0xfffffu : it->second;
        events_->push_back(kind << 40 | index_ << 20 | otherIndex);
    }
    std::vector<std::uint64_t>* events_;
    const std::unordered_map<const Collider2D*, std::uint64_t>* indices_;
    std::uint64_t index_;
};

std::string Digest(int step, std::vector<std::uint64_t> events) {
    std::sort(events.begin(), events.end());
    int counts[3] = {0, 0, 0};
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the sorted events
    for (std::uint64_t e : events) {
        ++counts[e >> 40];
        for (int i = 0; i < 8; ++i) {
            hash ^= (e >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %d %d %016llx", step, counts[0], counts[1], counts[2],
                  static_cast<unsigned long long>(hash));
    return line;
}

class ArenaEventsTest : public physicstest::PhysicsTest, public testing::WithParamInterface<bool> {
  protected:
    // Outlive the tear-down, which delivers the Exits of the arena's end.
    std::vector<std::uint64_t> events;
    std::unordered_map<const Collider2D*, std::uint64_t> indices;
};

}  // namespace

TEST_P(ArenaEventsTest, EachStepGivesTheRecordedEvents) {
    const bool bulletsIgnoreBullets = GetParam();
    const std::string path = std::string(KORVO_PHYSICS_TEST_DATA) + "/arena_events_" +
                             (bulletsIgnoreBullets ? "battle" : "all") + ".txt";
    physicsarena::ArenaWrap* wrap = physicsarena::BuildArena(bulletsIgnoreBullets);
    std::uint64_t index = 0;
    for (Rigidbody2D* body : wrap->bodies) {
        indices[body->gameObject()->GetComponent<Collider2D>()] = index;
        body->gameObject()->AddComponent<ArenaRecorder>(&events, &indices, index++);
    }

    std::vector<std::string> digests;
    for (int step = 1; step <= kSteps; ++step) {
        events.clear();
        Frame();
        digests.push_back(Digest(step, events));
    }

    if (std::getenv("KORVO_RECORD_ARENA_EVENTS")) {
        std::ofstream out(path);
        for (const std::string& d : digests)
            out << d << '\n';
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "no recorded events at " << path;
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    ASSERT_EQ(expected.size(), digests.size());
    int mismatches = 0;
    for (std::size_t i = 0; i < digests.size(); ++i) {
        if (digests[i] == expected[i]) continue;
        if (++mismatches <= 5)
            ADD_FAILURE() << "step " << i + 1 << ": " << digests[i] << " recorded " << expected[i];
    }
    EXPECT_EQ(mismatches, 0) << "steps whose events differ from the recording";
    // The arena is busy: the recording is not of an empty battle.
    EXPECT_NE(expected.back().substr(expected.back().find(' ')), " 0 0 0 cbf29ce484222325");
}

INSTANTIATE_TEST_SUITE_P(BulletsIgnoreBulletsOrNot, ArenaEventsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Battle" : "EveryPairMeets";
                         });
