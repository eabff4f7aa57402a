/*
 * Keeps both ids for the getters and passes the item id and the badge flag to whichever referenced
 * objects resolve; the frame id is only stored.
 */
#include "outgame/ui/widgets/ProfileIcon.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ProfileIcon::SetUp(int itemId, int iconFrameId, bool isBadge) {
    itemId_ = itemId;
    iconFrameId_ = iconFrameId;
    if (engine::Image* image = iconImage.Get()) image->SetColor(engine::Color(0.85f, 0.6f, 0.35f, 1.0f));
    if (engine::Text* text = iconText.Get()) text->SetText(std::to_string(itemId));
    if (engine::GameObject* badge = badgeObject.Get()) badge->SetActive(isBadge);
}
