#pragma once
// The room list the debug start screen shows while a developer device joins a co-op room
// (template "UI/DebugRoomSelectorUI"): five buttons for the first five rooms of the lobby's list,
// each labelled with the room's number, creator and quest, and a cancel button. While the device
// is in the lobby the labels follow the list; once it is not, the list counts as cancelled.
#include <array>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}

class DebugRoomSelectorUI : public engine::Behaviour {
  public:
    static constexpr int NumButton = 5;

    void OnClickButton1() { SetRoom(1); }
    void OnClickButton2() { SetRoom(2); }
    void OnClickButton3() { SetRoom(3); }
    void OnClickButton4() { SetRoom(4); }
    void OnClickButton5() { SetRoom(5); }
    // In the lobby, with at least buttonId rooms listed: that room is chosen; otherwise nothing.
    void SetRoom(int buttonId);
    void OnClickButtonCancel() { isCancel = true; }

    bool IsCancel() const { return isCancel; }
    bool IsDecide() const { return isDecide; }
    const std::string& GetDecideRoomName() const { return roomName; }
    // The label of button n (1 to 5); "" when the template lacks it.
    std::string LabelText(int buttonId) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void RefreshTexts();

    std::array<engine::ObjectRef<engine::Text>, NumButton> textList;
    bool isCancel = false;
    bool isDecide = false;
    std::string roomName;
};
