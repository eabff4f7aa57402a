#pragma once
// The automatic party's choices (AutoPartyEditPopup): a preferred class, element and weapon
// property in three toggle groups, restored from and stored to the local preferences; deciding
// hands them to the opener and closes. A close by any other way hands nothing.
#include <functional>
#include <memory>

#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/ElementDefs.h"
#include "outgame/party/AutoPartyGenerator.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class KorvoButton;
class ToggleGroupController;

class AutoPartyEditPopupParam : public OutGamePopupParamBase {
  public:
    using CloseAction =
        std::function<void(ClassType, ElementDefs::Type, AutoPartyGenerator::PriorityWeaponParameter)>;

    explicit AutoPartyEditPopupParam(CloseAction onCloseAction) : OnCloseAction(std::move(onCloseAction)) {}

    CloseAction OnCloseAction;
};

class AutoPartyEditPopup : public PopupControllerBase {
  public:
    // The choice of each toggle index; -1 or an index outside a table chooses 0.
    static constexpr ClassType ClassTypes[] = {ClassType::Tank, ClassType::Attacker, ClassType::Support,
                                               ClassType{0}};
    static constexpr ElementDefs::Type ElementTypes[] = {ElementDefs::Type::Fire, ElementDefs::Type::Water,
                                                         ElementDefs::Type::Wood, ElementDefs::Type::None};
    static constexpr AutoPartyGenerator::PriorityWeaponParameter PriorityWeaponParameters[] = {
        AutoPartyGenerator::PriorityWeaponParameter::Element,
        AutoPartyGenerator::PriorityWeaponParameter::Attack};

    // --- template ---
    engine::ObjectRef<ToggleGroupController> classToggleGroupController;
    engine::ObjectRef<ToggleGroupController> elementToggleGroupController;
    engine::ObjectRef<ToggleGroupController> weaponToggleGroupController;
    engine::ObjectRef<KorvoButton> decideButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickDecideButton();

  private:
    AutoPartyEditPopupParam::CloseAction onCloseAction;
};
