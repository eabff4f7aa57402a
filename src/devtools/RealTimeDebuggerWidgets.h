#pragma once
// Uniform widgets for a real-time debug overlay: dropdown options carrying an integer, integer
// reading of input fields. Their own event handlers do nothing; an overlay adds its listeners to
// the wrapped widgets.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace engine {
class InputField;
}  // namespace engine

namespace RealTimeDebugger::UI::uGUI {

class UIButton : public KorvoButton {
  public:
    virtual void OnClicked() {}

  protected:
    void Start() override;
};

class UIToggle : public engine::Toggle {};

// Wraps the dropdown on its own object.
class UIDropdown : public engine::Behaviour {
  public:
    class ItemData : public engine::Dropdown::OptionData {
      public:
        ItemData(std::string text, int data) : OptionData(std::move(text)), Data(data) {}
        int Data = 0;
    };

    engine::ObjectRef<engine::Dropdown> dropdown;

    int SelectedItemIndex() const;
    void AddOptions(const std::vector<std::shared_ptr<ItemData>>& ItemDataList);
    void ClearOptions();
    void SelectItem(int itemIndex);
    // The option at the index when it is an ItemData; null past the options or for a plain option.
    const ItemData* GetItemData(int itemIndex) const;
    void EnableInput(bool isEnable);

  protected:
    void Awake() override;
};

// Wraps the input field on its own object.
class UIInputField : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::InputField> inputField;

    std::string GetText() const;
    void SetText(const std::string& text);
    void EnableInput(bool isEnable);
    // The text as a whole number; 0 when it is none.
    int GetIntValue() const;

  protected:
    void Awake() override;
};

}  // namespace RealTimeDebugger::UI::uGUI
