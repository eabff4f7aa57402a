/*
 * Adapts engine widgets on the same object to a small debug interface. Each Awake looks the
 * component up once and keeps a reference to it. The other methods go through that reference, so
 * before Awake, or on an object without the component, setters do nothing and getters return a
 * default.
 */
#include "devtools/RealTimeDebuggerWidgets.h"

#include "devtools/DebugNumberText.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"

namespace RealTimeDebugger::UI::uGUI {

// Replaces any callback set before Start. The lambda calls the virtual OnClicked, so a derived
// button only overrides that method.
void UIButton::Start() {
    CustomOnClickCallBack = [this] { OnClicked(); };
}

void UIDropdown::Awake() {
    dropdown = gameObject()->GetComponent<engine::Dropdown>();
    if (engine::Dropdown* shown = dropdown.Get()) shown->onValueChanged.Add([](int) {});
}

// 0 stands for the first option and for a missing dropdown alike.
int UIDropdown::SelectedItemIndex() const {
    const engine::Dropdown* shown = dropdown.Get();
    return shown ? shown->value() : 0;
}

void UIDropdown::AddOptions(const std::vector<std::shared_ptr<ItemData>>& ItemDataList) {
    engine::Dropdown* shown = dropdown.Get();
    if (!shown) return;
    shown->AddOptions(engine::Dropdown::OptionList(ItemDataList.begin(), ItemDataList.end()));
}

void UIDropdown::ClearOptions() {
    if (engine::Dropdown* shown = dropdown.Get()) shown->ClearOptions();
}

void UIDropdown::SelectItem(int itemIndex) {
    if (engine::Dropdown* shown = dropdown.Get()) shown->SetValue(itemIndex);
}

// With three options, indexes 0 to 2 pass and -1 or 3 give null. The dropdown keeps the option, so
// don't hold the pointer past ClearOptions.
const UIDropdown::ItemData* UIDropdown::GetItemData(int itemIndex) const {
    const engine::Dropdown* shown = dropdown.Get();
    if (!shown || itemIndex < 0 || itemIndex >= static_cast<int>(shown->options().size())) return nullptr;
    return dynamic_cast<const ItemData*>(shown->options()[itemIndex].get());
}

void UIDropdown::EnableInput(bool isEnable) {
    if (engine::Dropdown* shown = dropdown.Get()) shown->SetInteractable(isEnable);
}

void UIInputField::Awake() {
    inputField = gameObject()->GetComponent<engine::InputField>();
    if (engine::InputField* field = inputField.Get()) field->onSubmit.Add([](const std::string&) {});
}

std::string UIInputField::GetText() const {
    const engine::InputField* field = inputField.Get();
    return field ? field->text() : std::string();
}

void UIInputField::SetText(const std::string& text) {
    if (engine::InputField* field = inputField.Get()) field->SetText(text);
}

void UIInputField::EnableInput(bool isEnable) {
    if (engine::InputField* field = inputField.Get()) field->SetInteractable(isEnable);
}

// A typed 0 and unreadable text give the same result.
int UIInputField::GetIntValue() const {
    return ParseDebugInt(GetText()).value_or(0);
}

}  // namespace RealTimeDebugger::UI::uGUI
