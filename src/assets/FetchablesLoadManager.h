#pragma once
// The four load slots of the bulk template loads (LoaderObjectForFetchables): a scene manager of
// the root scene owning one counting semaphore of four free slots. Nothing else takes them; the
// asset facade and its caches load without them. Main thread only.
#include "core/singletons/SingletonScenode.h"
#include "engine/task/AsyncSemaphore.h"

class FetchablesLoadManager : public SingletonScenode<FetchablesLoadManager> {
  public:
    static constexpr int maxTasks = 4;
    static constexpr int maxLoadRequest = 4;

    engine::AsyncSemaphore& GetSemaphoreSlim() { return semaphoreSlim; }

  private:
    engine::AsyncSemaphore semaphoreSlim{maxLoadRequest};
};
