// The per-phase lists of the runner: a behaviour takes part only in the phases whose hook it
// overrides, and the order, enable/disable, start and exception rules hold across lists that
// differ from one phase to the next.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/object/Behaviour.h"
#include "engine/object/BehaviourRunner.h"
#include "engine/object/ExecutionOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"

using namespace engine;
using namespace objecttest;

namespace {

// Records "label.Hook" for the hooks its subclass overrides, then runs the hook's action.
class HookRecorder : public Behaviour {
  public:
    // The journal is borrowed: it must outlive the recorder, which writes to it in each recorded
    // hook. In these tests it is the fixture's member.
    HookRecorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Keyed by the bare hook name, such as "Start" or "Update", without the label. The map is read
    // when the hook runs, so a test can install or swap an action after AddComponent, up to the
    // frame that should see it.
    std::map<std::string, std::function<void()>> actions;

  protected:
    void Start() override { Record("Start"); }
    // Writes the entry before running the action, so the journal shows the call even when the
    // action throws, disables the behaviour or queues its destruction. A hook with no action, or
    // with an empty one, is just recorded.
    void Record(const std::string& hook) {
        journal_->Add(label_ + "." + hook);
        auto it = actions.find(hook);
        if (it == actions.end() || !it->second) return;
        // Runs a copy, because an action may replace or erase its own map entry, which would
        // otherwise destroy the function while it is executing.
        const std::function<void()> action = it->second;
        action();
    }

  private:
    Journal* journal_;
    std::string label_;
};

// Also records Start, which comes from the base. Update stays protected so that a subclass can
// call it by name, as ThrowingUpdate does.
class UpdateOnly : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;

  protected:
    void Update() override { Record("Update"); }
};

class LateOnly : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;

  protected:
    void LateUpdate() override { Record("LateUpdate"); }
};

class FixedOnly : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;

  private:
    // A private override counts as much as a protected one.
    void FixedUpdate() override { Record("FixedUpdate"); }
};

// Its Update comes from UpdateOnly: the derived type names no hook itself.
class UpdateInherited : public UpdateOnly {
  public:
    using UpdateOnly::UpdateOnly;
};

// A public override.
class PublicLate : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;
    void LateUpdate() override { Record("LateUpdate"); }
};

// Still overrides Start through HookRecorder, so it is started and counted as enabled although it
// belongs in no frame phase.
class NoFrameHooks : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;
};

// Each test gets its own fixture, and with it an empty journal that the recorders share.
class PhaseListsTest : public JournalTest {};

}  // namespace

// All six types sit on one object, so within a phase the expected order is the order in which they
// were added. Every Start comes ahead of the first FixedUpdate, and the phases then follow as
// FixedUpdate, Update, LateUpdate.
TEST_F(PhaseListsTest, EachBehaviourRunsOnlyTheFrameHooksItsTypeOverrides) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<UpdateOnly>(&journal, "u");
    object->AddComponent<LateOnly>(&journal, "l");
    object->AddComponent<FixedOnly>(&journal, "f");
    object->AddComponent<UpdateInherited>(&journal, "i");
    object->AddComponent<PublicLate>(&journal, "p");
    object->AddComponent<NoFrameHooks>(&journal, "n");
    Frame();
    EXPECT_EQ(journal.entries,
              (Entries{"u.Start", "l.Start", "f.Start", "i.Start", "p.Start", "n.Start", "f.FixedUpdate",
                       "u.Update", "i.Update", "l.LateUpdate", "p.LateUpdate"}));
    // Six, not five: "n" is in none of the phase lists, yet it counts as enabled.
    EXPECT_EQ(BehaviourRunner::enabledCount(), 6u);
}

// Lower orders run first. Probe has no order set here and overrides both hooks, so it serves as
// the fixed point that "u" and "l" are compared with in their separate lists.
TEST_F(PhaseListsTest, ExecutionOrderHoldsAcrossTypesInEachPhaseList) {
    ExecutionOrder::Set<LateOnly>(-10);
    ExecutionOrder::Set<UpdateOnly>(10);
    Probe* first = GameObject::Create("1")->AddComponent<Probe>(&journal, "probe");
    GameObject::Create("2")->AddComponent<UpdateOnly>(&journal, "u");
    GameObject::Create("3")->AddComponent<LateOnly>(&journal, "l");
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"probe", "u"}));
    // Here "l" was created after the probe, so only its order of -10 can put it in front.
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"l", "probe"}));
    // A new order re-sorts every list.
    ExecutionOrder::Set<UpdateOnly>(-20);
    // The orders are changed after a frame has already run, and both results flip: "u" at -20
    // moves ahead of the probe in Update, and "l" at 20 moves behind it in LateUpdate.
    ExecutionOrder::Set<LateOnly>(20);
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"u", "probe"}));
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"probe", "l"}));
    EXPECT_TRUE(first->HasStarted());
}

TEST_F(PhaseListsTest, ABehaviourDisabledInOnePhaseIsLeftOutOfTheLaterListsAndRejoinsWhenEnabled) {
    Probe* probe = GameObject::Create("1")->AddComponent<Probe>(&journal, "probe");
    LateOnly* late = GameObject::Create("2")->AddComponent<LateOnly>(&journal, "l");
    Frame();
    // The probe's Update runs before the LateUpdate phase of the same frame, so the list for that
    // phase must notice a change made after the frame began.
    probe->actions["Update"] = [&] { late->SetEnabled(false); };
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"probe"}));
    // Enabled again during an Update: already started, it runs in the LateUpdate of that frame.
    probe->actions["Update"] = [&] { late->SetEnabled(true); };
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"probe", "l"}));
    // Re-enabling must not start the behaviour a second time.
    EXPECT_EQ(journal.Labels("Start"), Entries{});
}

