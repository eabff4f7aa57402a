/*
 * Takes the first trigger contact by a PlayerBullet object whose name contains that of the torch
 * flames, records it, and sends those flames away.
 */
#include "ingame/tap/items/Tatsumaki/TapItemTatsumakiTorchReceiver.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/tap/items/Torch/TapItemTorchFlames.h"

void TapItemTatsumakiTorchReceiver::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = *other.gameObject();
    if (hitTorch || !object.CompareTag("PlayerBullet") ||
        object.name().find("TapItemTorchFlames") == std::string::npos)
        return;
    // Set first, so a further contact meets the check above and returns.
    hitTorch = true;
    gameObject()->SetActive(false);
    if (auto* flames = object.GetComponent<TapItemTorchFlames>()) flames->Disappear();
}
