#include "core/loading/LoadingManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"

void LoadingManager::Awake() {
    SingletonScenode<LoadingManager>::Awake();
    Apply();
}

void LoadingManager::Add(LoadingType type) {
    const auto at = std::find(loadings_.begin(), loadings_.end(), type);
    if (at != loadings_.end()) {
        ++users_[static_cast<std::size_t>(at - loadings_.begin())];
        return;
    }
    loadings_.push_back(type);
    users_.push_back(1);
    Apply();
}

void LoadingManager::Remove(LoadingType type) {
    const auto at = std::find(loadings_.begin(), loadings_.end(), type);
    if (at == loadings_.end()) return;
    const std::size_t index = static_cast<std::size_t>(at - loadings_.begin());
    if (--users_[index] > 0) return;
    loadings_.erase(at);
    users_.erase(users_.begin() + static_cast<std::ptrdiff_t>(index));
    Apply();
}

bool LoadingManager::IsActive(LoadingType type) const {
    return std::find(loadings_.begin(), loadings_.end(), type) != loadings_.end();
}

void LoadingManager::Apply() {
    if (engine::GameObject* indicator = loadingObject.Get()) indicator->SetActive(!loadings_.empty());
}
