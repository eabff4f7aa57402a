// The screen switch of OutGameManager: ChangeMenuAsync with its close and open.
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "assets/LoaderObjectForFetchables.h"
#include "audio/AudioManager.h"
#include "core/extensions/TaskletExtensions.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/core/OutGameControllerLoaderBase.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/pools/OutGamePoolManager.h"
#include "outgame/ui/popups/TouchGuardHold.h"

using MenuCategory = OutGameManagerDefs::MenuCategory;

namespace {

constexpr float kBgmFadeOutSeconds = 0.25f;

std::string NameOf(MenuCategory category) {
    return std::string(EnumExtensions::GetName(category));
}

// Null means either no pool manager or no pool for this category. Callers treat both alike and
// handle the screen as a plain one.
IOutGameScreenPool* PoolOf(MenuCategory category) {
    const OutGamePoolManager* pools = OutGamePoolManager::Instance();
    return pools ? pools->ScreenPool(category) : nullptr;
}

}  // namespace

void OutGameManager::ChangeMenu(MenuCategory menuCategory, OutGameMenuParam param, bool isChangeFooterToggle,
                                bool isNotChangeSameMenu) {
    TaskletExtensions::ForgetWithLog(
        ChangeMenuAsync(menuCategory, std::move(param), isChangeFooterToggle, isNotChangeSameMenu));
}

// Example: while a switch runs, requests with tickets 2 and 3 arrive and both wait. When it ends,
// the first finds 2 != 3 and returns, and the second goes on to SwitchAsync.
engine::Task<void> OutGameManager::ChangeMenuAsync(MenuCategory menuCategory, OutGameMenuParam param,
                                                   bool isChangeFooterToggle, bool isNotChangeSameMenu) {
    // Every request takes a ticket: one that waits for the running switch runs after it only when
    // no later request has come meanwhile.
    const std::uint64_t ticket = ++requestTicket_;
    if (switching_) {
        engine::Debug::Log("[OutGameManager] " + NameOf(menuCategory) +
                           " asked for during a switch: it waits");
        co_await engine::WaitUntil([this] { return !switching_; });
        if (ticket != requestTicket_) {
            engine::Debug::Log("[OutGameManager] " + NameOf(menuCategory) +
                               " was replaced by a later request");
            co_return;
        }
    }
    // A named record: GCC 12 frees a braced temporary of a co_await expression twice.
    Request request{menuCategory, std::move(param), isChangeFooterToggle, isNotChangeSameMenu};
    co_await SwitchAsync(std::move(request));
}

// The date, same-screen and registration checks come before any state changes, so a request turned
// away here leaves the shown screen, IsReady and the touch guard as they were.
engine::Task<void> OutGameManager::SwitchAsync(Request request) {
    if (TimeUtility::CheckChangeDate()) co_return;
    // A caller that wants the shown category closed and opened afresh passes isNotChangeSameMenu
    // as false.
    if (request.isNotChangeSameMenu && activeMenuCategory_ == request.menuCategory) {
        engine::Debug::Log("[OutGameManager] " + NameOf(request.menuCategory) +
                           " is shown already: no switch");
        co_return;
    }
    if (!OutGameScreenTable::FindInstalled(request.menuCategory)) {
        engine::Debug::LogError("[OutGameManager] No screen is registered for " +
                                NameOf(request.menuCategory) + ": the shown screen stays");
        co_return;
    }
    // The destructor lowers the flag on return and on an exception alike. Without it a failed
    // switch would leave every later request waiting forever in ChangeMenuAsync.
    struct Switching {
        bool& flag;
        explicit Switching(bool& switching) : flag(switching) { flag = true; }
        ~Switching() { flag = false; }
    } switching{switching_};
    isReady_ = false;
    if (request.isChangeFooterToggle) {
        const auto& types = MenuCategoryToMenuTypeDictionary();
        const auto type = types.find(request.menuCategory);
        if (::FooterController* footer = FooterController(); footer && type != types.end())
            footer->SelectMenu(type->second);
    }
    // A local held across all the awaits below. It is declared after the switching record and so
    // is destroyed first: the guard is released before a waiting request can see the flag down.
    const TouchGuardHold guard;
    // Ties the waits, loads and fades to this manager: when its object is destroyed, they are told
    // to stop.
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    co_await CloseMenuAsync(request.menuCategory, lifetime);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, lifetime);
    // Closing needed the old category to find its pool and then reset it to None, so the new one
    // is set only now. While the new screen loads, the category already names it but
    // activeMenuController is still empty.
    activeMenuCategory_ = request.menuCategory;
    co_await OpenMenuAsync(request.menuCategory, std::move(request.param), lifetime);
    // The controller is read again after the awaits, since the screen may have gone while it
    // opened.
    if (const OutGameControllerBase* controller = activeMenuController()) PlayMusicOf(*controller);
    isReady_ = true;
    engine::Debug::Log("[OutGameManager] " + NameOf(request.menuCategory) + " settled at frame " +
                       std::to_string(engine::Time::frameCount()));
}

