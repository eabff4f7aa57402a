#pragma once
// The toasts' manager: one toast object per kind, made from the kind's template on first use
// ("Assets/ProjectAssets/OutGame/UI/UINotification/" + the kind's name + ".prefab") under the
// manager's canvas and reused while it lives; a new toast of a kind restarts that object at once
// (no queue). The manager itself is made by the first toast, from its own template, under the
// root scene's "Managers" object. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "assets/OutGamePartsLoaderAttribute.h"
#include "assets/SingletionManagerLoaderBase.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/core/notifications/UINotificationParams.h"

namespace engine {
class ObjectTemplate;
}
class UINotificationBase;

class UINotificationManager : public SingletionManagerLoaderBase<UINotificationManager> {
  public:
    enum class NotificationType : int {
        UINotificationTextOnly = 0,
        UINotificationDamageRankingStatusEffect = 1,
        UINotificationLoopText = 2,
    };

    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes();

    // Where the toast objects are made.
    engine::ObjectRef<engine::Transform> canvas;

    // The manager from its template under "Managers" (the active scene's root without one).
    static engine::Task<void> CreateInstance(engine::CancellationToken cancellationToken);
    // The kind's toast restarted with param; nullptr when its template did not load.
    engine::Task<UINotificationBase*> CreateUINotificationAsync(
        NotificationType type, std::shared_ptr<UINotificationParamBase> param,
        engine::CancellationToken cancellationToken);
    // The object's toast with a new show source, its parameter set and its show started.
    UINotificationBase* CreateUINotificationCore(engine::GameObject* object,
                                                 std::shared_ptr<UINotificationParamBase> param);
    // Loads the template at the address under the out-game label and hands it, or nullptr when
    // it failed to load, to the callback.
    engine::Task<void> AssetLoadAsync(std::function<void(std::shared_ptr<engine::ObjectTemplate>)> callback,
                                      std::string address, engine::CancellationToken cancellationToken);
    // Deactivates the kind's live toast object; nothing else.
    void Hide(NotificationType type);
    // The kind's live toast object, or nullptr.
    engine::GameObject* CachedObject(NotificationType type) const;

  private:
    std::map<NotificationType, engine::ObjectRef<engine::GameObject>> cacheDict;
};

template <>
struct EnumMembers<UINotificationManager::NotificationType> {
    static std::span<const EnumMember<UINotificationManager::NotificationType>> List() {
        using Type = UINotificationManager::NotificationType;
        static constexpr EnumMember<Type> members[] = {
            {Type::UINotificationTextOnly, "UINotificationTextOnly"},
            {Type::UINotificationDamageRankingStatusEffect, "UINotificationDamageRankingStatusEffect"},
            {Type::UINotificationLoopText, "UINotificationLoopText"},
        };
        return members;
    }
};
