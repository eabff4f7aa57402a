/*
 * Opens popups by category and keeps them in two lists, ordinary and front, each from oldest to
 * newest. Every open goes through CreatePopupAsync, which finds the template, and CreatePopupCore,
 * which instantiates, registers and sets up the popup. UpdateCanvas then derives parents, drawing
 * order and the one active background from the lists, so it has to run after each change to them.
 * A popup leaves its list only when its object is destroyed, through the callback set at creation;
 * while it fades out it still counts.
 */
#include "outgame/ui/popups/PopupManager.h"

#include <stdexcept>
#include <string>

#include "assets/AssetCrateManager.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/loading/LoadingHold.h"
#include "core/loading/LoadingManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "outgame/ui/popups/BuiltInPopupTemplates.h"

namespace {

// A value without a name gives its number as text, so log lines still identify the category.
std::string NameOf(PopupDefinition::PopupCategory category) {
    const std::string_view name = EnumExtensions::GetName(category);
    return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

// The back key is ignored while a popup is being created.
class PopupInitialiseHold {
  public:
    // Set by the constructor and cleared by the destructor, so early returns and exceptions
    // release the back key too.
    PopupInitialiseHold() { Set(true); }
    ~PopupInitialiseHold() { Set(false); }
    PopupInitialiseHold(const PopupInitialiseHold&) = delete;
    PopupInitialiseHold& operator=(const PopupInitialiseHold&) = delete;

  private:
    static void Set(bool hold) {
        if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance())
            backKey->isPopupInitialiseInProgress.Set(hold);
    }
};

}  // namespace

engine::Task<PopupControllerBase*> PopupManager::OpenPopupAsync(PopupCategory category, ParamPtr param,
                                                                engine::CancellationToken token) {
    return CreatePopupAsync(category, std::move(param), std::move(token));
}

// For callers that need neither the popup nor its failure: the task runs on unobserved.
void PopupManager::OpenPopup(PopupCategory category, ParamPtr param) {
    CreatePopupAsync(category, std::move(param)).Forget();
}

// Looks in both lists, so a popup that is still fading out also blocks the new one.
void PopupManager::OpenPopupIfUnique(PopupCategory category, ParamPtr param,
                                     engine::CancellationToken token) {
    if (IsRegistered(category)) return;
    CreatePopupAsync(category, std::move(param), std::move(token)).Forget();
}

void PopupManager::OpenPopupWithLockScreen(PopupCategory category, ParamPtr param) {
    OpenPopupWithLockScreenAsync(category, std::move(param)).Forget();
}

engine::Task<PopupControllerBase*> PopupManager::OpenPopupWithLockScreenAsync(
    PopupCategory category, ParamPtr param, engine::CancellationToken token) {
    // Lives as long as this task, so the lock ends on success, timeout, cancellation and exception
    // alike.
    const LoadingHold lock(LoadingManager::LoadingType::PopupLock);
    // Linked to the caller's token: the open stops when the caller cancels or when the time limit
    // below does.
    engine::CancellationTokenSource pending =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    engine::Task<PopupControllerBase*> open = CreatePopupAsync(category, std::move(param), pending.Token());
    float elapsed = 0.0f;
    // Polls instead of awaiting, since awaiting could not stop at the limit. Completion is tested
    // before the time, so a popup that finishes in the very frame the limit is reached is still
    // returned.
    while (!open.IsCompleted()) {
        if (elapsed >= kLockScreenTimeoutSeconds) {
            // Nobody awaits the popup any more: it must not appear later.
            pending.Cancel();
            engine::Debug::LogWarning("[PopupManager] The popup " + NameOf(category) + " took longer than " +
                                      std::to_string(static_cast<int>(kLockScreenTimeoutSeconds)) +
                                      " s to open; its open was cancelled");
            co_return nullptr;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::Update, token);
        elapsed += engine::Time::deltaTime();
    }
    // Already complete here; awaiting fetches the popup or rethrows what the open threw.
    PopupControllerBase* popup = co_await open;
    co_return popup;
}

