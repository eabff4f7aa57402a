/*
 * Turns a tap on one of several tabs into the selected element, and keeps the highlight to one
 * tab. Awake wires each tab to OnClick, which reports the change; SelectToggle takes the silent
 * route to the same ShowSelected.
 */
#include "outgame/characters/CharacterListElementSelector.h"

#include "outgame/ui/tabs/KorvoTab.h"

void CharacterListElementSelector::Awake() {
    // Held as an ObjectRef and looked up again at each tap, so a toggle that outlives the selector
    // does nothing.
    engine::ObjectRef<CharacterListElementSelector> self(this);
    for (const engine::ObjectRef<KorvoTab>& ref : toggles)
        if (KorvoTab* toggle = ref.Get())
            toggle->OnClickCallBack = [self](int index) {
                if (CharacterListElementSelector* selector = self.Get()) selector->OnClick(index);
            };
}

void CharacterListElementSelector::OnClick(int index) {
    SelectedElementType = static_cast<ElementDefs::Type>(index);
    // The field is set first, so a listener that reads SelectedElementType already sees the new
    // element.
    if (OnChangeElement) OnChangeElement(SelectedElementType);
    ShowSelected(index);
}

void CharacterListElementSelector::SelectToggle(int tabIndex) {
    SelectedElementType = static_cast<ElementDefs::Type>(tabIndex);
    if (tabIndex >= 0 && tabIndex < static_cast<int>(toggles.size())) ShowSelected(tabIndex);
}

void CharacterListElementSelector::ShowSelected(int index) {
    // An index matching no toggle deselects them all.
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (KorvoTab* toggle = toggles[static_cast<std::size_t>(i)].Get()) toggle->SetSelected(i == index);
}
