/*
 * Prepares the list screen from its record and passes the content on to the tab controller. Setup
 * settles on one record, sets the tab bar's visibility and first tab, and then SetupTab
 * initialises the controller before giving it both tabs' records.
 */
#include "outgame/characterscreens/CharacterListController.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "outgame/characterscreens/CharacterListTabController.h"
#include "outgame/home/HomeController.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/tabs/KorvoTabGroupController.h"

OutGameControllerBase::BgmKind CharacterListController::Bgm() const {
    return HomeController::GetDefaultBgm();
}

engine::Task<void> CharacterListController::Setup(OutGameMenuParam param) {
    localParam = std::dynamic_pointer_cast<CharacterListControllerParam>(param);
    // The footer, below this library, opens the screen without a record: the footer's record.
    if (!param)
        localParam = std::make_shared<CharacterListControllerParam>(
            nullptr, ElementDefs::Type::None, 0, 0, true, CharacterListTabParam::kContentIndex);
    // Reached only with a record of another type, since a null one was replaced above.
    if (!localParam) {
        engine::Debug::LogError("[CharacterListController] The screen needs a CharacterListControllerParam");
        return engine::CompletedTask();
    }
    if (CharacterListTabController* controller = tab.Get()) {
        controller->gameObject()->SetActive(localParam->showTab);
        // The first tab is chosen before SetupTab calls Initialize, so keep this order.
        if (KorvoTabGroupController* group = controller->TabController())
            group->SetDefaultSelectIndex(localParam->showTabIndex);
    }
    SetupTab();
    return engine::CompletedTask();
}

void CharacterListController::SetupTab() {
    CharacterListTabController* controller = tab.Get();
    if (!controller || !localParam) return;
    controller->Initialize();
    controller->SetContentParam(
        CharacterListTabControllerParam(localParam->characterListTabParam, localParam->assistListTabParam));
}

void CharacterListController::OnDestroy() {
    // HasInstance is asked first because the tutorial manager may not exist when the screen is
    // destroyed.
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->CloseUnmaskLayer();
}
