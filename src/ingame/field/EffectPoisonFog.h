#pragma once
// The poison fog on screen, one per quest, a child of the camera-after-update manager: a body
// sprite of one screen whose top edge lies on the fog line (child "Fog") and a line sprite at the
// line (child "Line", lineOffset above it); a child the template leaves without a sprite draws a
// white square in its renderer's colour. It follows the camera after the camera has moved.
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WhiteSquare.h"
#include "ingame/core/CameraAfterUpdate.h"

class EffectPoisonFog : public CameraAfterUpdateObject {
  public:
    void UpdateAfterCamera() override;
    void SetAlpha(float alpha) { fogAlpha = alpha; }
    void SetPoisonYOffset(float y) { poisonYOffset = y; }
    void SetFogEnabled(bool flag) { fogEnabled = flag; }

    float lineOffset = 0.0f;

  protected:
    void Start() override;

  private:
    void CameraSetUp();
    void SetLinePosture(engine::Vector3 cameraPosition);

    engine::ObjectRef<engine::Camera> mainCamera;
    float originalSize = 1.0f;
    engine::ObjectRef<engine::SpriteRenderer> fogSprite;
    float fogAlpha = 0.0f;
    bool currentFogActive = false;
    float spriteHeight = 0.0f;
    float poisonYOffset = 0.0f;
    engine::ObjectRef<engine::SpriteRenderer> lineSprite;
    bool fogEnabled = false;
    engine::WhiteSquare square;
};
