#pragma once
// The owner of a set of game objects: every object of the set (roots and their descendants) is
// held here by unique_ptr, with the roots in order. Scenes are object hosts; when no scene is
// loaded, objects go to a fallback host so that they are never unowned. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/SiblingList.h"

namespace engine {

class GameObject;
class Scene;

class ObjectHost {
  public:
    ObjectHost();
    // Frees the objects still held, without callbacks (DestroyAllObjects first for an orderly end).
    virtual ~ObjectHost();
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    // The scene behind this host, or nullptr for the fallback host.
    virtual Scene* AsScene() { return nullptr; }
    // For messages.
    virtual std::string DisplayName() const { return "(no scene)"; }

    int rootCount() const { return static_cast<int>(roots_.Size()); }
    const std::vector<GameObject*>& roots() const { return roots_.Items(); }
    std::size_t objectCount() const { return objects_.size(); }

    // Destroys every object now, with the usual destruction steps and callbacks.
    void DestroyAllObjects();
    // Moves a root object, with its children, to the end of this host's roots. Refused (false,
    // with an error) for an object that has a parent or is being destroyed.
    bool MoveRootHere(GameObject* object);

    // The host new root objects go to (the active scene).
    static ObjectHost* Current();
    static void SetCurrent(ObjectHost* host);
    // The host used while no scene is current; created on first use.
    static ObjectHost& Fallback();
    // Destroys the fallback host and its objects (with callbacks).
    static void DestroyFallback();
    // Every live host, in creation order.
    static const std::vector<ObjectHost*>& All();

  private:
    friend class GameObject;
    friend class Transform;

    // Takes ownership of a new object, appended to the roots when it has no parent.
    void Adopt(std::unique_ptr<GameObject> object, bool root);
    // Moves `object` (not its children) from its host into this one.
    void TakeFrom(GameObject* object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void InsertRoot(GameObject* object, int index);
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;

    // A root keeps its index among the roots where a child keeps its sibling index.
    struct RootSlot {
        std::size_t& operator()(GameObject* object) const;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    SiblingList<GameObject, RootSlot> roots_;
};

}  // namespace engine
