/*
 * Builds the root objects in a fixed order, the scene template first and the built-in sounds last.
 * Objects that need prepared children or settings come from templates, while the event system and
 * three managers are bare objects with a single component. Nothing is returned or kept here; the
 * objects belong to the active scene.
 */
#include "startup/flow/RootScene.h"

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesLoadManager.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/EventSystem.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// These names must match the stored templates, since each is passed to Load as it stands.
constexpr const char* kRootScene = "GameMain";
constexpr const char* kManagersTemplate = "Managers";
constexpr const char* kPopupManagerTemplate = "PopupManager";
constexpr const char* kRankUpEffectTemplate = "RankUpEffect";
constexpr const char* kFadePanelTemplate = "FadePanel";
constexpr const char* kBuildInAudioTemplate = "BuildInAudioManager";

}  // namespace

void BuildRootScene(const engine::ComponentRegistry& registry) {
    engine::SceneTemplate::Load(kRootScene).Instantiate(registry);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Each template is instantiated with the same registry, which resolves the component types it
    // names.
    engine::ObjectTemplate::Load(kManagersTemplate).Instantiate(registry);
    engine::ObjectTemplate::Load(kPopupManagerTemplate).Instantiate(registry);
    engine::ObjectTemplate::Load(kRankUpEffectTemplate).Instantiate(registry);
    engine::ObjectTemplate::Load(kFadePanelTemplate).Instantiate(registry);
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    engine::GameObject::Create("FetchablesLoadManager")->AddComponent<FetchablesLoadManager>();
    engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    engine::ObjectTemplate::Load(kBuildInAudioTemplate).Instantiate(registry);
}