// Gives nullptr when the popup is hidden by a saved key, when there is no asset manager and when
// the template does not load. Cancellation and the errors thrown by CreatePopupCore reach the
// caller as exceptions.
engine::Task<PopupControllerBase*> PopupManager::CreatePopupAsync(PopupCategory category, ParamPtr param,
                                                                  engine::CancellationToken token) {
    // A record can carry a key that suppresses its popup. Only the key's presence counts, so a
    // stored false hides it as well. A null record passes this test and is refused later in
    // CreatePopupCore.
    if (const auto* hidden = dynamic_cast<const IHiddenPopupParam*>(param.get())) {
        const LocalSaveManager* save = LocalSaveManager::Instance();
        if (save && save->HasKey(hidden->IsHiddenPopupKey())) co_return nullptr;
    }
    const PopupInitialiseHold hold;
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) {
        engine::Debug::LogError("[PopupManager] The popup " + NameOf(category) +
                                " was not opened: no asset manager");
        co_return nullptr;
    }
    std::shared_ptr<engine::ObjectTemplate> popupTemplate;
    std::string failure;
    try {
        // Built-in templates are loaded without a wait and without the asset crates; the others
        // come from their address and can be cancelled through the token.
        if (BuiltInPopupTemplates::IsBuiltIn(category)) {
            popupTemplate = BuiltInPopupTemplates::Load(category);
        } else {
            popupTemplate = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
                FetchablesKeys::GetPopupAddress(category), AssetCrateReleaseLabel::Outgame, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // Passed on ahead of the general handler, so a cancelled open is not logged as a failed
        // load.
        throw;
    } catch (const std::exception& error) {
        // Kept for the log line below, which tells a load that threw from one that gave no
        // template.
        failure = error.what();
    }
    if (!popupTemplate) {
        engine::Debug::LogError(
            "[PopupManager] The popup " + NameOf(category) + " was not opened: its template " +
            (failure.empty() ? std::string("did not load") : "failed to load: " + failure));
        co_return nullptr;
    }
    co_return CreatePopupCore(*popupTemplate, category, std::move(param));
}

// Checks record, registry and parent before creating anything, so those errors leave no object
// behind. After that the order matters: instantiate, set the destroy callback, register, refresh
// the canvases, and only then Setup.
PopupControllerBase* PopupManager::CreatePopupCore(const engine::ObjectTemplate& popupTemplate,
                                                   PopupCategory category, ParamPtr param) {
    if (!param) throw std::invalid_argument("The popup " + NameOf(category) + " needs a parameter record");
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw std::logic_error("No component registry is installed");
    engine::Canvas* canvas = popupCanvas.Get();
    // Front popups go under their own parent, the others under the popup canvas; without the
    // needed one the parent is null and the next line throws.
    engine::Transform* parent = param->IsFrontPopup ? frontPopupParent.Get()
                                : canvas            ? canvas->transform()
                                                    : nullptr;
    if (!parent) throw std::logic_error("The popup manager has no parent for the popup " + NameOf(category));

    const PopupInitialiseHold hold;
    engine::GameObject* object = popupTemplate.Instantiate(*registry, parent);
    auto* popup = object->GetComponent<PopupControllerBase>();
    if (!popup) {
        // The object already sits under the parent, so it is removed before the error is thrown.
        engine::Object::Destroy(object);
        throw std::runtime_error("The template of the popup " + NameOf(category) +
                                 " has no popup controller");
    }
    engine::Camera* camera = currentCamera_.Get();
    // The stored camera may have been destroyed or disabled since the last open, for example by a
    // scene change; the main camera then takes over.
    if (!camera || !camera->isActiveAndEnabled()) SetCamera(engine::Camera::main());
    popup->InitializeScale();
    // The manager is held by reference object and tested at the call, as it may be gone before the
    // popup. The popup pointer serves only to find its list entry.
    popup->OnDestroyCallback = [manager = engine::ObjectRef<PopupManager>(this), popup] {
        if (PopupManager* self = manager.Get()) self->OnDestroyPopup(popup);
    };
    (param->IsFrontPopup ? frontPopupInfoList : popupInfoList)
        .push_back(PopupInfo{engine::ObjectRef<PopupControllerBase>(popup), category, param->IsFrontPopup});
    // The entry has to be in its list by now, because focus is worked out from the lists.
    UpdateCanvas();
    NotifyPopupCountChanged();
    engine::Debug::Log("[PopupManager] Opened the popup " + NameOf(category));
    // Comes last because it starts the opening animation, which reads the popup count: the first
    // popup must find 1 there, itself included. It also gives the record away, so param cannot be
    // used after this line.
    popup->Setup(std::move(param));
    return popup;
}

// The newest front popup wins over all ordinary ones; null when both lists are empty. The pointer
// refers into a list and is valid only until that list changes.
const PopupManager::PopupInfo* PopupManager::GetFrontPopup() const {
    if (!frontPopupInfoList.empty()) return &frontPopupInfoList.back();
    if (!popupInfoList.empty()) return &popupInfoList.back();
    return nullptr;
}

