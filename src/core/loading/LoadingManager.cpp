/*
 * Lists the busy kinds and, after each change, switches the indicator object to match whether the
 * list is empty.
 */
#include "core/loading/LoadingManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"

void LoadingManager::Awake() {
    SingletonScenode<LoadingManager>::Awake();
    // With no kind added yet, this hides an indicator that the scene starts with switched on.
    Apply();
}

void LoadingManager::Add(LoadingType type) {
    if (IsActive(type)) return;
    loadings_.push_back(type);
    Apply();
}

void LoadingManager::Remove(LoadingType type) {
    std::erase(loadings_, type);
    Apply();
}

bool LoadingManager::IsActive(LoadingType type) const {
    return std::find(loadings_.begin(), loadings_.end(), type) != loadings_.end();
}

void LoadingManager::Apply() {
    if (engine::GameObject* indicator = loadingObject.Get()) indicator->SetActive(!loadings_.empty());
}
