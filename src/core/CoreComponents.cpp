/*
 * Registers core device, loading and Spine components with the engine's registry, each under a
 * string name. Types with fields to bind also pass a ComponentFields table that pairs field names
 * with member pointers.
 */
#include "core/CoreComponents.h"

#include "core/device/AdsManager.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/device/NotificationManager.h"
#include "core/device/PushMessagingManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/device/TouchIntervalManager.h"
#include "core/extensions/SpineActionInvoker.h"
#include "core/loading/LoadingManager.h"
#include "engine/templates/ComponentRegistry.h"

using engine::ComponentFields;

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // The strings are independent of the C++ names: the compiler rejects a pointer to a member
    // that no longer exists, but not a misspelled string, so a changed string has to be checked by
    // hand.
    registry.Register<TouchGuardManager>(
        "TouchGuardManager",
        ComponentFields<TouchGuardManager>().Field("graphicRaycaster", &TouchGuardManager::graphicRaycaster));
    registry.Register<TouchIntervalManager>("TouchIntervalManager",
                                            ComponentFields<TouchIntervalManager>().Field(
                                                "onClickInterval", &TouchIntervalManager::onClickInterval));
    // No field table is passed here, so this registration names no field to bind.
    registry.Register<AndroidBackKeyManager>("AndroidBackKeyManager");
    registry.Register<AdsManager>("AdsManager",
                                  ComponentFields<AdsManager>()
                                      .Field("androidGameId", &AdsManager::androidGameId)
                                      .Field("localizePopupTitle", &AdsManager::localizePopupTitle)
                                      .Field("localizePopupMessage", &AdsManager::localizePopupMessage));
    registry.Register<NotificationManager>("NotificationManager");
    registry.Register<SpineActionInvoker>("SpineActionInvoker");
    registry.Register<PushMessagingManager>("PushMessagingManager");
    // Taking the member pointer requires loadingObject to be accessible from this function.
    registry.Register<LoadingManager>("LoadingManager", ComponentFields<LoadingManager>().Field(
                                                            "loadingObject", &LoadingManager::loadingObject));
}
