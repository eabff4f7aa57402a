#pragma once
// The common straight shot of bosses and regular monsters (needles, water and snow balls, energy
// bullets, meteors): set up from a master row with its life counted automatically, it flies along
// its angle at the row's speed, per second (UnitPerSec) or per frame (FrameBase) of its enemy
// clock, pointing along its flight; with a spin above 0 its picture (offsetTransform) turns by that
// many degrees per enemy frame. Hits, walls and its end are the simple bullet's.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackStraightBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackStraightBullet";
    enum class Progress : int { UnitPerSec = 0, FrameBase = 1 };

    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(Progress progressKind, float angle, EnemyObject* owner,
               const KorvoMasterData::MasterEnemyAttack& master, PositionCallback onDestroy,
               float rotationDegreePerFrame);
    // One spin step of the picture over deltaTime enemy frames.
    void UpdateRotation(float deltaTime);

    Progress GetProgress() const { return progress; }
    float RotationDegreePerFrame() const { return rotationDegreePerFrame; }
    // The child carrying the picture (template field).
    engine::Transform* offsetTransform = nullptr;

  protected:
    void MoveProgress(float dt) override;
    // Degrees the object is turned by beyond its flight's angle (a picture drawn pointing up: -90).
    virtual float FacingOffset() const { return 0.0f; }

  private:
    Progress progress = Progress::UnitPerSec;
    float rotationDegreePerFrame = 0.0f;
};
