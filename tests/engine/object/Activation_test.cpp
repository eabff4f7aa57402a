/*
 * Checks which objects get OnEnable and OnDisable when active flags or parents change, and in what
 * order. A chain of three objects carries probes that write "name.Callback" into a shared journal;
 * a test changes the tree, then compares the journal and the resulting states in the hierarchy. An
 * object counts as active there only if its own flag and those of its ancestors are set. The
 * journal has to be cleared before the change under test, or earlier callbacks would be compared
 * too.
 */
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"

using namespace engine;
using namespace objecttest;

namespace {

// root -> child -> grandchild, each with a probe named after it.
class ActivationTest : public JournalTest {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        root = GameObject::Create("root");
        child = GameObject::Create("child", root->transform());
        grandchild = GameObject::Create("grandchild", child->transform());
        for (GameObject* o : {root, child, grandchild})
            o->AddComponent<Probe>(&journal, o->name());
        // Drops whatever adding the probes wrote, so a test sees the callbacks of its own changes.
        journal.Clear();
    }
    std::vector<bool> ActiveInHierarchy() const {
        return {root->activeInHierarchy(), child->activeInHierarchy(), grandchild->activeInHierarchy()};
    }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

// One change to the tree with the exact journal it must leave, order included. activeInHierarchy
// lists root, child, grandchild.
struct ActivationCase {
    std::string name;
    std::function<void(GameObject* root, GameObject* child, GameObject* grandchild)> act;
    Entries callbacks;
    std::vector<bool> activeInHierarchy;
};

}  // namespace

TEST_F(ActivationTest, SetActiveRunsCallbacksOnExactlyTheObjectsWhoseStateInHierarchyChanges) {
    const std::vector<ActivationCase> cases = {
        {"deactivating the root disables the whole tree, parents first",
         [](GameObject* r, GameObject*, GameObject*) { r->SetActive(false); },
         {"root.OnDisable", "child.OnDisable", "grandchild.OnDisable"},
         {false, false, false}},
        {"a child inactive by itself stays silent when its parent toggles",
         [](GameObject* r, GameObject* c, GameObject*) {
             // Turning child off silences grandchild too. Root's two toggles then reach root
             // alone: the others are already inactive, and child's own flag stays false when root
             // returns.
             c->SetActive(false);
             r->SetActive(false);
             r->SetActive(true);
         },
         {"child.OnDisable", "grandchild.OnDisable", "root.OnDisable", "root.OnEnable"},
         {true, false, false}},
        {"activating a grandchild under an inactive parent changes nothing",
         [](GameObject*, GameObject* c, GameObject* g) {
             // With child off, grandchild's own flag goes to false and back while its state in the
             // hierarchy stays false, so neither call runs a callback.
             c->SetActive(false);
             g->SetActive(false);
             g->SetActive(true);
         },
         {"child.OnDisable", "grandchild.OnDisable"},
         {true, false, false}},
        {"setting the same state again is silent",
         [](GameObject* r, GameObject*, GameObject*) { r->SetActive(true); },
         {},
         {true, true, true}},
        {"reparenting under an inactive object disables, back to the root enables",
         [](GameObject* r, GameObject* c, GameObject*) {
             // This object has no probe and writes nothing. The move under it disables child and
             // grandchild, the move to the scene root enables them, and the last move goes from
             // active to active and is silent.
             GameObject* off = GameObject::Create("off");
             off->SetActive(false);
             c->transform()->SetParent(off->transform());
             c->transform()->SetParent(nullptr);
             c->transform()->SetParent(r->transform());
         },
         {"child.OnDisable", "grandchild.OnDisable", "child.OnEnable", "grandchild.OnEnable"},
         {true, true, true}},
    };
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a fresh tree, so flags and parents changed by one case do not reach the next.
        SetUp();
        c.act(root, child, grandchild);
        EXPECT_EQ(journal.entries, c.callbacks);
        EXPECT_EQ(ActiveInHierarchy(), c.activeInHierarchy);
        TearDown();
    }
}

// The tree is switched off before its first frame. Start is put off, not lost: it runs in the
// first frame after reactivation, parents first.
TEST_F(ActivationTest, AnInactiveTreeNeitherUpdatesNorStartsUntilReactivated) {
    root->SetActive(false);
    Frame();
    EXPECT_EQ(journal.entries, (Entries{"root.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
    journal.Clear();
    root->SetActive(true);
    Frame();
    EXPECT_EQ(journal.Labels("Start"), (Entries{"root", "child", "grandchild"}));
    EXPECT_EQ(journal.Labels("Update"), (Entries{"root", "child", "grandchild"}));
}

TEST_F(ActivationTest, ChangingTheActiveStateFromInsideAnActivationIsRefused) {
    Probe* probe = child->GetComponent<Probe>();
    // Runs in the middle of child's deactivation. Only the two calls that would change child
    // itself are refused, hence the two errors expected below.
    probe->actions["OnDisable"] = [&] {
        child->SetActive(true);       // its own activation
        root->SetActive(true);        // already active: no change, no error
        grandchild->SetActive(true);  // already active self: no change
        child->transform()->SetParent(nullptr);
    };
    testsupport::LogCapture log(
        {"SetActive(true) on 'child' refused", "SetParent of 'child' to the scene root refused"});
    child->SetActive(false);
    // The refused calls leave no trace: the deactivation that was under way is completed, and
    // child keeps its parent.
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->transform()->parent(), root->transform());
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "being activated or deactivated"));
}
