#pragma once
// The boomer's poison pool (kind 384): set up from the row with its life not ending it, it hurts
// as the simple bullet does until its row life is over; then its colliders go off and it fades out
// over 60 enemy frames (its picture's alpha 1 to 0) and ends.
#include "engine/math/Color.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class ColoredMeshRenderer;
}

class EnemyPoison final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyPoison";
    enum class PoisonPhase : int { Gone = 0, Active = 1, Fading = 2 };
    static constexpr float FadeFrame = 60.0f;

    // The row's set-up without the automatic life end; colliders on, opaque, active.
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master);
    void SetMaterialColor(engine::Color color);

    // Hurts while active; the fade after the row life.
    void CommonUpdate() override;

    PoisonPhase Phase() const { return phase; }
    float Alpha() const { return alpha; }

    // Template field: the pool's picture.
    engine::ColoredMeshRenderer* spriteRenderer = nullptr;

  private:
    void SetCollidersEnabled(bool enabled);

    PoisonPhase phase = PoisonPhase::Gone;
    float alpha = 1.0f;
    float fadeTimer = 0.0f;
    engine::Color matColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
};