// Fade-outs are collected and awaited together, so the screen and the bars leave at the same time.
// The category passed in is the one about to open, which decides what happens to the bars.
engine::Task<void> OutGameManager::CloseMenuAsync(MenuCategory openMenuCategory,
                                                  engine::CancellationToken cancellationToken) {
    std::vector<engine::Task<void>> fades;
    if (OutGameControllerBase* controller = activeMenuController()) {
        co_await controller->BeforeFadeOut(openMenuCategory, cancellationToken);
        // BeforeFadeOut can suspend, and the screen may be destroyed meanwhile; the reference is
        // read again instead of using the old pointer.
        if (OutGameControllerBase* still = activeMenuController())
            if (CanvasGroupFader* fader = still->Fader()) fades.push_back(fader->FadeOut(cancellationToken));
    }
    // Example: opening Shop hides neither bar, opening PartyEdit only the header, opening
    // MultiRoom both. A bar that stays gets no fade here.
    const bool hideHeader = HeaderHideMenuCategories().contains(openMenuCategory);
    const bool hideFooter = FooterHideMenuCategories().contains(openMenuCategory);
    HeaderController* header = headerController.Get();
    ::FooterController* footer = FooterController();
    if (hideHeader && header) fades.push_back(header->FadeOut(cancellationToken));
    if (hideFooter && footer) fades.push_back(footer->FadeOut(cancellationToken));
    co_await engine::WhenAll(std::move(fades));
    // Deactivated only after the fades have ended, since an inactive object would vanish at once
    // instead of fading.
    if (hideHeader && header) header->gameObject()->SetActive(false);
    if (hideFooter && footer) footer->gameObject()->SetActive(false);
    co_await UnloadActiveMenuAsync();
}

// Tries the pool first; only a screen that no pool takes back is unloaded and destroyed. Either
// way the controller and category are cleared together, so no category is left naming a closed
// screen.
engine::Task<void> OutGameManager::UnloadActiveMenuAsync() {
    OutGameControllerBase* controller = activeMenuController();
    if (!controller) co_return;
    if (TryReturnCacheMenu()) co_return;
    co_await controller->UnloadAsync();
    // UnloadAsync may have outlasted the screen, so the object is destroyed only if the reference
    // still finds it.
    if (OutGameControllerBase* still = activeMenuController()) engine::Object::Destroy(still->gameObject());
    activeMenuController_ = nullptr;
    activeMenuCategory_ = MenuCategory::None;
}

bool OutGameManager::TryReturnCacheMenu() {
    auto* cached = dynamic_cast<OutGameCachedControllerBase*>(activeMenuController());
    IOutGameScreenPool* pool = PoolOf(activeMenuCategory_);
    // The tests run left to right: ReturnScreen is reached only with a cached controller and a
    // pool for the current category. False, also when the pool declines the screen, sends the
    // caller on to unload and destroy it.
    if (!cached || !pool || !pool->ReturnScreen(cached)) return false;
    activeMenuController_ = nullptr;
    activeMenuCategory_ = MenuCategory::None;
    return true;
}

