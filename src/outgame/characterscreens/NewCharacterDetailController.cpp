/*
 * Collects a new character's texts from the master data, loads the presentation scene and hands
 * them to the controller found in it. Setup does not wait for the presentation: it ends once Init
 * has been called, and the controller carries on alone.
 */
#include "outgame/characterscreens/NewCharacterDetailController.h"

#include <string>

#include "assets/AssetCrateManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characterscreens/CharacterPresentationControllers.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

engine::Task<void> NewCharacterDetailController::Setup(OutGameMenuParam param) {
    const auto newCharacter = std::dynamic_pointer_cast<NewCharacterDetailParam>(param);
    if (!newCharacter) co_return;
    if (ILoadingOverlay* overlay = Installed<ILoadingOverlay>::Get()) co_await overlay->Close(true);
    const int characterId = newCharacter->CharacterId;
    const MasterDataManager& master = *MasterDataManager::Instance();
    const KorvoMasterData::MasterCharacter* row = master.GetCharacter(characterId);
    std::string classText;
    // An unknown character or an unmatched class leaves the text empty, and the presentation still
    // starts. The first row with the class id wins.
    if (row && master.GetClassType())
        for (const KorvoMasterData::MasterClassType& classType : *master.GetClassType())
            if (classType.id == row->class_type) {
                classText = GameTextStringExtensions::GetOutGameLocalizedString(classType.localize_key);
                break;
            }
    TouchGuardManager* guard = TouchGuardManager::Instance();
    // Touches are blocked from before the load until Init has run, so no tap arrives while the
    // scene is only half set up.
    if (guard) guard->SetTouchGuardEnabled(true);
    AssetCrateManager* assets = AssetCrateManager::Instance();
    engine::Scene* scene = nullptr;
    if (assets) {
        // The label is the one NewCharacterController::SceneLabel returns; change the two
        // together.
        const engine::SceneInstance loaded =
            co_await assets->LoadSceneAsync("NewCharacter", AssetCrateReleaseLabel::NewCharacter);
        scene = loaded.scene();
    }
    if (scene)
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* presentation = root->GetComponentInChildren<NewCharacterController>(true)) {
                // The class name travels as Init's attributeText. Without a master row the voice
                // actor is empty and the element 0. The break keeps Init to one call.
                presentation->Init(characterId, row ? row->cv_name : std::string(), classText,
                                   row ? row->element : 0);
                engine::Debug::Log("[NewCharacterDetail] Presenting " + std::to_string(characterId));
                break;
            }
    // Also reached when there is no asset manager, scene or controller, so touches come back on
    // those paths too.
    if (guard) guard->SetTouchGuardEnabled(false);
}
