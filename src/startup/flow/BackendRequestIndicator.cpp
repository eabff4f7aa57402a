/*
 * Turns the back end's request state into a blocked back key and a busy indicator. The lock is
 * remembered, so a repeated value changes nothing and the destructor releases only a lock still
 * held.
 */
#include "startup/flow/BackendRequestIndicator.h"

#include "core/device/AndroidBackKeyManager.h"
#include "core/loading/LoadingManager.h"

BackendRequestIndicator::~BackendRequestIndicator() {
    SetBackKeyLocked(false);
}

void BackendRequestIndicator::SetBackKeyLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance())
        backKey->isRequestInProgress.Set(locked);
}

// Keeps no state, so repeated values are passed on as they come.
void BackendRequestIndicator::SetApiLoadingActive(bool active) {
    if (LoadingManager* loading = LoadingManager::Instance())
        loading->SetActive(LoadingManager::LoadingType::API, active);
}
