/*
 * Picks an empty slot's placeholder picture from a configured list by equipment type and class,
 * and gives the button its tap action.
 */
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "masterdata/definitions/ClassType.h"
#include "outgame/ui/buttons/KorvoButton.h"

void EmptyEquipmentIcon::Setup(int equipmentType, int classType, std::function<void()> onClick) {
    // List order decides: a Common entry placed ahead of a class-specific one of the same type
    // wins for every class.
    const auto info = std::find_if(spriteInfos.begin(), spriteInfos.end(), [&](const SpriteInfo& candidate) {
        return candidate.equipmentType == equipmentType &&
               (candidate.classType == static_cast<int>(ClassType::Common) ||
                candidate.classType == classType);
    });
    if (engine::Image* shown = image.Get(); shown && info != spriteInfos.end())
        shown->SetSprite(info->weaponSprite);
    if (KorvoButton* tap = button.Get()) tap->CustomOnClickCallBack = std::move(onClick);
}