// Destroy called in FixedUpdate does not cut the frame short: "u" and "l" still get their Update
// and LateUpdate in that frame, and are gone from both lists in the next one.
TEST_F(PhaseListsTest, ABehaviourDestroyedDuringAPhaseGetsNoLaterFrameHook) {
    Probe* probe = GameObject::Create("1")->AddComponent<Probe>(&journal, "probe");
    GameObject* doomed = GameObject::Create("2");
    doomed->AddComponent<UpdateOnly>(&journal, "u");
    doomed->AddComponent<LateOnly>(&journal, "l");
    Frame();
    probe->actions["FixedUpdate"] = [&] { Object::Destroy(doomed); };
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"probe", "u"}));
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"probe", "l"}));
    journal.Clear();
    // Without this, the next FixedUpdate would call Destroy again with a pointer to an object that
    // is already gone.
    probe->actions.clear();
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"probe"}));
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"probe"}));
    EXPECT_EQ(BehaviourRunner::enabledCount(), 1u);
}

TEST_F(PhaseListsTest, ABehaviourAddedDuringAPhaseStartsBeforeItsFirstFrameHook) {
    Probe* probe = GameObject::Create("1")->AddComponent<Probe>(&journal, "probe");
    Frame();
    probe->actions["Update"] = [&] {
        // The action removes itself so that the second frame doesn't add another object. This
        // works because Record runs a copy of it.
        probe->actions.erase("Update");
        GameObject* added = GameObject::Create("2");
        added->AddComponent<LateOnly>(&journal, "l");
        added->AddComponent<FixedOnly>(&journal, "f");
    };
    journal.Clear();
    Frame();
    // Nothing of the new object appears, not even the LateUpdate of "l", though that phase was
    // still to come when it was added.
    EXPECT_EQ(journal.entries, (Entries{"probe.FixedUpdate", "probe.Update", "probe.LateUpdate"}));
    journal.Clear();
    Frame();
    // Both Starts run at the head of the next frame, before any FixedUpdate, and the newcomers
    // then follow the probe in their phases.
    EXPECT_EQ(journal.entries, (Entries{"l.Start", "f.Start", "probe.FixedUpdate", "f.FixedUpdate",
                                        "probe.Update", "probe.LateUpdate", "l.LateUpdate"}));
}

TEST_F(PhaseListsTest, ABehaviourWhoseStartDisablesItGetsNoFrameHook) {
    UpdateOnly* shy = GameObject::Create("1")->AddComponent<UpdateOnly>(&journal, "u");
    // Start waits for the first frame, so an action installed after AddComponent is still in time.
    shy->actions["Start"] = [&] { shy->SetEnabled(false); };
    Frame();
    EXPECT_EQ(journal.entries, (Entries{"u.Start"}));
    EXPECT_EQ(BehaviourRunner::enabledCount(), 0u);
}

namespace {

// Records through UpdateOnly before throwing, so a test can tell a hook that ran and failed from
// one that was skipped.
class ThrowingUpdate : public UpdateOnly {
  public:
    using UpdateOnly::UpdateOnly;

  protected:
    void Update() override {
        UpdateOnly::Update();
        throw std::runtime_error("update failed");
    }
};

}  // namespace

// The throwing behaviours stand at the beginning, in the middle and at the end of the Update list,
// so resuming after an exception is tried at both edges. LateUpdate must run as well.
TEST_F(PhaseListsTest, HooksThatThrowAnywhereInAListAreLoggedAndTheRestOfTheListRuns) {
    GameObject::Create("1")->AddComponent<ThrowingUpdate>(&journal, "first");
    GameObject::Create("2")->AddComponent<UpdateOnly>(&journal, "u");
    GameObject::Create("3")->AddComponent<ThrowingUpdate>(&journal, "middle");
    GameObject::Create("4")->AddComponent<ThrowingUpdate>(&journal, "last");
    GameObject::Create("5")->AddComponent<LateOnly>(&journal, "l");
    testsupport::LogCapture log({"update failed"});
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"first", "u", "middle", "last"}));
    EXPECT_EQ(journal.Labels("LateUpdate"), (Entries{"l"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "update failed"));
    journal.Clear();
    // A second frame shows that throwing does not remove a behaviour from its list.
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"first", "u", "middle", "last"}));
}

TEST(PhaseHooksTest, TheHooksOfATypeAreThoseItOrABaseBelowBehaviourOverrides) {
    const auto bit = [](Phase phase) { return PhaseHooks::Bit(phase); };
    EXPECT_EQ(PhaseHooks::Of<UpdateOnly>(), bit(Phase::Update));
    EXPECT_EQ(PhaseHooks::Of<UpdateInherited>(), bit(Phase::Update));
    EXPECT_EQ(PhaseHooks::Of<LateOnly>(), bit(Phase::LateUpdate));
    EXPECT_EQ(PhaseHooks::Of<PublicLate>(), bit(Phase::LateUpdate));
    EXPECT_EQ(PhaseHooks::Of<FixedOnly>(), bit(Phase::FixedUpdate));
    // Start has no bit in the mask, so overriding it alone gives zero.
    EXPECT_EQ(PhaseHooks::Of<NoFrameHooks>(), 0);
    EXPECT_EQ(PhaseHooks::Of<Probe>(), PhaseHooks::kAll);
}
