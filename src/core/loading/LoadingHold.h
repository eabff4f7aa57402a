#pragma once
// One loading-indicator kind, active for the lifetime of the hold (also when the coroutine that
// holds it is ended before it finishes).
#include "core/loading/LoadingManager.h"

class LoadingHold {
  public:
    explicit LoadingHold(LoadingManager::LoadingType type) : type_(type) { Set(true); }
    ~LoadingHold() { Set(false); }
    LoadingHold(const LoadingHold&) = delete;
    LoadingHold& operator=(const LoadingHold&) = delete;

  private:
    void Set(bool active) const {
        if (LoadingManager* loading = LoadingManager::Instance()) loading->SetActive(type_, active);
    }

    LoadingManager::LoadingType type_;
};
