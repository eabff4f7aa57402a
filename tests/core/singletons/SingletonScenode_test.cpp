#include <optional>
#include <string>

#include "core/singletons/SingletonScenode.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/ExecutionOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using looptest::LoopTest;

namespace {

// Registers at its creation step like most managers.
class PlainManager : public SingletonScenode<PlainManager> {};

// Keeps what CheckInstance answered at its creation step.
class CheckedManager : public SingletonScenode<CheckedManager> {
  public:
    std::optional<bool> registered;

  protected:
    void Awake() override { registered = CheckInstance(); }
};

// A creation step that skips the base's: reached only through the lookup, duplicates stay.
class LookupOnlyManager : public SingletonScenode<LookupOnlyManager> {
  protected:
    void Awake() override {}
};

// Reads CheckedManager::Instance from its own Awake, before the manager's creation step.
class EarlyReader : public Behaviour {
  public:
    CheckedManager* seen = nullptr;

  protected:
    void Awake() override { seen = CheckedManager::Instance(); }
};

class SingletonScenodeTest : public LoopTest {};

}  // namespace

TEST_F(SingletonScenodeTest, TheFirstCopyIsTheInstanceAndTheSecondRemovesItsComponentOnly) {
    CheckedManager* first = nullptr;
    CheckedManager* second = nullptr;
    SceneManager::RegisterSceneBuilder("Managers", [&](Scene&) {
        first = GameObject::Create("first")->AddComponent<CheckedManager>();
        second = GameObject::Create("second")->AddComponent<CheckedManager>();
    });
    SceneManager::LoadScene("Managers");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->registered, true);
    EXPECT_EQ(second->registered, false);
    EXPECT_EQ(CheckedManager::Instance(), first);

    GameObject* secondObject = second->gameObject();
    ObjectRef<GameObject> secondObjectRef(secondObject);
    Frame();
    EXPECT_EQ(secondObjectRef.Get(), secondObject) << "the duplicate's object stays";
    EXPECT_EQ(secondObject->GetComponent<CheckedManager>(), nullptr);
    EXPECT_EQ(CheckedManager::Instance(), first);

    // The same with the base's own creation step, on objects made one after the other.
    PlainManager* plain = GameObject::Create("plain")->AddComponent<PlainManager>();
    GameObject* copyObject = GameObject::Create("copy");
    copyObject->AddComponent<PlainManager>();
    Frame();
    EXPECT_EQ(PlainManager::Instance(), plain);
    EXPECT_EQ(copyObject->GetComponent<PlainManager>(), nullptr);
}

TEST_F(SingletonScenodeTest, AComponentFoundByALookupBeforeItsCreationStepStaysTheInstance) {
    ExecutionOrder::Set<EarlyReader>(-1);
    EarlyReader* reader = nullptr;
    CheckedManager* manager = nullptr;
    SceneManager::RegisterSceneBuilder("Managers", [&](Scene&) {
        manager = GameObject::Create("manager")->AddComponent<CheckedManager>();
        reader = GameObject::Create("reader")->AddComponent<EarlyReader>();
    });
    SceneManager::LoadScene("Managers");
    EXPECT_EQ(reader->seen, manager) << "the lookup found the manager before its Awake";
    EXPECT_EQ(manager->registered, true);
    EXPECT_EQ(CheckedManager::Instance(), manager);
}

TEST_F(SingletonScenodeTest, AnInactiveManagerIsNotFoundUntilActivatedThenRegistersItself) {
    GameObject* object = GameObject::Create("manager");
    object->SetActive(false);
    PlainManager* manager = object->AddComponent<PlainManager>();
    const std::size_t objects = scene_->objectCount();
    EXPECT_EQ(PlainManager::Instance(), nullptr);
    EXPECT_EQ(PlainManager::Instance(), nullptr) << "a read after a miss misses again";
    EXPECT_FALSE(PlainManager::IsExistInstance());
    EXPECT_EQ(scene_->objectCount(), objects) << "nothing is created";

    object->SetActive(true);
    EXPECT_TRUE(PlainManager::IsExistInstance()) << "registered at its creation step, without a lookup";
    EXPECT_EQ(PlainManager::Instance(), manager);
}

TEST_F(SingletonScenodeTest, AfterTheInstanceIsDestroyedTheNextReadFindsAnotherOrNone) {
    LookupOnlyManager* a = GameObject::Create("a")->AddComponent<LookupOnlyManager>();
    LookupOnlyManager* b = GameObject::Create("b")->AddComponent<LookupOnlyManager>();
    EXPECT_FALSE(LookupOnlyManager::IsExistInstance()) << "not registered at creation";
    EXPECT_EQ(LookupOnlyManager::Instance(), a);
    EXPECT_TRUE(LookupOnlyManager::IsExistInstance());

    Destroy(a->gameObject());
    EXPECT_EQ(LookupOnlyManager::Instance(), a) << "alive until the end of the frame";
    Frame();
    EXPECT_FALSE(LookupOnlyManager::IsExistInstance());
    EXPECT_EQ(LookupOnlyManager::Instance(), b);
    EXPECT_TRUE(LookupOnlyManager::IsExistInstance());

    Destroy(b->gameObject());
    Frame();
    EXPECT_FALSE(LookupOnlyManager::IsExistInstance());
    EXPECT_EQ(LookupOnlyManager::Instance(), nullptr);

    // A manager of the base kind registers again at its next creation step.
    PlainManager* first = GameObject::Create("first")->AddComponent<PlainManager>();
    Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(PlainManager::IsExistInstance());
    PlainManager* next = GameObject::Create("next")->AddComponent<PlainManager>();
    EXPECT_TRUE(PlainManager::IsExistInstance());
    EXPECT_EQ(PlainManager::Instance(), next);
}

// A miss is remembered only until a manager may have become findable: one added, one whose object
// (or an ancestor) is activated, one moved under an active parent; each is found by the next read.
TEST_F(SingletonScenodeTest, AManagerThatBecomesFindableAfterAMissIsFound) {
    EXPECT_EQ(LookupOnlyManager::Instance(), nullptr);
    LookupOnlyManager* added = GameObject::Create("added")->AddComponent<LookupOnlyManager>();
    EXPECT_EQ(LookupOnlyManager::Instance(), added) << "added after the miss";
    Destroy(added->gameObject());
    Frame();

    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    LookupOnlyManager* activated = child->AddComponent<LookupOnlyManager>();
    EXPECT_EQ(LookupOnlyManager::Instance(), nullptr);
    EXPECT_EQ(LookupOnlyManager::Instance(), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(LookupOnlyManager::Instance(), activated) << "its parent activated after the miss";

    parent->SetActive(false);
    Destroy(activated);
    Frame();
    GameObject* inactive = GameObject::Create("inactive", parent->transform());
    LookupOnlyManager* moved = inactive->AddComponent<LookupOnlyManager>();
    EXPECT_EQ(LookupOnlyManager::Instance(), nullptr);
    inactive->transform()->SetParent(nullptr);
    EXPECT_EQ(LookupOnlyManager::Instance(), moved) << "moved out from under an inactive parent";

    // A manager of the base kind made after a miss registers at its creation step.
    EXPECT_EQ(PlainManager::Instance(), nullptr);
    PlainManager* plain = GameObject::Create("plain")->AddComponent<PlainManager>();
    EXPECT_TRUE(PlainManager::IsExistInstance());
    EXPECT_EQ(PlainManager::Instance(), plain);
}
