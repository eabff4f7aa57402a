// The debug start screen's handlers for the team toggles, the room number, the developer
// buttons and the sound test.
#include <string>

#include "devtools/NetworkManagerUI.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "ingame/core/CanvasManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/flow/SceneLoader.h"

namespace {

// The object at the path under the debug canvas; null without the canvas or the object.
engine::GameObject* DebugCanvasChild(const char* path) {
    const CanvasManager* canvases = CanvasManager::Instance();
    engine::Canvas* canvas = canvases ? canvases->GetCanvas(CanvasManager::Kind::BottomForDebug) : nullptr;
    engine::Transform* found = canvas ? canvas->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace

// Team 2 is looked up at "Team/Team2", so the object names must follow the numbers. A toggle that
// is off changes nothing, so switching one off does not clear Team.
void NetworkManagerUI::OnClickToggleTeam(int team) {
    engine::Transform* child = transform()->Find("Team/Team" + std::to_string(team));
    const engine::Toggle* toggle = child ? child->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    if (toggle && toggle->isOn()) Team = team;
}

void NetworkManagerUI::OnClickRoomNumberApplyButton() {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Only the host device writes the room number; on others the button does nothing.
    if (!photon || !photon->IsThisHostDevice()) return;
    using Key = KorvoPhotonCustomProperty::Room::Key;
    // The value is given explicitly as a 32-bit integer, which fixes the type stored under the
    // key.
    photon->SetRoomCustomProperties(
        {{Key::GetKey(Key::Kind::LobbyKeyRoomNumber), std::int32_t{GetRoomNumber()}}});
}

// The flag holds the state last applied. It flips after the loop so that both objects get the same
// value, and it flips even if an object is not found.
void NetworkManagerUI::OnDevButtonDown() {
    for (const char* path : {"HighUI/DebugButtons", "HighUI/DebugFpsText"})
        if (engine::GameObject* object = DebugCanvasChild(path)) object->SetActive(!devButtonEnable);
    devButtonEnable = !devButtonEnable;
}

void NetworkManagerUI::OnSoundTestButtonDown() {
    // The button is disabled before the scene change is requested. A missing button does not stop
    // the change.
    if (engine::Transform* child = transform()->Find("SoundTest"))
        if (KorvoButton* button = child->gameObject()->GetComponent<KorvoButton>())
            button->SetButtonEnable(false);
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->ChangeScene(SceneLoader::SceneName::SoundTest, false);
}
