#pragma once
// The back key (Escape on the desktop). Each frame the key went down and no block is held, it
// goes, by scene: out-game, unless a guided tutorial step runs, to the front popup, else to the
// screen (nothing on the matching screens or in the first-quest tutorial; the back-to-title
// confirmation on the home screen; back to the home screen elsewhere, with the cancel sound);
// in battle only to the front popup; on the title to the front popup, else the quit
// confirmation with the cancel sound. Without targets (SetTargets) the key does nothing. Each
// press the manager acts on, or refuses for a block, logs one line tagged [BackKey].
//
// The six blocks are held by their owners and may overlap (see BlockFlag); all are cleared when
// the manager starts.
#include <string>

#include "core/device/BackKeyTargets.h"
#include "core/device/BlockFlag.h"
#include "core/singletons/SingletonScenode.h"

class AndroidBackKeyManager : public SingletonScenode<AndroidBackKeyManager> {
  public:
    BlockFlag isTouchGuardEnable;
    BlockFlag isLoginInProgress;
    BlockFlag isChangeSceneInProgress;
    BlockFlag isRequestInProgress;
    BlockFlag isPopupInitialiseInProgress;
    BlockFlag isGachaInProgress;

    // The targets must outlive their installation; nullptr removes them.
    void SetTargets(IBackKeyTargets* targets) { targets_ = targets; }

    // Hands the key to the front popup: false when there is none. A popup that refuses the key
    // still takes it (true).
    bool TryExecuteBackKeyForPopup();

  protected:
    void Start() override;
    void Update() override;

  private:
    // The names of the blocks held, comma-separated; empty when none is.
    std::string HeldBlocks() const;
    void RouteOutgame();
    void RouteTitle();

    IBackKeyTargets* targets_ = nullptr;
};
