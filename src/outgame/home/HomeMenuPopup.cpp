/*
 * Runs the home menu popup: it ties each menu button to the popup, web page, movie or scene change
 * it leads to. Setup fills the click callbacks, and the small helpers above the class differ only
 * in the parameter they open a popup with. Start holds back scrolling until the opening animation
 * has ended. The opening movie and the return to the title have their own methods, because they
 * must also deal with music, the home controller or the scene.
 */
#include "outgame/home/HomeMenuPopup.h"

#include <functional>
#include <typeinfo>
#include <utility>

#include "audio/AudioManager.h"
#include "audio/BuildInAudioManager.h"
#include "core/singletons/Installed.h"
#include "engine/task/Waits.h"
#include "engine/ui/ScrollRect.h"
#include "ingame/core/IngameSceneServices.h"
#include "masterdata/definitions/WebViewType.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/header/HomeMenuPopupParam.h"
#include "outgame/home/HomeController.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/MoviePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"

namespace {

using Category = PopupDefinition::PopupCategory;
using Audio = KorvoAudioDefinition::AudioManager;
constexpr const char* kMenuTag = "HomeMenuPopup";

void OpenWebView(WebViewType type) {
    OutGameTargets::OpenPopup(kMenuTag, Category::WebViewPopup,
                              std::make_shared<WebViewPopup::WebViewPopupParam>(type));
}

void OpenPlain(Category category) {
    OutGameTargets::OpenPopup(kMenuTag, category, std::make_shared<OutGamePopupParamBase>());
}

// A popup whose record belongs to a library above this one opens with the record its table entry
// names (those records have no fields).
void OpenWithTableRecord(Category category) {
    const PopupTable* table = Installed<const PopupTable>::Get();
    // A missing table, entry or factory leads to a null parameter; the opening is still requested.
    const PopupTableEntry* entry = table ? table->Find(category) : nullptr;
    OutGameTargets::OpenPopup(kMenuTag, category,
                              entry && entry->sampleParam ? entry->sampleParam() : nullptr);
}

}  // namespace

void HomeMenuPopup::Start() {
    PopupControllerBase::Start();
    EnableScrollAfterInAnimation().Forget();
}

engine::Task<void> HomeMenuPopup::EnableScrollAfterInAnimation() {
    // The list cannot be scrolled while the popup animates in. The reference is resolved again
    // after the wait, because the list may be gone by then, and destroying the popup cancels the
    // wait.
    if (engine::ScrollRect* list = scrollRect.Get()) list->SetEnabled(false);
    co_await engine::WaitUntil([this] { return IsInAnimationEnd(); }, GetCancellationTokenOnDestroy());
    if (engine::ScrollRect* list = scrollRect.Get()) list->SetEnabled(true);
}

void HomeMenuPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    // The type has to match exactly: unlike a dynamic_cast, this also turns away a class derived
    // from HomeMenuPopupParam. Without a match the buttons keep the callbacks they had.
    if (!param || typeid(*param) != typeid(HomeMenuPopupParam)) return;
    // The buttons are resolved now, while the actions run on a later tap. An entry whose button is
    // absent holds null and is skipped by the loop below, so a layout may leave buttons out.
    const std::pair<KorvoButton*, std::function<void()>> entries[] = {
        {infoBtn.Get(), [] { OpenWebView(WebViewType::Info); }},
        {playerSettingBtn.Get(), [] { OpenWithTableRecord(Category::PlayerInformationPopup); }},
        {titleBtn.Get(), [this] { BackToTitle(); }},
        {opMovieBtn.Get(), [this] { StartOpeningMovieAsync().Forget(); }},
        {gameSettingBtn.Get(), [] { OpenPlain(Category::GameSettingPopup); }},
        {soundSettingBtn.Get(), [] { OpenPlain(Category::SoundSettingPopup); }},
        {notificationSettingBtn.Get(), [] { OpenPlain(Category::NotificationSettingPopup); }},
        {nFTInfoBtn.Get(), [] { OpenWithTableRecord(Category::NftStakingInfoPopup); }},
        {helpBtn.Get(), [] { OpenWebView(WebViewType::Help); }},
        {termsOfServiceBtn.Get(), [] { OpenWebView(WebViewType::TermsOfService); }},
        {privacyPolicyBtn.Get(), [] { OpenWebView(WebViewType::PrivacyPolicy); }},
        {copyrightBtn.Get(), [] { OpenWebView(WebViewType::CopyRight); }},
        {gemBreakdownBtn.Get(), [] { OpenPlain(Category::GemBreakdownPopup); }},
        {supportBtn.Get(), [] { OpenWebView(WebViewType::Support); }},
        {userDeleteButton.Get(), [] { OpenWithTableRecord(Category::UserDataDeleteConfirmPopup); }},
    };
    for (const auto& [button, action] : entries)
        if (button) button->CustomOnClickCallBack = action;
}

engine::Task<void> HomeMenuPopup::StartOpeningMovieAsync(engine::CancellationToken cancellation) {
    PopupManager* popups = PopupManager::Instance();
    // Checked before anything is opened or paused, so a missing popup leaves the home music
    // untouched.
    if (!popups || !OutGameTargets::HasPopup(kMenuTag, Category::OpeningMoviePopup)) co_return;
    PopupControllerBase* opened = co_await popups->OpenPopupAsync(
        Category::OpeningMoviePopup, std::make_shared<OutGamePopupParamBase>(), cancellation);
    auto* movie = dynamic_cast<IMoviePopup*>(opened);
    if (!movie) co_return;
    // The movie popup can be destroyed while it plays. This reference then gives null at the end,
    // where the raw pointer would dangle.
    const engine::ObjectRef<PopupControllerBase> popup(opened);
    // Read once and kept, so that the pause and the later unpause name the same music even if the
    // default changes during the movie.
    const HomeController::BgmKind bgm = HomeController::GetDefaultBgm();
    if (Audio* audio = Audio::Instance()) audio->PauseOutGameBgm(bgm);
    BuildInAudioManager::Play(BuildInAudioManager::BGM::OPENNING, 1.0f);
    co_await movie->StartAnimationAsync(cancellation);
    // The audio manager is fetched again because it may have gone during the wait. The home music
    // resumes before the popup is closed.
    if (Audio* audio = Audio::Instance()) audio->UnPauseOutGameBgm(bgm);
    if (PopupControllerBase* still = popup.Get()) still->Close();
}

void HomeMenuPopup::BackToTitle() {
    // The home controller is told before the scene change is requested. When another menu
    // controller is active the cast gives null and this step is skipped, but the change to the
    // title still follows.
    if (OutGameManager* manager = OutGameManager::Instance())
        if (auto* home = dynamic_cast<HomeController*>(manager->activeMenuController()))
            home->OnBackToTileFromMenu();
    // The scene change is started without waiting for it, so Close runs right after; without scene
    // services the menu just closes.
    if (IIngameSceneServices* scenes = Installed<IIngameSceneServices>::Get())
        scenes->GoToTitleSceneAsync(false, true).Forget();
    Close();
}