bool PopupManager::IsRegistered(PopupCategory category) const {
    for (const std::vector<PopupInfo>* list : {&popupInfoList, &frontPopupInfoList})
        for (const PopupInfo& info : *list)
            if (info.Category == category) return true;
    return false;
}

// Closes one popup at most. Ordinary popups are searched before front ones and older before newer,
// so of two with the same category the older one closes.
void PopupManager::ForceClosePopup(PopupCategory category) {
    for (const std::vector<PopupInfo>* list : {&popupInfoList, &frontPopupInfoList}) {
        for (const PopupInfo& info : *list) {
            if (info.Category != category) continue;
            if (PopupControllerBase* popup = info.Controller.Get()) {
                popup->OnForceClose();
                popup->Close();
            }
            return;
        }
    }
}

// Reads the objects under the three parents instead of the lists and skips inactive ones. The
// result is a separate list, so callers can close or destroy popups without upsetting a loop over
// the children or the lists.
std::vector<PopupControllerBase*> PopupManager::PlacedPopups() const {
    std::vector<PopupControllerBase*> placed;
    engine::Transform* popupParent = popupCanvas ? popupCanvas->transform() : nullptr;
    engine::Transform* focusedParent = focusedPopupCanvas ? focusedPopupCanvas->transform() : nullptr;
    for (engine::Transform* parent : {popupParent, focusedParent, frontPopupParent.Get()}) {
        if (!parent) continue;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            if (auto* popup = child->GetComponent<PopupControllerBase>()) placed.push_back(popup);
        }
    }
    return placed;
}

// Only starts the closes: each popup fades out and leaves its list when it is destroyed.
void PopupManager::ForceClosePopupAll() {
    for (PopupControllerBase* popup : PlacedPopups()) {
        popup->OnForceClose();
        popup->Close();
    }
}

// Skips OnForceClose, the close callback and the fade; the lists are emptied through each popup's
// destroy callback.
void PopupManager::DestroyAllPopup() {
    for (PopupControllerBase* popup : PlacedPopups())
        engine::Object::Destroy(popup->gameObject());
}

// Remembers the camera so that the next open can test whether it is still usable, and gives it to
// the two canvases held here.
void PopupManager::SetCamera(engine::Camera* camera) {
    currentCamera_ = engine::ObjectRef<engine::Camera>(camera);
    for (engine::Canvas* canvas : {focusedPopupCanvas.Get(), popupCanvas.Get()})
        if (canvas) canvas->SetWorldCamera(camera);
}

// Rebuilds the whole arrangement from the lists. With ordinary popups A and B, both return to the
// popup canvas in that order, then B moves to the focused canvas and gets its background. If a
// front popup C is opened, A and B both stay on the popup canvas and only C has an active
// background.
void PopupManager::UpdateCanvas() {
    engine::Transform* popupParent = popupCanvas ? popupCanvas->transform() : nullptr;
    for (const PopupInfo& info : popupInfoList) {
        PopupControllerBase* popup = info.Controller.Get();
        if (!popup) continue;
        if (popupParent) popup->transform()->SetParent(popupParent, true);
        // Moving each to the end in list order makes the sibling order equal the list order, with
        // the newest last.
        popup->transform()->SetAsLastSibling();
        popup->SetBackgroundActive(false);
    }
    for (const PopupInfo& info : frontPopupInfoList) {
        PopupControllerBase* popup = info.Controller.Get();
        if (!popup) continue;
        popup->transform()->SetAsLastSibling();
        popup->SetBackgroundActive(false);
    }
    const PopupInfo* focused = GetFrontPopup();
    PopupControllerBase* popup = focused ? focused->Controller.Get() : nullptr;
    if (!popup) return;
    // A focused front popup stays under its own parent; only ordinary ones change canvas.
    if (!focused->IsFront && focusedPopupCanvas)
        popup->transform()->SetParent(focusedPopupCanvas->transform(), true);
    popup->SetBackgroundActive(true);
}

// Also removes entries whose controller no longer exists, so dead ones do not count. Refreshing
// afterwards hands focus to the newest remaining popup.
void PopupManager::OnDestroyPopup(PopupControllerBase* popup) {
    const auto gone = [popup](const PopupInfo& info) {
        const PopupControllerBase* controller = info.Controller.Get();
        return controller == popup || controller == nullptr;
    };
    std::erase_if(frontPopupInfoList, gone);
    std::erase_if(popupInfoList, gone);
    UpdateCanvas();
    NotifyPopupCountChanged();
}

// Called after the lists have changed, so listeners receive the new count.
void PopupManager::NotifyPopupCountChanged() {
    if (OnPopupCountChanged) OnPopupCountChanged.Invoke(GetPopupCount());
}
