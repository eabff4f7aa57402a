#pragma once
// The one door through which a popup is shown. A popup is named by its category; its template
// is loaded by the category's name (the system popups' from the built-in content,
// BuiltInPopupTemplates), created on one of the manager's canvases, registered,
// restacked (exactly one popup, the newest front one, else the newest ordinary one, is focused:
// drawn on top with its background area active), counted and set up with its parameter record.
// A popup leaves the lists when its object is destroyed.
//
// An open whose template cannot be loaded logs once and answers none; a lock-screen open that
// runs past its limit answers none and cancels its pending open, so the popup never appears
// later with nobody awaiting it.
#include <memory>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

namespace engine {
class ObjectTemplate;
}

class PopupManager : public SingletonScenode<PopupManager> {
  public:
    using PopupCategory = PopupDefinition::PopupCategory;
    using ParamPtr = std::shared_ptr<OutGamePopupParamBase>;

    // Seconds of scaled time a lock-screen open may take.
    static constexpr float kLockScreenTimeoutSeconds = 10.0f;

    struct PopupInfo {
        engine::ObjectRef<PopupControllerBase> Controller;
        PopupCategory Category = PopupCategory::None;
        bool IsFront = false;
    };

    // --- scene ---
    engine::ObjectRef<engine::Transform> frontPopupParent;
    engine::ObjectRef<engine::Canvas> focusedPopupCanvas;
    engine::ObjectRef<engine::Canvas> popupCanvas;

    // Raised with the number of open popups.
    engine::CallbackList<int> OnPopupCountChanged;

    // The set-up popup, or nullptr when it was not shown.
    engine::Task<PopupControllerBase*> OpenPopupAsync(PopupCategory category, ParamPtr param,
                                                      engine::CancellationToken token = {});
    void OpenPopup(PopupCategory category, ParamPtr param);
    // Nothing when a registered popup of the category exists.
    void OpenPopupIfUnique(PopupCategory category, ParamPtr param, engine::CancellationToken token = {});
    // Under the PopupLock indicator, for at most kLockScreenTimeoutSeconds.
    engine::Task<PopupControllerBase*> OpenPopupWithLockScreenAsync(PopupCategory category, ParamPtr param,
                                                                    engine::CancellationToken token = {});
    void OpenPopupWithLockScreen(PopupCategory category, ParamPtr param);
    engine::Task<PopupControllerBase*> CreatePopupAsync(PopupCategory category, ParamPtr param,
                                                        engine::CancellationToken token = {});
    // Creates, registers and sets up a popup from a template the caller has loaded.
    PopupControllerBase* CreatePopupCore(const engine::ObjectTemplate& popupTemplate, PopupCategory category,
                                         ParamPtr param);

    // The oldest registered ordinary popup of the category as T, or nullptr.
    template <class T>
    T* GetOpenningPopup(PopupCategory category) const {
        for (const PopupInfo& info : popupInfoList)
            if (info.Category == category) return dynamic_cast<T*>(info.Controller.Get());
        return nullptr;
    }
    // The newest front popup, else the newest ordinary one; nullptr when none is open.
    const PopupInfo* GetFrontPopup() const;
    int GetPopupCount() const { return static_cast<int>(popupInfoList.size() + frontPopupInfoList.size()); }

    void ForceClosePopup(PopupCategory category);
    void ForceClosePopupAll();
    void DestroyAllPopup();

    // The camera of the popup canvases; nullptr: the main camera at the next open.
    void SetCamera(engine::Camera* camera);
    engine::Camera* currentCamera() const { return currentCamera_.Get(); }

    const std::vector<PopupInfo>& popups() const { return popupInfoList; }
    const std::vector<PopupInfo>& frontPopups() const { return frontPopupInfoList; }

  private:
    engine::Task<PopupControllerBase*> CreateUnderLock(PopupCategory category, ParamPtr param,
                                                       engine::CancellationTokenSource* pending);
    // The active popups under the three parents, in their order.
    std::vector<PopupControllerBase*> PlacedPopups() const;
    bool IsRegistered(PopupCategory category) const;
    void UpdateCanvas();
    void OnDestroyPopup(PopupControllerBase* popup);
    void NotifyPopupCountChanged();

    engine::ObjectRef<engine::Camera> currentCamera_;
    std::vector<PopupInfo> popupInfoList;
    std::vector<PopupInfo> frontPopupInfoList;
};
