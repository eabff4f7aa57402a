/*
 * Exercises the life of scenes: building them by name, choosing the active one, moving objects
 * between them, unloading and tearing down. Loading runs the registered builder at once, while
 * unloading only marks the scene and leaves the destruction to the end of the frame, so the unload
 * tests step a Frame before they check the outcome. The fixture's scene is loaded beforehand,
 * which is why one further scene makes the count 2 and sits at index 1. Refusals are read from
 * captured log entries, and object references show whether an object is still alive.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Probe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using looptest::LoopTest;
using objecttest::Journal;
using objecttest::Probe;
using Names = std::vector<std::string>;

namespace {

// Gives the names in root order. Children are left out, so "Glow" does not appear although
// objectCount includes it.
Names RootNames(const Scene* scene) {
    Names names;
    for (GameObject* o : scene->roots())
        names.push_back(o->name());
    return names;
}

// The fixture's scene "Test" is loaded and active.
class SceneManagerTest : public LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        SceneManager::RegisterSceneBuilder("Title", [this](Scene& scene) {
            loadedDuringBuild = scene.isLoaded();
            // "Glow" hangs under "Logo" and "Menu" carries the probe, so the scene has two roots
            // and three objects, and the journal shows when "Menu" wakes and is destroyed.
            GameObject* logo = GameObject::Create("Logo");
            GameObject::Create("Glow", logo->transform());
            GameObject::Create("Menu")->AddComponent<Probe>(&journal, "menu");
        });
        SceneManager::RegisterSceneBuilder("GameMain", [](Scene&) { GameObject::Create("SceneLoader"); });
    }
    Journal journal;
    // Starts as true, so a false seen after a load must have been written by the builder.
    bool loadedDuringBuild = true;
};

}  // namespace

TEST_F(SceneManagerTest, ASceneIsBuiltByItsBuilderAndKeepsTheObjectsMadeDuringTheBuild) {
    Scene* title = SceneManager::LoadScene("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name(), "Title");
    EXPECT_FALSE(loadedDuringBuild);
    EXPECT_TRUE(title->isLoaded());
    EXPECT_EQ(RootNames(title), (Names{"Logo", "Menu"}));
    EXPECT_EQ(title->objectCount(), 3u);
    // "Glow" was created under a parent and must belong to the scene being built as well.
    EXPECT_EQ(title->roots().front()->transform()->GetChild(0)->gameObject()->scene(), title);
    EXPECT_EQ(journal.entries, (Names{"menu.Awake", "menu.OnEnable"}));

    EXPECT_EQ(SceneManager::GetActiveScene(), scene_) << "the first loaded scene stays active";
    // Objects went into "Title" only while its builder ran; afterwards the active scene receives
    // them again.
    EXPECT_EQ(GameObject::Create("later")->scene(), scene_) << "new objects go into the active scene";
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), title);
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), title);
    EXPECT_EQ(SceneManager::GetSceneByHandle(title->handle()), title);

    // Loading alone did not change where new objects go; this explicit switch does.
    ASSERT_TRUE(SceneManager::SetActiveScene(title));
    EXPECT_EQ(GameObject::Create("after switch")->scene(), title);
}

TEST_F(SceneManagerTest, UnloadIsCarriedOutAtTheEndOfTheFrameThenTheCallbacksRun) {
    Scene* title = SceneManager::LoadScene("Title");
    // Copied now because the scene is gone after the frame and can no longer be asked for its
    // handle.
    const int handle = title->handle();
    ObjectRef<GameObject> logo(title->roots().front());
    // The callbacks add 1 and 10, so a total of 11 proves that each ran exactly once; a repeated
    // first callback would give 12.
    int unloaded = 0;
    ASSERT_TRUE(SceneManager::UnloadScene(title, [&] { ++unloaded; }));
    {
        testsupport::LogCapture log({"UnloadScene('Title') refused"});
        EXPECT_FALSE(SceneManager::UnloadScene("Title")) << "an unloading scene is not found by name";
        EXPECT_TRUE(log.Contains(LogType::Error, "no scene of that name"));
    }
    // The pointer still reaches the scene, so the request that failed by name is accepted here and
    // joins the pending unload.
    EXPECT_TRUE(SceneManager::UnloadScene(title, [&] { unloaded += 10; }))
        << "a second request adds its callback";

    EXPECT_TRUE(title->isUnloading());
    // Until the frame ends the scene is still counted and its objects live, although the lookup by
    // name has already dropped it.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);
    EXPECT_NE(logo.Get(), nullptr);
    EXPECT_EQ(unloaded, 0);

    // Drops the entries written by the build, leaving only those of the unload.
    journal.Clear();
    Frame();
    EXPECT_EQ(unloaded, 11);
    EXPECT_EQ(journal.Labels("OnDestroy"), (Names{"menu"}));
    EXPECT_EQ(logo.Get(), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByHandle(handle), nullptr);
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsActivityToTheRootSceneAtOnce) {
    SceneManager::SetRootScene("GameMain");
    Scene* root = SceneManager::LoadScene("GameMain");
    ASSERT_TRUE(root->isRoot());
    Scene* title = SceneManager::LoadScene("Title");
    // "Title" has to be active, or its unload would have no activity to hand over.
    SceneManager::SetActiveScene(title);
    SceneManager::UnloadScene(title);
    EXPECT_EQ(SceneManager::GetActiveScene(), root);
    // Created between the request and the end of the frame. If the hand-over waited until then,
    // this object would land in "Title" and be destroyed with it.
    GameObject* made = GameObject::Create("made after the request");
    Frame();
    EXPECT_EQ(made->scene(), root);
    EXPECT_EQ(SceneManager::GetActiveScene(), root);
}

TEST_F(SceneManagerTest, TheRootSceneUnknownScenesAndUnloadedScenesAreRefusedWithAnError) {
    SceneManager::SetRootScene("GameMain");
    Scene* root = SceneManager::LoadScene("GameMain");
    testsupport::LogCapture log({"LoadScene('Nowhere') refused", "SetActiveScene refused",
                                 "UnloadScene('GameMain') refused", "UnloadScene('Nowhere') refused"});
    EXPECT_FALSE(SceneManager::UnloadScene(root));
    EXPECT_FALSE(SceneManager::UnloadScene("GameMain"));
    // One error for the refusal by pointer and one for the refusal by name. The three refused
    // calls that follow bring the total to 5.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "root scene"));
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "RegisterSceneBuilder"));
    EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    EXPECT_EQ(log.OfType(LogType::Error).size(), 5u);
    // A refused unload that had been queued all the same would take the root scene away in this
    // frame.
    Frame();
    EXPECT_EQ(SceneManager::GetSceneByName("GameMain"), root);
    EXPECT_EQ(RootNames(root), (Names{"SceneLoader"}));
}

TEST_F(SceneManagerTest, ASceneUnloadedAndLoadedAgainInOneFrameEndsAsTheNewCopy) {
    Scene* first = SceneManager::LoadScene("Title");
    SceneManager::UnloadScene("Title");
    Scene* second = SceneManager::LoadScene("Title");
    // The first copy still exists until the frame ends, so the two addresses are sure to differ.
    EXPECT_NE(first, second);
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), second);
    // "Test", the copy being unloaded and the new copy. The frame removes the middle one, and the
    // new copy moves down to index 1.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), second);
    EXPECT_EQ(RootNames(second), (Names{"Logo", "Menu"}));
}

TEST_F(SceneManagerTest, ObjectsMovedOutOfAnUnloadedSceneSurviveIt) {
    Scene* title = SceneManager::LoadScene("Title");
    GameObject* logo = title->roots().front();
    GameObject* menu = title->roots().back();
    GameObject* keeper = GameObject::Create("keeper");  // in "Test"
    // The two roots leave "Title" by different routes: "Logo" by an explicit move, "Menu" by
    // getting a parent in another scene.
    SceneManager::MoveGameObjectToScene(logo, scene_);
    menu->transform()->SetParent(keeper->transform());
    EXPECT_EQ(logo->scene(), scene_);
    EXPECT_EQ(logo->transform()->GetChild(0)->gameObject()->scene(), scene_) << "children move along";
    EXPECT_EQ(menu->scene(), scene_) << "a child joins its parent's scene";
    // Zero also covers "Glow", which went along with its parent.
    EXPECT_EQ(title->objectCount(), 0u);
    ObjectRef<GameObject> logoRef(logo);
    ObjectRef<GameObject> menuRef(menu);
    SceneManager::UnloadScene(title);
    Frame();
    EXPECT_EQ(logoRef.Get(), logo);
    EXPECT_EQ(menuRef.Get(), menu);
    // "Menu" is missing because it is now a child of "keeper". "Logo" comes last because it joined
    // the scene after "keeper" was created.
    EXPECT_EQ(RootNames(scene_), (Names{"keeper", "Logo"}));

    testsupport::LogCapture log({"Moving 'Menu' to scene 'Test' refused"});
    // "Menu" is no longer a root, and moving it alone would part it from its parent's scene.
    SceneManager::MoveGameObjectToScene(menu, scene_);
    EXPECT_TRUE(log.Contains(LogType::Error, "only a root object"));
}

TEST_F(SceneManagerTest, ABuilderThatThrowsIsLoggedAndTheSceneKeepsWhatWasBuilt) {
    SceneManager::RegisterSceneBuilder("Broken", [](Scene&) {
        GameObject::Create("before");
        throw std::runtime_error("missing template");
    });
    testsupport::LogCapture log({"The builder of scene 'Broken' threw", "missing template"});
    Scene* broken = SceneManager::LoadScene("Broken");
    // A throwing builder does not make the load fail: the caller gets the scene with the objects
    // made before the throw. The log receives two entries, an error naming the scene and the
    // exception itself.
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Broken'"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "missing template"));
    EXPECT_EQ(RootNames(broken), (Names{"before"}));
    // New objects go to the active scene again, so the redirection used during a build ends even
    // when the builder throws.
    EXPECT_EQ(GameObject::Create("next")->scene(), scene_);
}

TEST_F(SceneManagerTest, AnUnloadRequestedByOnDestroyDuringThatScenesUnloadJoinsIt) {
    Scene* title = SceneManager::LoadScene("Title");
    Probe* menu = title->roots().back()->GetComponent<Probe>();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> calls;
    // Runs inside Frame, while the scene is already being destroyed. The request must still be
    // accepted and its callback must follow the earlier one.
    menu->actions["OnDestroy"] = [&] {
        EXPECT_TRUE(SceneManager::UnloadScene(title, [&] { calls.push_back("again"); }));
    };
    ASSERT_TRUE(SceneManager::UnloadScene(title, [&] { calls.push_back("first"); }));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "again"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Frame();  // nothing of the freed scene is left pending
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SceneManagerTest, AnUnloadRequestedWhileEveryOtherSceneIsDestroyedLeavesNothingPending) {
    Scene* title = SceneManager::LoadScene("Title");
    Probe* menu = title->roots().back()->GetComponent<Probe>();
    // Keeps the old pointer for the action, since scene_ is assigned anew below.
    Scene* test = scene_;
    bool unloaded = false;
    // The destruction of "Menu" asks for another scene's unload in the middle of the teardown.
    menu->actions["OnDestroy"] = [&] { SceneManager::UnloadScene(test, [&] { unloaded = true; }); };
    SceneManager::DestroyAllScenes();
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    // scene_ would otherwise keep pointing at a destroyed scene.
    scene_ = SceneManager::LoadScene("Test");
    // A request left over from the teardown would show here, as a missing scene or as the flag
    // being set.
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0), scene_);
    EXPECT_FALSE(unloaded) << "a request dropped with the teardown does not run later";
}
