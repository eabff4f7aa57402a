/*
 * Builds a chest's bubble by cloning. ShowSpeechBubble picks one of two templates by the half of
 * the screen, clones it under speechBubbleParentParent and calls Show on the clone, which in turn
 * clones an icon template for each reward through Copy. Cloning needs the installed
 * ComponentRegistry; without it an error is logged and nothing is made. Copy records its clones in
 * displayIconList, from which Hidden destroys them before the bubble itself, so a bubble serves
 * for one showing.
 */
#include "outgame/common/rewards/ChestSpeechBubble.h"

#include "assets/AssetCrateReleaseLabel.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

ChestSpeechBubbleItemParam::ChestSpeechBubbleItemParam(const KorvoFunctionApp::MissionReward& reward)
    : ChestSpeechBubbleItemParam(reward.id, reward.amount, reward.unit_type, reward.rarity) {}

ChestSpeechBubbleItemParam::ChestSpeechBubbleItemParam(const KorvoMasterData::MasterTotalLoginReward& reward)
    : ChestSpeechBubbleItemParam(reward.item_id, reward.item_num, reward.unit_type, reward.rarity) {}

// Parents the clone under itemParent and returns it still to be set up, or nullptr without a
// registry, in which case Show goes on to the next reward.
engine::GameObject* ChestSpeechBubble::Copy(const engine::Behaviour& iconBase) {
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) {
        engine::Debug::LogError("[ChestSpeechBubble] No component registry is installed: no icon is made");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::ObjectClone::Instantiate(*registry, *iconBase.gameObject(), itemParent.Get());
    // Activated explicitly, so the icon shows even when its template is kept inactive.
    copy->SetActive(true);
    displayIconList.emplace_back(copy);
    return copy;
}

// Icons are appended to displayIconList, not replaced, so a second call before Hidden would add to
// the first set.
void ChestSpeechBubble::Show(engine::Vector2 targetPosition, const ChestSpeechBubbleSetparam& setParam) {
    gameObject()->SetActive(true);
    engine::RectTransform* bubble = speechBubble.Get();
    if (bubble) bubble->SetPosition(engine::Vector3(targetPosition.x, targetPosition.y, 0.0f));
    const MasterDataManager* master = MasterDataManager::Instance();
    for (const ChestSpeechBubbleItemParam& item : setParam.Items) {
        if (item.UnitType == static_cast<int>(UnitType::Equipment)) {
            const KorvoMasterData::MasterEquipment* row =
                master ? master->GetEquipmentByWeaponID(item.Id) : nullptr;
            // A missing MasterDataManager counts as a missing row: equipment is left out while
            // other items still get their icons.
            if (!row || !equipIconBase) continue;
            if (engine::GameObject* copy = Copy(*equipIconBase))
                copy->GetComponent<EquipmentIcon>()->Setup(*row, item.Rarity, 0, 0, 0, nullptr, nullptr,
                                                           AssetCrateReleaseLabel::Outgame, false);
            continue;
        }
        if (!itemIconBase) continue;
        if (engine::GameObject* copy = Copy(*itemIconBase))
            copy->GetComponent<ItemIcon>()->SetupByUnitType(item.Id, item.UnitType, item.Amount,
                                                            AssetCrateReleaseLabel::Outgame, false);
    }
    if (bubble) bubble->gameObject()->SetActive(true);
}

void ChestSpeechBubble::Hidden() {
    // An icon whose object is already gone yields null and is skipped.
    for (const auto& icon : displayIconList)
        if (engine::GameObject* object = icon.Get()) engine::Object::Destroy(object);
    displayIconList.clear();
    if (engine::RectTransform* bubble = speechBubble.Get()) bubble->gameObject()->SetActive(false);
    // The component's own object goes too, so the pointer that ShowSpeechBubble returned must not
    // be used after Hidden.
    engine::Object::Destroy(gameObject());
}

ChestSpeechBubble* SpeechBubbleManager::ShowSpeechBubble(const ChestSpeechBubbleSetparam& displaySpeechBubble,
                                                         engine::Vector2 targetPosition) {
    // The half is taken as a float, so an odd width keeps its half pixel: at width 1081 the middle
    // is 540.5, x = 540 takes chestSpeechBubble and x = 541 takes chestSpeechBubbleReverse. A
    // position exactly on the middle takes the reverse.
    const bool leftOfMiddle = targetPosition.x < static_cast<float>(engine::Screen::width()) / 2.0f;
    const ChestSpeechBubble* original =
        leftOfMiddle ? chestSpeechBubble.Get() : chestSpeechBubbleReverse.Get();
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!original || !registry) {
        engine::Debug::LogError(
            "[SpeechBubbleManager] No bubble template or component registry: no bubble is shown");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::ObjectClone::Instantiate(*registry, *original->gameObject(), speechBubbleParentParent.Get());
    auto* bubble = copy->GetComponent<ChestSpeechBubble>();
    bubble->Show(targetPosition, displaySpeechBubble);
    return bubble;
}
