/*
 * Drives the detail screen around a character that may or may not be owned. Setup keeps the
 * records needed for leaving and hands over to the base, whose Setup calls the virtual
 * Refresh(int) and so lands in the override here, which switches the lower panels. The release
 * panel's buttons call back into ReleaseCharacter, which runs in a fixed order: server request,
 * release scene, then a refresh that rereads the player's record. GoBack picks its target from the
 * records Setup kept.
 */
#include "outgame/characterscreens/CharacterDetailController.h"

#include <string>

#include "assets/AssetCrateManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/device/TouchGuardManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characterscreens/CharacterDetailPanels.h"
#include "outgame/characterscreens/CharacterPresentationControllers.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/tutorial/TutorialManager.h"

namespace {

// Used for the log line only; a value outside the three cases gives "?".
const char* NameOf(CharacterDetailController::ReleaseType releaseType) {
    switch (releaseType) {
        case CharacterDetailController::ReleaseType::Nft:
            return "Nft";
        case CharacterDetailController::ReleaseType::Stone:
            return "Stone";
        case CharacterDetailController::ReleaseType::Item:
            return "Item";
    }
    return "?";
}

}  // namespace

engine::Task<void> CharacterDetailController::Setup(OutGameMenuParam param) {
    const auto detail = std::dynamic_pointer_cast<CharacterDetailParam>(param);
    if (!detail) co_return;
    characterListControllerParam = detail->CharacterListControllerParam;
    partyEditControllerParam = detail->PartyEditControllerParam;
    isShowTab = detail->showTab;
    co_await CharacterDetailControllerBase::Setup(param);
}

engine::Task<void> CharacterDetailController::Refresh(int characterId) {
    // The base runs first because it replaces characterData, which the next line reads. This
    // relies on the base setting that field before its first co_await.
    engine::Task<void> shown = CharacterDetailControllerBase::Refresh(characterId);
    // A record alone does not mean owned: one with isOpen false still gets the release panel.
    const bool owned = characterData && characterData->isOpen;
    if (CharacterDetailReleasePanel* panel = releasePanel.Get()) {
        panel->gameObject()->SetActive(!owned);
        if (!owned)
            panel->Setup(
                characterId, [this](ReleaseType releaseType) { ReleaseCharacter(releaseType).Forget(); },
                [this] { OpenSkillCheckPopup(); });
    }
    if (engine::GameObject* panel = levelUpPanelObject.Get()) panel->SetActive(owned);
    // The panels are already switched here; the caller awaits the rest of the base's work, such as
    // the class text and the stand.
    return shown;
}

void CharacterDetailController::GoBack() {
    OutGameManager* manager = OutGameManager::Instance();
    if (!manager) return;
    // The list record wins when both are kept. Its tab index is reset first, so the list reopens
    // on the character tab whatever tab the record held.
    if (characterListControllerParam) {
        characterListControllerParam->showTabIndex = CharacterListTabParam::kContentIndex;
        manager->ChangeMenu(MenuCategory::CharacterList, characterListControllerParam, false, true);
    } else if (partyEditControllerParam) {
        manager->ChangeMenu(MenuCategory::PartyEdit, partyEditControllerParam, false, true);
    } else {
        manager->ChangeMenu(
            MenuCategory::CharacterList,
            std::make_shared<CharacterListControllerParam>(nullptr, ElementDefs::Type::None, 0, 0, isShowTab,
                                                           CharacterListTabParam::kContentIndex),
            false, true);
    }
}

engine::Task<void> CharacterDetailController::ReleaseCharacter(ReleaseType releaseType) {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!masterCharacter || !facade) co_return;
    // Copied before the awaits, since paging can change masterCharacter while the request runs.
    const int characterId = masterCharacter->id;
    // Read once, so the flag sent and the closing of the tutorial layer below agree even if the
    // phase moves on during the request.
    const bool isTutorial =
        TutorialManager::HasInstance() &&
        TutorialManager::Instance()->IsProcessing(TutorialManager::TutorialPhase::CharaRelease);
    const auto answer =
        co_await facade->CharacterReleaseRequestAsync(characterId, static_cast<int>(releaseType), isTutorial);
    if (!answer || !facade->IsSuccess()) co_return;
    if (isTutorial) TutorialManager::Instance()->CloseUnmaskLayer();
    engine::Debug::Log("[CharacterDetail] Released " + std::to_string(characterId) + " by " +
                       NameOf(releaseType));
    // The refresh waits until the scene is loaded and its controller initialised, so the panels
    // behind it do not change earlier.
    co_await OpenCharacterReleaseSceneAsync(characterId);
    Refresh();
}

engine::Task<void> CharacterDetailController::OpenCharacterReleaseSceneAsync(int characterId) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    TouchGuardManager* guard = TouchGuardManager::Instance();
    if (guard) guard->SetTouchGuardEnabled(true);
    const engine::SceneInstance loaded =
        co_await assets->LoadSceneAsync("CharacterRelease", AssetCrateReleaseLabel::CharacterRelease);
    // Lifted before the scene is tested, so the early return below cannot leave touches blocked.
    if (guard) guard->SetTouchGuardEnabled(false);
    engine::Scene* scene = loaded.scene();
    if (!scene) co_return;
    // The search stops at the first root that holds a release controller, so one presentation is
    // started at most.
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* release = root->GetComponentInChildren<CharacterReleaseController>(true)) {
            release->Init(characterId, nullptr);
            engine::Debug::Log("[CharacterDetail] Release scene of " + std::to_string(characterId));
            break;
        }
}
