#pragma once
// The one subscriber of the critical-exception hub (ExceptionHandler<KorvoCriticalException>),
// on the root scene for the whole run. For a published exception it opens the matching popup
// (CriticalExceptionPopupTable), waits until the user has closed it and returns to the title:
// the title is loaded again unless it is the active scene, and always after a failed asset
// download. One exception at a time: one published while another is handled is dropped. A class
// outside the table opens nothing and ends the handling with a NotImplementedException in the
// log. The publisher is never blocked. Main thread only; the handling is bound to this manager.
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/task/Task.h"

class KorvoCriticalExceptionManager : public SingletonScenode<KorvoCriticalExceptionManager> {
  public:
    using ExceptionPtr = ExceptionHandler<KorvoCriticalException>::ExceptionPtr;

    // True while one exception is handled.
    bool isRunning = false;

    // Starts the handling and returns at once.
    void OnReceivedException(const ExceptionPtr& exception);
    engine::Task<void> OnReceivedExceptionCoreAsync(ExceptionPtr exception);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
};
