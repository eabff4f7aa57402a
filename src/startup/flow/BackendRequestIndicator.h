#pragma once
// What the back end shows while its calls run: the API kind of the busy indicator and the back
// key's request block. The back end reports changes only, so each lock is matched by its release.
#include "backend/core/IRequestIndicator.h"

class BackendRequestIndicator : public IRequestIndicator {
  public:
    ~BackendRequestIndicator() override;

    void SetBackKeyLocked(bool locked) override;
    void SetApiLoadingActive(bool active) override;

  private:
    bool locked_ = false;
};
