/*
 * Checks how objects and components are destroyed: when it happens, in what order callbacks run,
 * and what handles and cancellation tokens say meanwhile. Destroy queues its target, and the end
 * of the frame carries it out: tokens are cancelled and the waits on them end, then come OnDisable
 * and OnDestroy, then the memory goes. Probes write these steps into a journal, and their actions
 * let a test step in during a callback. Most tests therefore call Destroy, run a Frame and compare
 * the journal, clearing it first where earlier callbacks would get in the way.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Probe.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using namespace objecttest;

namespace {

class DestroyTest : public JournalTest {};

}  // namespace

// Destroy is called from Update, so LateUpdate of the same frame still finds the object through
// its handle, marked as pending. OnDisable and OnDestroy follow after LateUpdate, and then both
// handles read none.
TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameThenHandlesReadNone) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    ObjectRef<GameObject> objectRef(probe->gameObject());
    ObjectRef<Probe> probeRef(probe);
    // Takes Awake, OnEnable and Start out of the way, so the frame under test holds the per-frame
    // callbacks and the destruction.
    Frame();
    probe->actions["Update"] = [&] { Destroy(probe->gameObject()); };
    probe->actions["LateUpdate"] = [&] {
        EXPECT_EQ(objectRef.Get(), probe->gameObject()) << "still there until the end of the frame";
        EXPECT_TRUE(probe->gameObject()->IsDestroyPending());
    };
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.entries,
              (Entries{"p.FixedUpdate", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(probeRef, nullptr);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(scene_->objectCount(), 0u);
}

TEST_F(DestroyTest, HandlesAlreadyReadNoneInsideOnDestroyWhileTheObjectIsStillThere) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    ObjectRef<Probe> ref(probe);
    // Shows that the action ran; otherwise its expectations would be skipped and the test would
    // pass without checking anything.
    bool checked = false;
    probe->actions["OnDestroy"] = [&] {
        EXPECT_EQ(ref.Get(), nullptr);
        // The raw pointer is still good here although the handle reads none: handles are cut off
        // before OnDestroy, and the memory is released after it.
        EXPECT_EQ(probe->label(), "p");
        EXPECT_TRUE(probe->gameObject()->IsBeingDestroyed());
        checked = true;
    };
    Destroy(probe->gameObject());
    Frame();
    EXPECT_TRUE(checked);
}

TEST_F(DestroyTest, RenewHandleInvalidatesOldHandlesOnlyAndTheObjectCanStillBeDestroyed) {
    GameObject* object = GameObject::Create("pooled");
    ObjectRef<GameObject> before(object);
    // The object stays where it is and gets a new handle, so references taken before read none and
    // those taken afterwards find it.
    object->RenewHandle();
    ObjectRef<GameObject> after(object);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_EQ(after.Get(), object);
    EXPECT_NE(before, after);

    // The handle changes between the request and the end of the frame. The destruction must still
    // find the object, and it must invalidate the newest handle as well.
    Destroy(object);
    object->RenewHandle();  // a pool returning an object already queued for destruction
    ObjectRef<GameObject> renewedAgain(object);
    Frame();
    EXPECT_EQ(after.Get(), nullptr);
    EXPECT_EQ(renewedAgain.Get(), nullptr);
    EXPECT_EQ(scene_->objectCount(), 0u);
}

TEST_F(DestroyTest, AHandleOfADestroyedObjectReadsNoneWhenItsSlotServesANewObject) {
    GameObject* doomed = GameObject::Create("doomed");
    const ObjectRef<Object> stale(doomed);
    Destroy(doomed);
    Frame();
    // Objects and components take slots; make objects until one takes the freed slot again.
    GameObject* reuser = nullptr;
    // Each new object takes two slots, one for itself and one for its transform, so either may be
    // the one that gets the freed index.
    for (int i = 0; i < 16 && !reuser; ++i) {
        GameObject* candidate = GameObject::Create("new");
        if (candidate->handle().index == stale.id().index) reuser = candidate;
        if (candidate->transform()->handle().index == stale.id().index) reuser = candidate;
    }
    // Without a reused slot the last check would only repeat that a destroyed object reads none.
    ASSERT_NE(reuser, nullptr) << "the freed slot was never reused";
    // The index now belongs to a living object, so the other part of the handle has to tell the
    // old owner from the new one.
    EXPECT_EQ(stale.Get(), nullptr);
}

// Resolve reads the handle table where it stands after the table has grown: a live object's
// handle still gives it, a destroyed one's gives none; the null handle and an index past the table
// give none.
TEST_F(DestroyTest, ResolveFollowsTheTableAsItGrowsAndGivesNoneForADestroyedObject) {
    GameObject* kept = GameObject::Create("kept");
    GameObject* doomed = GameObject::Create("doomed");
    const HandleId keptId = kept->handle();
    const HandleId doomedId = doomed->handle();
    EXPECT_EQ(Object::Resolve(doomedId), doomed);
    Destroy(doomed);
    Frame();
    EXPECT_EQ(Object::Resolve(doomedId), nullptr);
    // Each object takes two slots (its own and its transform's): far more than were free.
    std::vector<GameObject*> many;
    for (int i = 0; i < 4096; ++i)
        many.push_back(GameObject::Create("many"));
    const HandleId lastId = many.back()->transform()->handle();
    EXPECT_EQ(Object::Resolve(lastId), many.back()->transform());
    // This handle was taken before the 4096 creations, so it shows that growth keeps the old
    // entries valid; the destroyed object's handle has to stay dead through the same growth.
    EXPECT_EQ(Object::Resolve(keptId), kept);
    EXPECT_EQ(Object::Resolve(doomedId), nullptr);
    EXPECT_EQ(Object::Resolve(HandleId{}), nullptr);
    EXPECT_EQ(Object::Resolve(HandleId{lastId.index + 1000000u, 1}), nullptr);
    Destroy(kept);
    Frame();
    EXPECT_EQ(Object::Resolve(keptId), nullptr);
}

// The destructions run in the order they were asked for, and within a tree parents first:
// grandchild goes by itself, then root, child and sibling. Grandchild, reached a second time
// through root, is not destroyed again.
TEST_F(DestroyTest, ChildrenGoWithTheirParentParentsFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    GameObject* sibling = GameObject::Create("sibling", root->transform());
    for (GameObject* o : {root, child, grandchild, sibling})
        o->AddComponent<Probe>(&journal, o->name());
    std::vector<ObjectRef<GameObject>> refs{root, child, grandchild, sibling};
    std::vector<CancellationToken> tokens;
    for (GameObject* o : {root, child, grandchild, sibling})
        tokens.push_back(o->GetCancellationTokenOnDestroy());
    Probe* childProbe = child->GetComponent<Probe>();
    std::vector<std::string> tokenStates;
    // Records the tokens in the middle of the tree's destruction. Sibling's is the telling one:
    // sibling comes after child, yet its token must be cancelled already. Exactly four entries
    // also show that this callback ran once.
    childProbe->actions["OnDisable"] = [&] {
        for (const CancellationToken& token : tokens)
            tokenStates.push_back(token.IsCancellationRequested() ? "cancelled" : "live");
    };
    Destroy(grandchild);  // queued on its own as well: destroyed once
    Destroy(root);
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Labels("OnDestroy"), (Entries{"grandchild", "root", "child", "sibling"}));
    EXPECT_EQ(tokenStates, (Entries{"cancelled", "cancelled", "cancelled", "cancelled"}))
        << "every token of the destroyed tree is cancelled before the first OnDisable of the tree";
    for (const auto& ref : refs)
        EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(scene_->objectCount(), 0u);
}

// Destroy is called before the first frame, and the component still gets its Start and a full
// round of updates. The one component left on the object is its transform.
TEST_F(DestroyTest, DestroyingAComponentAloneKeepsItsObject) {
    GameObject* object = GameObject::Create("o");
    Probe* probe = object->AddComponent<Probe>(&journal, "p");
    ObjectRef<Probe> ref(probe);
    Destroy(probe);
    Frame();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(object->componentCount(), 1);
    EXPECT_EQ(journal.entries, (Entries{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                        "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}))
        << "a component queued for destruction takes part in the rest of the frame";
}

// The request is refused with an error when it is made or carried out, and the frame that follows
// leaves both the object and its transform in place.
TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
    GameObject* object = GameObject::Create("o");
    testsupport::LogCapture log({"Destroying the Transform of 'o' is not allowed"});
    Destroy(object->transform());
    Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "destroy its GameObject instead"));
    EXPECT_EQ(object->transform()->gameObject(), object);
    EXPECT_EQ(scene_->objectCount(), 1u);
}

namespace {

// Waits from one Update to the next until the probe's token is cancelled, which makes the co_await
// throw. There is no other way out of the loop, so the journal line proves that the cancellation
// arrived. The catch block reads the probe, so it has to run before the probe is freed.
Task<void> WaitUntilDestroyed(Probe* probe, Journal* journal) {
    try {
        while (true)
            co_await Yield(PlayerLoopTiming::Update, probe->GetCancellationTokenOnDestroy());
    } catch (const OperationCanceledException&) {
        // The probe must still be alive here (ASan checks the read).
        journal->Add("task.canceled:" + probe->label());
    }
}

}  // namespace

// The wait takes the token from the component while the test holds the one of the object.
// Destroying the object has to cancel both, and the waiting coroutine must be resumed between
// LateUpdate and OnDisable, not in the next frame's Update.
TEST_F(DestroyTest, DestroyingTheObjectCancelsItsTokenBeforeOnDisableAndOnDestroy) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    CancellationToken token = probe->gameObject()->GetCancellationTokenOnDestroy();
    WaitUntilDestroyed(probe, &journal).Forget();
    Frame();
    EXPECT_FALSE(token.IsCancellationRequested());
    journal.Clear();
    Destroy(probe->gameObject());
    Frame();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(journal.entries, (Entries{"p.FixedUpdate", "p.Update", "p.LateUpdate", "task.canceled:p",
                                        "p.OnDisable", "p.OnDestroy"}));
    // The cancelled wait must also be gone from the scheduler, where it would otherwise be resumed
    // for a probe that no longer exists.
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

// Two components of one object each have a coroutine waiting on their own token. Destroying the
// first must end just its own wait: the second one's token and the object's stay live, and one
// wait is left pending. Later the object goes, and that cancels the token of the remaining
// component.
TEST_F(DestroyTest, AComponentDestroyedAloneCancelsItsOwnTokenOnlyBeforeItIsFreed) {
    GameObject* object = GameObject::Create("o");
    Probe* doomed = object->AddComponent<Probe>(&journal, "a");
    Probe* kept = object->AddComponent<Probe>(&journal, "b");
    CancellationToken doomedToken = doomed->GetCancellationTokenOnDestroy();
    CancellationToken keptToken = kept->GetCancellationTokenOnDestroy();
    EXPECT_NE(doomedToken, object->GetCancellationTokenOnDestroy()) << "each component has its own token";
    WaitUntilDestroyed(doomed, &journal).Forget();
    WaitUntilDestroyed(kept, &journal).Forget();
    Frame();
    journal.Clear();
    Destroy(doomed);
    Frame();
    EXPECT_TRUE(doomedToken.IsCancellationRequested());
    EXPECT_FALSE(keptToken.IsCancellationRequested());
    EXPECT_FALSE(object->GetCancellationTokenOnDestroy().IsCancellationRequested());
    EXPECT_EQ(journal.entries,
              (Entries{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                       "b.LateUpdate", "task.canceled:a", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Scheduler::Main().PendingCount(PlayerLoopTiming::Update), 1u) << "b's coroutine still waits";
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.entries, (Entries{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));

    // The survivor's token still follows the object.
    Destroy(object);
    // Cleared after the request, which itself runs no callback, so the journal holds the whole
    // last frame.
    journal.Clear();
    Frame();
    EXPECT_TRUE(keptToken.IsCancellationRequested());
    EXPECT_EQ(journal.entries, (Entries{"b.FixedUpdate", "b.Update", "b.LateUpdate", "task.canceled:b",
                                        "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

// The second object is queued while the queue is already being worked off. One Frame has to be
// enough for both, so the queue must go on until no request is left.
TEST_F(DestroyTest, DestructionsRequestedByOnDestroyHappenInTheSameFrame) {
    Probe* first = GameObject::Create("first")->AddComponent<Probe>(&journal, "a");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Probe>(&journal, "b");
    ObjectRef<GameObject> secondRef(second);
    // Captures the pointer by value; second is still alive when this runs, since its destruction
    // begins with this very call.
    first->actions["OnDestroy"] = [second] { Destroy(second); };
    Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(secondRef.Get(), nullptr);
    EXPECT_EQ(journal.Labels("OnDestroy"), (Entries{"a", "b"}));
}

// Four edits are tried from OnDestroy, and each one logs an error. They cover both directions:
// moving a child out of the dying tree, and bringing a component, an existing object or a new
// object into it.
TEST_F(DestroyTest, EditsOfAnObjectBeingDestroyedAreRefusedWithAnError) {
    GameObject* other = GameObject::Create("other");
    Probe* probe = GameObject::Create("dying")->AddComponent<Probe>(&journal, "p");
    GameObject* child = GameObject::Create("child", probe->transform());
    bool attempted = false;
    Probe* added = nullptr;
    GameObject* createdUnder = nullptr;
    testsupport::LogCapture log({"AddComponent on 'dying' refused", "cannot be created under 'dying'",
                                 "SetParent of 'child' to 'other' refused",
                                 "SetParent of 'other' to 'dying' refused"});
    probe->actions["OnDestroy"] = [&] {
        attempted = true;
        added = probe->gameObject()->AddComponent<Probe>(&journal, "late");
        child->transform()->SetParent(other->transform());
        other->transform()->SetParent(probe->transform());
        // Unlike AddComponent, which gives null here, a refused parent does not stop the creation:
        // the caller gets an object, placed at the scene root.
        createdUnder = GameObject::Create("orphan", probe->transform());
    };
    Destroy(probe->gameObject());
    Frame();
    EXPECT_TRUE(attempted);
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(other->transform()->parent(), nullptr);
    ASSERT_NE(createdUnder, nullptr);
    EXPECT_EQ(createdUnder->transform()->parent(), nullptr) << "created at the root instead";
    EXPECT_EQ(log.OfType(LogType::Error).size(), 4u);
    EXPECT_TRUE(log.Contains(LogType::Error, "being destroyed"));
    // Child's move was refused, so it went down with its parent. Other never got in, and the
    // orphan was made outside.
    EXPECT_EQ(scene_->objectCount(), 2u) << "other and orphan stay";
}

// By the time OnDestroy runs, the tokens of the destroyed tree have already been cancelled. A wait
// begun there on such a token must not be left for a later frame, because its coroutine would then
// read a freed component.
TEST_F(DestroyTest, AWaitStartedInOnDestroyOnTheComponentsTokenEndsBeforeTheComponentIsFreed) {
    struct Case {
        const char* name;
        bool componentAlone;
    };
    for (Case c : {Case{"destroyed with its object", false}, Case{"destroyed alone", true}}) {
        SCOPED_TRACE(c.name);
        Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
        GameObject* object = probe->gameObject();
        std::string endedWith;
        // Kept outside the action so that the test can still ask, after the frame, whether the
        // coroutine has finished.
        Task<void> task;
        probe->actions["OnDestroy"] = [&] {
            // The token is first asked for here and is already cancelled; the wait must still end
            // while `probe` is alive.
            auto body = [](Probe* owner, std::string* out) -> Task<void> {
                try {
                    co_await Yield(PlayerLoopTiming::Update, owner->GetCancellationTokenOnDestroy());
                } catch (const OperationCanceledException&) {
                    *out = owner->label() + " canceled";
                }
            };
            // The coroutine gets the probe and the output as parameters, which are copied into its
            // frame. Captures would belong to body, which is gone once this action returns, while
            // the coroutine may still be suspended.
            task = body(probe, &endedWith);
        };
        // The cast gives both branches the common type Object*.
        Destroy(c.componentAlone ? static_cast<Object*>(probe) : object);
        Frame();
        EXPECT_EQ(endedWith, "p canceled");
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(scene_->objectCount(), c.componentAlone ? 1u : 0u);
        if (c.componentAlone) {
            EXPECT_EQ(object->componentCount(), 1);
            // A component destroyed alone leaves its object behind. It is removed here, so the
            // scene is empty again at the end of the round.
            Destroy(object);
            Frame();
        }
    }
}

// One callback on the token throws while the object is being destroyed. The exception must go to
// the log and not out of the frame: the second callback, the rest of the destruction and the
// following frames all have to run as usual.
TEST_F(DestroyTest, AThrowingCancellationCallbackIsLoggedAndTheOthersAndLaterFramesStillRun) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    Probe* survivor = GameObject::Create("s")->AddComponent<Probe>(&journal, "s");
    CancellationToken token = probe->gameObject()->GetCancellationTokenOnDestroy();
    std::vector<std::string> calls;
    CancellationRegistration first(token, [&] {
        calls.push_back("first");
        throw std::runtime_error("cancel callback failed");
    });
    // Registered after the throwing one and called after it, so its entry shows that the exception
    // did not cut the round of callbacks short.
    CancellationRegistration second(token, [&] { calls.push_back("second"); });
    WaitUntilDestroyed(probe, &journal).Forget();
    Frame();
    testsupport::LogCapture log({"cancel callback failed"});
    Destroy(probe->gameObject());
    journal.Clear();
    Frame();
    EXPECT_EQ(calls, (Entries{"first", "second"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "cancel callback failed"));
    EXPECT_EQ(journal.Labels("OnDestroy"), (Entries{"p"}));
    EXPECT_EQ(journal.entries.back(), "p.OnDestroy");
    // Both flags must be back to false in spite of the exception. If one stayed set, the loop or
    // the queue would still count as busy when the next frame begins.
    EXPECT_FALSE(PlayerLoop::isRunningFrame());
    EXPECT_FALSE(DestroyQueue::IsFlushing());
    journal.Clear();
    Frame();
    // The survivor has a complete round of updates, and nothing of the destroyed probe turns up
    // any more.
    EXPECT_EQ(journal.entries, (Entries{"s.FixedUpdate", "s.Update", "s.LateUpdate"})) << "later frames run";
    EXPECT_EQ(ObjectRef<Probe>(survivor).Get(), survivor);
}

namespace {

// Not bound (its first parameter is no engine object): only its wait ends it.
Task<void> ReadTheProbeAfterItsWait(Journal* journal, Probe* probe) {
    // The wait is given no token, so destroying the probe would not cancel it, and 1000 frames are
    // far more than the test runs. The catch block reads the probe through a raw pointer.
    try {
        co_await DelayFrame(1000, PlayerLoopTiming::Update);
    } catch (const OperationCanceledException&) {
        journal->Add("waiter canceled, read " + probe->label());
    }
}

}  // namespace

// Shutdown has to cancel pending waits first and destroy the objects second. In the opposite order
// the coroutine would read the label of a freed probe; the journal shows the order, with the
// waiter's line ahead of OnDisable.
TEST_F(DestroyTest, ShutdownEndsTheWaitsBeforeTheObjectsTheyReadAreFreed) {
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>(&journal, "p");
    ReadTheProbeAfterItsWait(&journal, probe).Forget();
    Frame();
    journal.Clear();
    // No Frame follows: the cancelled coroutine must have run to its end by the time Shutdown
    // returns, and no wait may be left in the scheduler.
    PlayerLoop::Shutdown();
    EXPECT_EQ(journal.entries, (Entries{"waiter canceled, read p", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}
