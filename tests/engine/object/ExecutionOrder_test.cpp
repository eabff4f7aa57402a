/*
 * Checks the order in which behaviours get their callbacks when an order value is set per type.
 * The probe types share one journal that records each hook as it runs, and the tests compare the
 * journalled order with the expected one after driving frames, a pause, re-enabling or a scene
 * load. Lower values run first, and equal values fall back to creation order. The journal is
 * cleared between stages so that a comparison sees only the entries of the stage under test.
 */
#include <string>
#include <vector>

#include "engine/object/ExecutionOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace objecttest;

namespace {

// The probe types add nothing of their own: they exist because the order is set per type, so each
// needs a distinct one.
struct Early : Probe {
    using Probe::Probe;
};
struct Plain : Probe {
    using Probe::Probe;
};
struct Late : Probe {
    using Probe::Probe;
};

class ExecutionOrderTest : public JournalTest {};

}  // namespace

TEST_F(ExecutionOrderTest, LowerOrdersRunFirstInEveryPhaseAndEqualOrdersKeepCreationOrder) {
    ExecutionOrder::Set<Early>(-100);
    ExecutionOrder::Set<Late>(50);
    // Creation order is nearly the reverse of the expected order, so a pass cannot come from
    // creation order alone. Plain gets no order and still has to land between -100 and 50.
    GameObject::Create("1")->AddComponent<Late>(&journal, "late");
    GameObject::Create("2")->AddComponent<Plain>(&journal, "plain1");
    GameObject::Create("3")->AddComponent<Early>(&journal, "early");
    GameObject::Create("4")->AddComponent<Plain>(&journal, "plain2");
    Frame();
    const Entries expected{"early", "plain1", "plain2", "late"};
    for (const char* phase : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(journal.Labels(phase), expected);
    }
    journal.Clear();
    PlayerLoop::SetApplicationPause(true);
    EXPECT_EQ(journal.Labels("Pause"), expected);
}

TEST_F(ExecutionOrderTest, AnOrderSetAfterTheBehavioursExistAppliesFromTheNextPhase) {
    GameObject::Create("1")->AddComponent<Plain>(&journal, "plain");
    GameObject::Create("2")->AddComponent<Late>(&journal, "late");
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"plain", "late"}));
    // Late was created second and ran second while no order was set. With -1 it has to move ahead
    // of Plain, which still has none.
    ExecutionOrder::Set<Late>(-1);
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"late", "plain"}));
}

TEST_F(ExecutionOrderTest, AReenabledBehaviourTakesItsPlaceByOrderThenCreationAgain) {
    ExecutionOrder::Set<Early>(-100);
    std::vector<GameObject*> objects;
    for (const char* label : {"plain1", "plain2", "plain3"}) {
        objects.push_back(GameObject::Create(label));
        objects.back()->AddComponent<Plain>(&journal, label);
    }
    Probe* early = GameObject::Create("early")->AddComponent<Early>(&journal, "early");
    Frame();
    objects[0]->SetActive(false);
    objects[2]->SetActive(false);
    early->SetEnabled(false);
    Frame();
    // Re-enabled out of order on purpose: the third object before the first, and the early one
    // last. Appending to the end of a run list would give plain2, plain3, plain1, early.
    objects[2]->SetActive(true);
    objects[0]->SetActive(true);
    early->SetEnabled(true);
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("Update"), (Entries{"early", "plain1", "plain2", "plain3"}));
}

TEST_F(ExecutionOrderTest, TheAwakesOfASceneBuildRunInExecutionOrderAfterTheWholeBuild) {
    ExecutionOrder::Set<Early>(-100);
    int objectsWhenFirstAwakeRan = -1;
    SceneManager::RegisterSceneBuilder("Built", [&](Scene& scene) {
        GameObject::Create("1")->AddComponent<Plain>(&journal, "plain");
        Early* early = GameObject::Create("2")->AddComponent<Early>(&journal, "early");
        // The count starts at -1, so a hook that never ran can be told from one that ran in an
        // empty scene.
        early->actions["Awake"] = [&] { objectsWhenFirstAwakeRan = static_cast<int>(scene.objectCount()); };
        GameObject::Create("3");
        EXPECT_TRUE(journal.entries.empty()) << "no Awake during the build";
    });
    SceneManager::LoadScene("Built");
    // Awake and OnEnable stay paired per behaviour: the early one gets both before the plain one
    // gets its Awake.
    EXPECT_EQ(journal.entries, (Entries{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable"}));
    // Three includes the object created after the early behaviour was added, which proves the hook
    // waited for the end of the builder.
    EXPECT_EQ(objectsWhenFirstAwakeRan, 3);
}
