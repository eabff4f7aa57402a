/*
 * Activates the badge object and writes the count through a static formatter that clamps it: 7
 * reads "7" and 120 reads "99".
 */
#include "outgame/home/HomeBadge.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void HomeBadge::Setup(int count) {
    if (count <= 0) return;
    if (engine::GameObject* badge = badgeObject.Get()) badge->SetActive(true);
    if (engine::Text* text = badgeCountVale.Get()) text->SetText(CreateBadgeCountString(count));
}

std::string HomeBadge::CreateBadgeCountString(int count) {
    return std::to_string(std::min(count, maxValue));
}
