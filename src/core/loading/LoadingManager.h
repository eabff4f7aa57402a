#pragma once
// The small busy indicator of the root scene: shown while at least one kind of work is in
// progress. Kinds are not counted: two users of one kind share its entry, and the first Remove
// of that kind clears it for both.
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}

class LoadingManager : public SingletonScenode<LoadingManager> {
  public:
    enum class LoadingType : int {
        API = 0,
        InitializeFetchables = 1,
        ClearCache = 3,
        AsnycLoadWait = 4,
        PopupLock = 5,
    };

    // The indicator; active exactly while a kind is active.
    engine::ObjectRef<engine::GameObject> loadingObject;

    void SetActive(LoadingType type, bool active) { active ? Add(type) : Remove(type); }
    void Add(LoadingType type);
    void Remove(LoadingType type);

    bool IsActive(LoadingType type) const;
    const std::vector<LoadingType>& loadings() const { return loadings_; }

  protected:
    void Awake() override;

  private:
    void Apply();
    std::vector<LoadingType> loadings_;
};
