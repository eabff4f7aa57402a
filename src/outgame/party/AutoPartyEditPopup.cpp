/*
 * Lets the player pick a class, an element and a weapon priority, and hands the picks to a
 * callback. Setup stores the callback and restores the toggles from the local save. The decide
 * button then turns the toggle indices into values through the header's tables, saves the indices,
 * calls back and closes.
 */
#include "outgame/party/AutoPartyEditPopup.h"

#include <span>

#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/toggles/ToggleGroupController.h"

namespace {

constexpr KorvoLocalSaveKey kClassKey = KorvoLocalSaveKey::AutoPartyEditClassTypeIndex;
constexpr KorvoLocalSaveKey kElementKey = KorvoLocalSaveKey::AutoPartyEditElementTypeIndex;
constexpr KorvoLocalSaveKey kWeaponKey = KorvoLocalSaveKey::AutoPartyEditPriorityWeaponParameterIndex;

// An index of -1 or past the end gives the zero value: in the two-entry weapon table, index 1
// gives Attack and index 2 gives 0.
template <class T>
T Choice(std::span<const T> table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)]
                                                                : T{0};
}

// A missing toggle group reads as -1, which Choice turns into 0.
int SelectedIndex(const engine::ObjectRef<ToggleGroupController>& group) {
    const ToggleGroupController* shown = group.Get();
    return shown ? shown->GetSelectedIndex() : -1;
}

void Restore(const engine::ObjectRef<ToggleGroupController>& group, KorvoLocalSaveKey key) {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    // With nothing saved, or no save manager, the first toggle is selected.
    if (ToggleGroupController* shown = group.Get()) shown->SetSelectedIndex(save ? save->GetInt(key, 0) : 0);
}

}  // namespace

void AutoPartyEditPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    if (KorvoButton* decide = decideButton.Get())
        decide->CustomOnClickCallBack = [this] { OnClickDecideButton(); };
    // A parameter of another type leaves the callback as it was; deciding then still saves and
    // closes.
    if (auto record = std::dynamic_pointer_cast<AutoPartyEditPopupParam>(param))
        onCloseAction = record->OnCloseAction;
    Restore(classToggleGroupController, kClassKey);
    Restore(elementToggleGroupController, kElementKey);
    Restore(weaponToggleGroupController, kWeaponKey);
}

void AutoPartyEditPopup::OnClickDecideButton() {
    const int classIndex = SelectedIndex(classToggleGroupController);
    const int elementIndex = SelectedIndex(elementToggleGroupController);
    const int weaponIndex = SelectedIndex(weaponToggleGroupController);
    const ClassType classType = Choice<ClassType>(ClassTypes, classIndex);
    const ElementDefs::Type element = Choice<ElementDefs::Type>(ElementTypes, elementIndex);
    const auto priority =
        Choice<AutoPartyGenerator::PriorityWeaponParameter>(PriorityWeaponParameters, weaponIndex);
    // The toggle indices are saved, not the chosen values, because Restore feeds them straight
    // back to the groups. Reordering a table therefore changes what an old save means.
    if (LocalSaveManager* save = LocalSaveManager::Instance()) {
        save->SetInt(kClassKey, classIndex, true);
        save->SetInt(kElementKey, elementIndex, true);
        save->SetInt(kWeaponKey, weaponIndex, true);
    }
    engine::Debug::Log("[AutoPartyEditPopup] Class " + std::to_string(static_cast<int>(classType)) +
                       ", element " + std::to_string(static_cast<int>(element)) + ", weapon priority " +
                       std::to_string(static_cast<int>(priority)));
    if (onCloseAction) onCloseAction(classType, element, priority);
    Close();
}
