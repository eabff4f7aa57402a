/*
 * Keeps two sprites, a fog body and a line, in place against the main camera. Setters only store
 * the alpha, the fog height and the enabled flag; UpdateAfterCamera later reads them and does the
 * placing. Start has to find the child renderers before CameraSetUp can size them. CameraSetUp
 * also runs again when the camera reference has gone, and it sets alpha and height back to zero,
 * so both must then be supplied again.
 */
#include "ingame/field/EffectPoisonFog.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderServer.h"

namespace {

engine::SpriteRenderer* ChildRenderer(engine::Transform* parent, const char* name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name)
            return parent->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>();
    return nullptr;
}

}  // namespace

void EffectPoisonFog::Start() {
    fogSprite = ChildRenderer(transform(), "Fog");
    lineSprite = ChildRenderer(transform(), "Line");
    // A renderer the template leaves without a sprite draws the white square, tinted.
    for (engine::SpriteRenderer* renderer : {fogSprite.Get(), lineSprite.Get()})
        if (renderer && !renderer->sprite()) renderer->SetSprite(square.For(engine::RenderServer::device()));
    CameraSetUp();
    SetLinePosture(engine::Vector3::zero);
}

void EffectPoisonFog::CameraSetUp() {
    mainCamera = engine::Camera::main();
    fogAlpha = 0.0f;
    currentFogActive = false;
    poisonYOffset = 0.0f;
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // The fallback of 1 keeps the division by originalSize in UpdateAfterCamera from dividing by
    // zero.
    originalSize = camera->orthographicSize() > 0.0f ? camera->orthographicSize() : 1.0f;
    spriteHeight = 2.0f * camera->orthographicSize();
    if (engine::SpriteRenderer* fog = fogSprite.Get()) {
        // Sized once for the starting zoom; later zoom reaches it through the root's scale. With
        // size 5 the height is 10, and at size 10 the root's scale of 2 makes it 20.
        fog->transform()->SetLocalScale({camera->aspect() * spriteHeight, spriteHeight, 1.0f});
        fog->gameObject()->SetActive(false);
    }
    if (engine::SpriteRenderer* line = lineSprite.Get())
        line->transform()->SetLocalScale({camera->aspect() * spriteHeight * 4.0f, 1.0f, 1.0f});
}

void EffectPoisonFog::SetLinePosture(engine::Vector3 cameraPosition) {
    if (engine::SpriteRenderer* line = lineSprite.Get())
        line->transform()->SetPosition({cameraPosition.x, poisonYOffset + lineOffset, 0.0f});
}

void EffectPoisonFog::UpdateAfterCamera() {
    if (!fogEnabled) return;
    if (!mainCamera.Get()) CameraSetUp();
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const engine::Vector3 p = camera->transform()->position();
    const float s = camera->orthographicSize();
    spriteHeight = 2.0f * s;
    transform()->SetLocalScale({s / originalSize, s / originalSize, 1.0f});
    // The centre sits half a screen below the fog line, but never above the camera. With s = 5 and
    // the camera at y 0, a line at 2 gives centre -3 and top edge 2; a line at 8 would give 3, so
    // 0 is taken and the body covers the screen.
    transform()->SetPosition({p.x, std::min(poisonYOffset - s, p.y), p.z + 1.0f});
    if (engine::SpriteRenderer* fog = fogSprite.Get()) {
        if (fogAlpha <= 0.0f) {
            if (currentFogActive) fog->gameObject()->SetActive(false);
            currentFogActive = false;
        } else {
            if (!currentFogActive) fog->gameObject()->SetActive(true);
            currentFogActive = true;
            engine::Color color = fog->color();
            color.a = fogAlpha;
            fog->SetColor(color);
        }
    }
    // Must follow the root's move, which carries the child along; the line keeps its own world
    // height even when the body is capped at the camera.
    SetLinePosture(p);
}
