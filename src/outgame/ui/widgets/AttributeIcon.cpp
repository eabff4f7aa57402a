/*
 * Sets the active state of each element's object by comparing the type with that object's element,
 * so a new type also hides the icon of the one before. An unassigned object is skipped.
 */
#include "outgame/ui/widgets/AttributeIcon.h"

#include <utility>
#include "engine/object/GameObject.h"

#include "masterdata/definitions/ElementDefs.h"

void AttributeIcon::SetType(int type) {
    using Element = ElementDefs::Type;
    const std::pair<engine::GameObject*, Element> icons[] = {{attributeIconFire.Get(), Element::Fire},
                                                             {attributeIconWater.Get(), Element::Water},
                                                             {attributeIconTree.Get(), Element::Wood}};
    for (const auto& [icon, element] : icons)
        if (icon) icon->SetActive(type == static_cast<int>(element));
}
