/*
 * Keeps the registry of live hosts and moves ownership of game objects between them. Each host
 * holds its objects in an unordered owning array, where `hostIndex_` gives an object's place, and
 * its roots in a separate ordered list that owns nothing. A change of host therefore has two
 * parts: the caller updates the root lists, and ownership passes through TakeFrom and Release, one
 * object at a time.
 */
#include "engine/object/ObjectHost.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {

struct Hosts {
    std::vector<ObjectHost*> all;
    ObjectHost* current = nullptr;
    std::unique_ptr<ObjectHost> fallback;
};

// Never destroyed, like the other engine registries, so that nothing depends on exit order.
Hosts& GetHosts() {
    static Hosts& hosts = *new Hosts;
    return hosts;
}

}  // namespace

ObjectHost::ObjectHost() {
    GetHosts().all.push_back(this);
}

ObjectHost::~ObjectHost() {
    Hosts& hosts = GetHosts();
    std::erase(hosts.all, this);
    if (hosts.current == this) hosts.current = nullptr;
    // Whatever is left goes without callbacks. Hierarchy links stay inside one host, so freeing
    // them all at once leaves nothing dangling outside.
    roots_.Clear();
    // Each object leaves the array before it is freed, so the array holds no half-destroyed object
    // while a destructor runs.
    while (!objects_.empty()) {
        std::unique_ptr<GameObject> last = std::move(objects_.back());
        objects_.pop_back();
    }
}

ObjectHost* ObjectHost::Current() {
    return GetHosts().current;
}

void ObjectHost::SetCurrent(ObjectHost* host) {
    GetHosts().current = host;
}

ObjectHost& ObjectHost::Fallback() {
    Hosts& hosts = GetHosts();
    if (!hosts.fallback) hosts.fallback = std::make_unique<ObjectHost>();
    return *hosts.fallback;
}

void ObjectHost::DestroyFallback() {
    Hosts& hosts = GetHosts();
    if (!hosts.fallback) return;
    // `fallback` is still set during this call, so code that asks for Fallback() meanwhile gets
    // this host, not a new one.
    hosts.fallback->DestroyAllObjects();
    hosts.fallback.reset();
}

const std::vector<ObjectHost*>& ObjectHost::All() {
    return GetHosts().all;
}

void ObjectHost::DestroyAllObjects() {
    // Objects made by OnDestroy code under a dying parent land here again; a few rounds settle it.
    for (int round = 0; round < 8 && !roots_.Empty(); ++round) {
        // A copy, because Items() refers to the live list, which may change while the roots are
        // being destroyed.
        std::vector<GameObject*> roots = roots_.Items();
        for (GameObject* root : roots)
            Destroy(root);
        DestroyQueue::Flush();
    }
    if (!roots_.Empty())
        Debug::LogError("[Object] " + DisplayName() + " still had " + std::to_string(objects_.size()) +
                        " objects after destroying all of them; they are freed without callbacks.");
}

bool ObjectHost::MoveRootHere(GameObject* object) {
    if (!object) return false;
    if (object->IsBeingDestroyed() || object->IsDestroyed()) {
        Debug::LogError("[Object] Moving '" + object->name() + "' to " + DisplayName() +
                        " refused: the object is being destroyed.");
        return false;
    }
    if (object->transform()->parent()) {
        Debug::LogError("[Object] Moving '" + object->name() + "' to " + DisplayName() +
                        " refused: only a root object moves between scenes; call SetParent(nullptr) first.");
        return false;
    }
    if (object->host_ == this) return true;
    // The root must leave its old list while `host_` still names that host; TakeFrom overwrites
    // it.
    object->host_->RemoveRoot(object);
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    for (GameObject* moved : subtree)
        TakeFrom(moved);
    roots_.PushBack(object);
    return true;
}

void ObjectHost::Adopt(std::unique_ptr<GameObject> object, bool root) {
    object->host_ = this;
    object->hostIndex_ = objects_.size();
    if (root) roots_.PushBack(object.get());
    objects_.push_back(std::move(object));
}

void ObjectHost::TakeFrom(GameObject* object) {
    ObjectHost* from = object->host_;
    if (from == this) return;
    std::unique_ptr<GameObject> owned = from->Release(object);
    object->host_ = this;
    object->hostIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
}

// Constant time: the last object fills the gap. Releasing index 1 of 5 moves the object at 4 to 1,
// sets its `hostIndex_` to 1 and shrinks the array to 4.
std::unique_ptr<GameObject> ObjectHost::Release(GameObject* object) {
    const std::size_t index = object->hostIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Skipped for the last object: its slot has just been emptied, so there is nothing to
    // renumber.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->hostIndex_ = index;
    }
    objects_.pop_back();
    object->host_ = nullptr;
    return owned;
}

void ObjectHost::InsertRoot(GameObject* object, int index) {
    // -1 thus appends, as SetParent(nullptr) relies on.
    if (index < 0 || index > rootCount()) index = rootCount();
    roots_.Insert(static_cast<std::size_t>(index), object);
}

void ObjectHost::RemoveRoot(GameObject* object) {
    roots_.Remove(object);
}

int ObjectHost::RootIndex(const GameObject* object) const {
    GameObject* root = const_cast<GameObject*>(object);
    // Contains comes first because a child's slot holds its sibling index, which means nothing
    // among the roots.
    return roots_.Contains(root) ? static_cast<int>(roots_.IndexOf(root)) : -1;
}

// One slot serves both lists, so an object must leave one before it enters the other.
std::size_t& ObjectHost::RootSlot::operator()(GameObject* object) const {
    return Transform::SiblingSlot()(object->transform());
}

}  // namespace engine