// Gives the screen object by one of two routes and sets up only a screen that was parked. In the
// other cases reused stays false and OpenMenuAsync calls Setup.
engine::Task<engine::GameObject*> OutGameManager::MakeMenuAsync(MenuCategory menuCategory,
                                                                OutGameMenuParam param,
                                                                engine::CancellationToken cancellationToken,
                                                                bool& reused) {
    if (IOutGameScreenPool* pool = PoolOf(menuCategory)) {
        // Asked before renting, because afterwards the pool could no longer tell whether the
        // rented screen had been parked.
        reused = pool->HasParkedScreen();
        OutGameCachedControllerBase* screen = pool->RentScreen(menuParentTransform.Get());
        if (!screen)
            throw std::runtime_error("[OutGameManager] The pool of " + NameOf(menuCategory) +
                                     " gave no screen");
        // A parked screen has been through Setup before, so it is only brought up to date with the
        // new parameters.
        if (reused) co_await screen->SetupCache(std::move(param));
        co_return screen->gameObject();
    }
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets)
        throw std::runtime_error("[OutGameManager] " + NameOf(menuCategory) +
                                 " cannot load: no AssetCrateManager");
    std::shared_ptr<engine::ObjectTemplate> screen = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
        FetchablesKeys::GetMenuAddress(menuCategory), AssetCrateReleaseLabel::Outgame, cancellationToken);
    // Instantiate needs the registry to build the template's components. Its absence is a mistake
    // in the program's setup, hence logic_error where a failed load or rent gives runtime_error.
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw std::logic_error("[OutGameManager] No component registry is installed");
    co_return screen->Instantiate(*registry, menuParentTransform.Get());
}

engine::Task<void> OutGameManager::OpenMenuAsync(MenuCategory menuCategory, OutGameMenuParam param,
                                                 engine::CancellationToken cancellationToken) {
    bool reused = false;
    // The parameter is copied, not moved, because a screen that is not reused still needs it for
    // Setup below. One of SetupCache and Setup receives it, never both.
    engine::GameObject* object = co_await MakeMenuAsync(menuCategory, param, cancellationToken, reused);
    auto* controller = object->GetComponent<OutGameControllerBase>();
    activeMenuController_ = controller;
    if (!controller)
        throw std::runtime_error("[OutGameManager] The template of " + NameOf(menuCategory) +
                                 " has no OutGameControllerBase on its root");
    // The background change follows the screen's own lifetime, while the fades and waits follow
    // the manager's.
    const engine::CancellationToken screenLifetime = object->GetCancellationTokenOnDestroy();
    if (!reused) co_await controller->Setup(std::move(param));
    co_await engine::NextFrame(cancellationToken);
    // Setup can start loads without waiting for them. IsLoading covers the whole asset manager, so
    // a load begun elsewhere also holds back the fade-in.
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (assets && assets->IsLoading())
        co_await engine::WaitWhile([assets] { return assets->IsLoading(); }, engine::PlayerLoopTiming::Update,
                                   cancellationToken);
    BackGroundManager* background = BackGroundManager::Instance();
    if (engine::Transform* parent = backgroundParentTransform.Get()) parent->gameObject()->SetActive(true);
    if (background) co_await background->ChangeBackGround(menuCategory, screenLifetime);

    // Nothing is faded in until the screen is set up, the loads are done and the background is
    // changed, so the player does not see a half-built screen.
    std::vector<engine::Task<void>> fades;
    if (CanvasGroupFader* fader = controller->Fader())
        fades.push_back(fader->FadeIn(cancellationToken, true));
    if (background) fades.push_back(background->FadeInCurrentImage());
    // The opposite test to the one in CloseMenuAsync, on the same set. A footer hidden for
    // MultiRoom is made active again when Home opens; one that never left is faded in as well.
    if (::FooterController* footer = FooterController();
        footer && !FooterHideMenuCategories().contains(menuCategory)) {
        fades.push_back(footer->FadeIn(cancellationToken, false));
        footer->gameObject()->SetActive(true);
    }
    if (HeaderController* header = headerController.Get();
        header && !HeaderHideMenuCategories().contains(menuCategory)) {
        fades.push_back(header->FadeIn(cancellationToken, false));
        header->gameObject()->SetActive(true);
    }
    // Despite its name, this hook is awaited before the fades are, so a screen cannot count on
    // them having ended when it runs.
    co_await controller->AfterFadeIn(cancellationToken);
    co_await engine::WhenAll(std::move(fades));
}

// Music carries on across screens that name the same track, because a restart is skipped when it
// is already playing. A screen with None leaves the current music alone.
void OutGameManager::PlayMusicOf(const OutGameControllerBase& controller) {
    const OutGameControllerBase::BgmKind bgm = controller.Bgm();
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (bgm == OutGameControllerBase::BgmKind::None || !audio || audio->PlayingOutGameBGM() == bgm) return;
    // Not awaited, so IsReady does not wait for the music to change.
    audio->PlayOutGameBgmAsync(bgm, kBgmFadeOutSeconds, 0.0f).Forget();
}
