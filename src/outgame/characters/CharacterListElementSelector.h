#pragma once
// The row of element toggles of the character list (all, fire, water, wood): the toggle at array
// position i stands for element i. A tap on a toggle selects its element, tells the owner
// (OnChangeElement, which the owner must set) and shows only that toggle selected; SelectToggle
// shows an element the owner applies itself, without telling it.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/ElementDefs.h"

class KorvoTab;

class CharacterListElementSelector : public engine::Behaviour {
  public:
    // --- template ---
    std::vector<engine::ObjectRef<KorvoTab>> toggles;

    ElementDefs::Type SelectedElementType = ElementDefs::Type::None;
    std::function<void(ElementDefs::Type)> OnChangeElement;

    // A tabIndex outside the toggles changes SelectedElementType only.
    void SelectToggle(int tabIndex);
    void OnClick(int index);

  protected:
    void Awake() override;

  private:
    void ShowSelected(int index);
};
