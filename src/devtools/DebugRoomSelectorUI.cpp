/*
 * Lets a press on one of five template buttons pick a room by its place in the lobby's list. Start
 * looks up labels and buttons by path, Update redraws the labels until the list is cancelled, and
 * SetRoom turns a button number into a room name. Drawing and choosing both read the list through
 * LobbyRooms, where an empty optional means not in the lobby. The result stays in two flags and
 * roomName, which the getters expose.
 */
#include "devtools/DebugRoomSelectorUI.h"

#include <variant>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using Key = KorvoPhotonCustomProperty::Room::Key;

// The lobby's list while the device is in the lobby.
std::optional<std::vector<RoomListEntry>> LobbyRooms() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const IRoomService* service = photon ? photon->RoomService() : nullptr;
    // No list at all differs from an empty one: nullopt makes Update cancel, while an empty list
    // only labels the buttons "Empty".
    if (!service || !service->InLobby()) return std::nullopt;
    return photon->GetRoomInfoListInLobby();
}

// A lobby property as text; empty when missing.
std::string Shown(const RoomListEntry& room, Key::Kind kind) {
    const auto found = room.customProperties.find(Key::GetKey(kind));
    if (found == room.customProperties.end()) return {};
    // A property is a variant; a 32-bit integer or a string is shown, another type reads as
    // missing.
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return {};
}

}  // namespace

void DebugRoomSelectorUI::Start() {
    for (int n = 1; n <= NumButton; ++n) {
        const std::string button = "Viewport/Content/Button" + std::to_string(n);
        if (engine::Transform* label = transform()->Find(button + "/Text (TMP)"))
            textList[static_cast<std::size_t>(n - 1)] = label->gameObject()->GetComponent<engine::Text>();
        // n is captured by value, since the callback runs after the loop has ended; a missing
        // button or component is skipped.
        if (engine::Transform* found = transform()->Find(button))
            if (auto* korvo = found->gameObject()->GetComponent<KorvoButton>())
                korvo->CustomOnClickCallBack = [this, n] { SetRoom(n); };
    }
    if (engine::Transform* cancel = transform()->Find("CancelButton"))
        if (auto* korvo = cancel->gameObject()->GetComponent<KorvoButton>())
            korvo->CustomOnClickCallBack = [this] { OnClickButtonCancel(); };
    isCancel = false;
    isDecide = false;
    RefreshTexts();
}

void DebugRoomSelectorUI::Update() {
    // Cancelling is final: coming back to the lobby does not revive the list.
    if (isCancel) return;
    if (LobbyRooms()) {
        RefreshTexts();
    } else {
        isCancel = true;
    }
}

void DebugRoomSelectorUI::SetRoom(int buttonId) {
    const std::optional<std::vector<RoomListEntry>> rooms = LobbyRooms();
    // Checked against the current list: with three rooms, button 4 does nothing and button 3 takes
    // index 2.
    if (!rooms || buttonId < 1 || static_cast<std::size_t>(buttonId) > rooms->size()) return;
    roomName = (*rooms)[static_cast<std::size_t>(buttonId - 1)].name;
    isDecide = true;
}

void DebugRoomSelectorUI::RefreshTexts() {
    const std::optional<std::vector<RoomListEntry>> rooms = LobbyRooms();
    for (std::size_t i = 0; i < textList.size(); ++i) {
        engine::Text* label = textList[i].Get();
        if (!label) continue;
        if (rooms && i < rooms->size()) {
            const RoomListEntry& room = (*rooms)[i];
            label->SetText("部屋番号：" + Shown(room, Key::Kind::LobbyKeyRoomNumber) + "\nプレイヤー名：" +
                           Shown(room, Key::Kind::LobbyKeyPlayerName) + "\nクエストID：" +
                           Shown(room, Key::Kind::LobbyKeyQuestId));
        } else {
            label->SetText("Empty");
        }
    }
}

std::string DebugRoomSelectorUI::LabelText(int buttonId) const {
    if (buttonId < 1 || buttonId > NumButton) return {};
    const engine::Text* label = textList[static_cast<std::size_t>(buttonId - 1)].Get();
    return label ? label->text() : std::string();
}
