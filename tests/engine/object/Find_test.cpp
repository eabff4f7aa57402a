/*
 * Checks which objects and components the lookups return: by type over the loaded scenes, by tag,
 * and up or down a hierarchy from one object. The tests build small trees of marked objects,
 * switch parts of them off and compare what is found. An object counts as inactive when it or an
 * object above it is switched off, while a disabled behaviour or one merely queued for destruction
 * is still found. The last test holds the single-component check against the result of the full
 * search.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Probe.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace objecttest;

namespace {

struct Marker : Probe {
    using Probe::Probe;
};

class FindTest : public JournalTest {
  protected:
    // The marker takes its object's name as its journal label, so object and label agree.
    Marker* AddMarker(GameObject* object) { return object->AddComponent<Marker>(&journal, object->name()); }
};

}  // namespace

TEST_F(FindTest, FindFirstObjectByTypeSkipsInactiveObjectsAndSearchesEveryLoadedScene) {
    EXPECT_EQ(FindFirstObjectByType<Marker>(), nullptr);

    // Two ways of being inactive are set up: this object is switched off itself, while the next
    // marker's object stays on under a parent that is switched off.
    GameObject* inactive = GameObject::Create("inactive");
    AddMarker(inactive);
    inactive->SetActive(false);
    GameObject* hiddenParent = GameObject::Create("hiddenParent");
    AddMarker(GameObject::Create("underHidden", hiddenParent->transform()));
    hiddenParent->SetActive(false);
    EXPECT_EQ(FindFirstObjectByType<Marker>(), nullptr);

    // The first match comes from the newly loaded scene, since the markers of the scene already
    // there are all inactive at this point.
    SceneManager::RegisterSceneBuilder("Other", [&](Scene&) { AddMarker(GameObject::Create("inOther")); });
    SceneManager::LoadScene("Other");
    ASSERT_NE(FindFirstObjectByType<Marker>(), nullptr);
    EXPECT_EQ(FindFirstObjectByType<Marker>()->name(), "inOther");

    // Scenes in load order, then hierarchy order: the first scene wins once it has one.
    GameObject* holder = GameObject::Create("holder");
    // The holder carries no marker itself, so the search has to go down to its child before it
    // moves on to the next scene.
    AddMarker(GameObject::Create("nested", holder->transform()));
    EXPECT_EQ(FindFirstObjectByType<Marker>()->name(), "nested");
    // A base type finds derived components; a disabled behaviour on an active object is found.
    FindFirstObjectByType<Marker>()->SetEnabled(false);
    EXPECT_EQ(FindFirstObjectByType<Probe>()->name(), "nested");

    std::vector<std::string> all;
    for (Marker* m : FindObjectsByType<Marker>())
        all.push_back(m->name());
    EXPECT_EQ(all, (std::vector<std::string>{"nested", "inOther"}));

    // Destroying the holder takes the nested marker along. The destruction is only queued here, so
    // the frame has to run before the lookup can fall through to the other scene.
    Destroy(holder);
    Frame();
    EXPECT_EQ(FindFirstObjectByType<Marker>()->name(), "inOther");
}

TEST_F(FindTest, TagLookupsFindActiveObjectsOnly) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c", a->transform());
    for (GameObject* o : {a, b, c})
        o->SetTag("Player");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    // The child is listed after its parent, and the switched-off object between them in creation
    // order is left out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
    a->SetActive(false);
    // Only the parent was switched off, yet its tagged child disappears from the lookup with it.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::Create("untagged")->tag(), "Untagged");
}

TEST_F(FindTest, ComponentLookupsInChildrenAndParentsHonourIncludeInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    AddMarker(root);
    AddMarker(leaf);
    // This makes the leaf inactive through its parent while its own switch stays on; the root
    // remains active.
    middle->SetActive(false);

    // The search includes the object it starts from, so the root finds its own marker before
    // looking at children.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->name(), "root");
    // Starting from an inactive object finds nothing by default, even though a marked leaf lies
    // below it.
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(true)->name(), "leaf");
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);

    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), root->GetComponent<Marker>())
        << "inactive objects on the way are skipped";
    // With inactive objects included, the walk starts at the leaf itself and stops at its own
    // marker instead of reaching the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), leaf->GetComponent<Marker>());
    EXPECT_EQ(leaf->GetComponent<Transform>(), leaf->transform());
    // The base type matches both components on the leaf, its transform and its marker.
    EXPECT_EQ(leaf->GetComponents<Component>().size(), 2u);
}

// IsFindable answers what the lookups do for one component.
TEST_F(FindTest, IsFindableAgreesWithTheLookups) {
    GameObject* parent = GameObject::Create("parent");
    Marker* active = AddMarker(GameObject::Create("active"));
    Marker* child = AddMarker(GameObject::Create("child", parent->transform()));
    Marker* removed = AddMarker(GameObject::Create("removed"));
    Marker* doomed = AddMarker(GameObject::Create("doomed"));
    parent->SetActive(false);
    // No frame runs between here and the checks, so both destructions are still queued when the
    // cases are read.
    Destroy(removed);
    Destroy(doomed->gameObject());
    const struct {
        const char* what;
        Marker* marker;
        bool findable;
    } cases[] = {
        {"on an active object", active, true},
        {"under an inactive parent", child, false},
        {"destroyed, until the end of the frame", removed, true},
        {"its object destroyed, until the end of the frame", doomed, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsFindable(*c.marker), c.findable) << c.what;
        const std::vector<Marker*> found = FindObjectsByType<Marker>();
        // The same expectation is applied to the full search, so the single check and the list
        // cannot drift apart unnoticed.
        EXPECT_EQ(std::find(found.begin(), found.end(), c.marker) != found.end(), c.findable) << c.what;
    }
    parent->SetActive(true);
    // The answer follows the parent's state at once; no frame is needed in between.
    EXPECT_TRUE(IsFindable(*child)) << "its parent active again";
}
