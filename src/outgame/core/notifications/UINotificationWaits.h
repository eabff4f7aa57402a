#pragma once
// What the toasts' static shows share: the manager (made on first use) and the wait until a toast
// object is hidden or gone.
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "outgame/core/notifications/UINotificationManager.h"

class UINotificationWaits {
  public:
    // The manager, made first when there is none; nullptr when its template did not give one.
    static engine::Task<UINotificationManager*> Manager() {
        const engine::CancellationToken none;
        if (!UINotificationManager::Instance()) co_await UINotificationManager::CreateInstance(none);
        co_return UINotificationManager::Instance();
    }
    // Polled once per frame at the update point.
    static engine::Task<void> UntilHidden(engine::ObjectRef<engine::GameObject> toast,
                                          engine::CancellationToken cancellationToken) {
        while (true) {
            const engine::GameObject* object = toast.Get();
            if (!object || !object->activeSelf()) co_return;
            co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellationToken);
        }
    }
};
