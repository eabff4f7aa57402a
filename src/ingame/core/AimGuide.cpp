/*
 * Update looks the player up by id each frame and derives from it whether the arrow shows.
 * SetActive is called only when that answer changes, and the rotation is left alone while hidden.
 */
#include "ingame/core/AimGuide.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/core/IInGamePlayerRegistry.h"

void AimGuide::Start() {
    managerHolder_ = ManagerHolder();
    engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    arrow = first ? first->gameObject() : nullptr;
    if (arrow) arrow->SetActive(false);
    // Matches the arrow just hidden; Update compares against it.
    currentSetActive = false;
}

void AimGuide::Update() {
    const IInGamePlayer* player = FindPlayerById(managerHolder_, playerId);
    const bool show = player && player->IsUserControl() && !player->IsDead();
    if (show != currentSetActive) {
        if (arrow) arrow->SetActive(show);
        currentSetActive = show;
    }
    if (!show) return;
    // An angle of 30 gives -30 facing right and 210 facing left.
    const float z = horizontalDir == IInGamePlayer::HorizontalDirection::Right ? -angle : angle + 180.0f;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}
