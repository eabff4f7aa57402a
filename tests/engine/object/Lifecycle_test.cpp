/*
 * Checks when a behaviour's hooks run, from being added to being destroyed. Awake and OnEnable
 * come as soon as the object is active, Start comes once at the beginning of a later frame, and
 * the per-frame hooks follow; queued destruction is carried out after LateUpdate. Most tests drive
 * frames and compare the journal a probe writes, clearing it first so that each comparison covers
 * one stage. Others check that an exception in one hook leaves the rest running, and that
 * behaviours of several sizes are placed at aligned addresses.
 */
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"

using namespace engine;
using namespace objecttest;

namespace {

class LifecycleTest : public JournalTest {};

}  // namespace

TEST_F(LifecycleTest, ABehaviourOnAnActiveObjectRunsEveryHookInOrderFromAddToDestroy) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Probe>(&journal, "p");
    EXPECT_EQ(journal.entries, (Entries{"p.Awake", "p.OnEnable"}))
        << "Awake and OnEnable run inside AddComponent";

    journal.Clear();
    Frame();
    EXPECT_EQ(journal.entries, (Entries{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));

    journal.Clear();
    Frame();
    EXPECT_EQ(journal.entries, (Entries{"p.FixedUpdate", "p.Update", "p.LateUpdate"})) << "Start runs once";

    journal.Clear();
    Destroy(object);
    Frame();
    // The destroyed behaviour still gets a full round of per-frame hooks, because the queued
    // destruction is only carried out at the end of the frame.
    EXPECT_EQ(journal.entries,
              (Entries{"p.FixedUpdate", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

// Each case arranges an object with a probe, runs a frame, then makes it live and runs a frame.
struct LifecycleCase {
    std::string name;
    // Returns the probe without making it live; the test later destroys the root above it.
    std::function<Probe*(Journal&)> arrange;
    // An empty list means that no hook at all may run while the object is inactive, even though a
    // frame passes.
    Entries afterArrangeAndFrame;
    std::function<void(Probe&)> makeLive;
    Entries afterMakeLiveAndFrame;
};

TEST_F(LifecycleTest, AwakeEnableAndStartWaitForTheObjectToBeActiveAndTheBehaviourEnabled) {
    const Entries running{"p.FixedUpdate", "p.Update", "p.LateUpdate"};
    // Takes the list by value and extends its own copy. For example {"p.OnEnable"} becomes
    // p.OnEnable, p.Start, p.FixedUpdate, p.Update, p.LateUpdate.
    auto withStart = [&](Entries head) {
        head.push_back("p.Start");
        head.insert(head.end(), running.begin(), running.end());
        return head;
    };
    const std::vector<LifecycleCase> cases = {
        {"inactive object, activated later",
         [](Journal& j) {
             GameObject* o = GameObject::Create("o");
             o->SetActive(false);
             return o->AddComponent<Probe>(&j, "p");
         },
         {},
         [](Probe& p) { p.gameObject()->SetActive(true); },
         withStart({"p.Awake", "p.OnEnable"})},
        {"inactive parent, activated later",
         [](Journal& j) {
             GameObject* parent = GameObject::Create("parent");
             parent->SetActive(false);
             GameObject* child = GameObject::Create("child", parent->transform());
             return child->AddComponent<Probe>(&j, "p");
         },
         {},
         [](Probe& p) { p.transform()->parent()->gameObject()->SetActive(true); },
         withStart({"p.Awake", "p.OnEnable"})},
        {"disabled right after being added, enabled later",
         [](Journal& j) {
             Probe* p = GameObject::Create("o")->AddComponent<Probe>(&j, "p");
             // Adding to an active object has already run Awake and OnEnable, so this adds
             // OnDisable. No frame has passed yet, so Start is still owed and shows up only after
             // the later enable.
             p->SetEnabled(false);
             return p;
         },
         {"p.Awake", "p.OnEnable", "p.OnDisable"},
         [](Probe& p) { p.SetEnabled(true); },
         withStart({"p.OnEnable"})},
        {"disabled on an inactive object, object activated, then enabled",
         [](Journal& j) {
             GameObject* o = GameObject::Create("o");
             o->SetActive(false);
             Probe* p = o->AddComponent<Probe>(&j, "p");
             p->SetEnabled(false);
             o->SetActive(true);  // Awake runs even for a disabled behaviour
             return p;
         },
         {"p.Awake"},
         [](Probe& p) { p.SetEnabled(true); },
         withStart({"p.OnEnable"})},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying the previous case's object wrote further entries, which have to go before
        // this case starts.
        journal.Clear();
        Probe* probe = c.arrange(journal);
        Frame();
        EXPECT_EQ(journal.entries, c.afterArrangeAndFrame);
        journal.Clear();
        c.makeLive(*probe);
        Frame();
        EXPECT_EQ(journal.entries, c.afterMakeLiveAndFrame);
        // The probe may sit on a child, as in the inactive parent case, so the root is destroyed
        // to leave nothing behind for the next case.
        Destroy(probe->gameObject()->transform()->root()->gameObject());
        Frame();
    }
}

TEST_F(LifecycleTest, ABehaviourThatNeverWokeGetsNoCallbackWhenDestroyed) {
    GameObject* object = GameObject::Create("o");
    // Switched off before the probe is added, so Awake never runs, and without it neither
    // OnDisable nor OnDestroy is due.
    object->SetActive(false);
    object->AddComponent<Probe>(&journal, "p");
    Destroy(object);
    Frame();
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(LifecycleTest, StartRunsOnceAcrossDisableAndEnable) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    Frame();
    probe->SetEnabled(false);
    Frame();
    probe->SetEnabled(true);
    // Switching the object off and on while the behaviour is enabled gives an OnDisable and
    // OnEnable pair of its own, without any frame in between.
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(journal.Labels("Start").size(), 1u);
    // One OnEnable from adding, one from enabling the behaviour and one from activating the
    // object. The two OnDisable calls match the two times it was switched off.
    EXPECT_EQ(journal.Labels("OnEnable").size(), 3u);
    EXPECT_EQ(journal.Labels("OnDisable").size(), 2u);
}

TEST_F(LifecycleTest, ABehaviourAddedDuringUpdateFirstRunsInTheNextFrame) {
    Probe* first = GameObject::Create("first")->AddComponent<Probe>(&journal, "a");
    Frame();
    first->actions["Update"] = [&] {
        first->actions.erase("Update");
        GameObject::Create("second")->AddComponent<Probe>(&journal, "b");
    };
    journal.Clear();
    Frame();
    // The new behaviour wakes inside the running Update of the first, but gets no LateUpdate in
    // the same frame, although that phase is still to come.
    EXPECT_EQ(journal.entries,
              (Entries{"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    journal.Clear();
    Frame();
    // The owed Start comes ahead of the whole FixedUpdate phase, not just ahead of the new
    // behaviour's own first update.
    EXPECT_EQ(journal.entries, (Entries{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                        "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ABehaviourDisabledEarlierInAPhaseIsSkippedInThatPhase) {
    Probe* first = GameObject::Create("first")->AddComponent<Probe>(&journal, "a");
    Probe* second = GameObject::Create("second")->AddComponent<Probe>(&journal, "b");
    Frame();
    // The first behaviour was created earlier and so runs first, which means the second is
    // disabled before its turn in the same phase comes.
    first->actions["Update"] = [&] { second->SetEnabled(false); };
    journal.Clear();
    Frame();
    // OnDisable is journalled at the moment of disabling, in the place where b.Update would have
    // stood, and b.LateUpdate is gone as well.
    EXPECT_EQ(journal.entries,
              (Entries{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "a.LateUpdate"}));
}

namespace {

class Throwing : public Behaviour {
  protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

}  // namespace

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    // Created before the good one, so the exception is thrown ahead of the probe's turn in the
    // same phase.
    GameObject::Create("bad")->AddComponent<Throwing>();
    GameObject::Create("good")->AddComponent<Probe>(&journal, "p");
    testsupport::LogCapture log({"update failed"});
    Frame();
    EXPECT_TRUE(log.Contains(LogType::Exception, "update failed"));
    EXPECT_EQ(journal.Labels("Update"), (Entries{"p"}));
    // The exception must not cut short the later phases of the frame either.
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"p"}));
}

namespace {

// A behaviour with one pointer of its own, like most per-frame scripts.
class OnePointer : public Behaviour {
  public:
    // The counter is borrowed, so it has to outlive the last Update of the behaviour.
    explicit OnePointer(long* counter) : counter_(counter) {}

  protected:
    void Update() override { ++*counter_; }

  private:
    long* counter_;
};

// The same with `extra` bytes more.
template <std::size_t extra>
class Padded : public OnePointer {
  public:
    using OnePointer::OnePointer;

  private:
    // Never read; it only makes the type larger, so that allocations of different sizes are
    // exercised.
    [[maybe_unused]] char bytes_[extra] = {};
};

// Makes `rounds` times `count` objects with a behaviour of type T and destroys them again;
// every behaviour starts on a line and runs its Update.
template <class T>
void ExpectAlignedBehaviours(const std::function<void()>& frame, int rounds, int count) {
    for (int round = 0; round < rounds; ++round) {
        // Declared per round and outside the object loop, because the behaviours keep its address
        // until the second frame of the round has destroyed them.
        long updates = 0;
        std::vector<GameObject*> objects;
        // Names of many lengths, so that the allocations between the behaviours differ.
        for (int i = 0; i < count; ++i) {
            // With a count of 8 the name lengths run from 24 to 87 in steps of 9.
            objects.push_back(GameObject::Create(std::string(24 + 9 * i, 'o')));
            const T* behaviour = objects.back()->AddComponent<T>(&updates);
            // A remainder of zero means the address is a multiple of the alignment. The size is
            // printed on failure because it tells the instantiations apart.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(behaviour) % Behaviour::kAlignment, 0u) << sizeof(T);
        }
        frame();
        // Each behaviour adds one per Update, so the sum equals the count when all have run once.
        EXPECT_EQ(updates, count) << sizeof(T);
        for (GameObject* object : objects)
            Destroy(object);
        // Carries out the queued destruction. The behaviours update once more before that, so the
        // counter goes past the checked value and must still be alive here.
        frame();
    }
}

}  // namespace

TEST_F(LifecycleTest, BehavioursOfEverySizeLieOnLinesAcrossMakingAndDestroying) {
    // Checked at compile time: if the base class grew so far that one more pointer no longer
    // fitted into a single aligned unit, the build would stop here.
    static_assert(sizeof(OnePointer) <= Behaviour::kAlignment, "one pointer field shares the first line");
    const std::function<void()> frame = [this] { Frame(); };
    // Three rounds, so that from the second on behaviours are made after others of the same type
    // have been destroyed, and memory handed out again has to be aligned too.
    ExpectAlignedBehaviours<OnePointer>(frame, 3, 8);
    ExpectAlignedBehaviours<Padded<100>>(frame, 3, 8);
    // Past the largest cell: from the aligned heap.
    ExpectAlignedBehaviours<Padded<600>>(frame, 3, 8);
}
