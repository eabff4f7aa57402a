#pragma once
// The poison fog of one area: a horizontal line that starts 8 units below the map and climbs in
// steps (wait, climb, wait, ...); everything strictly below the line is in the fog. Times are in
// 60 Hz frame units. The processor pushes its alpha and line height to the shared screen effect
// through its owner. A climb time of 0 climbs at once.
#include "engine/math/Vector3.h"

namespace KorvoMasterData {
class MasterQuestAreaResource;
}

// What the fog needs of its map object and the managers around it.
class IPoisonFogOwner {
  public:
    virtual ~IPoisonFogOwner() = default;
    virtual float MapWorldY() const = 0;
    // The spawner gate: the fog's remaining time runs only while it is set.
    virtual bool EnableSpawnerProgress() const = 0;
    virtual bool HasCurrentPlayer() const = 0;
    virtual void SetPoisonFogEnabled(bool flag) = 0;
    virtual void SetPoisonFogAlpha(float alpha) = 0;
    virtual void SetPoisonYOffset(float y) = 0;
};

class MapPoisonFogProcesser {
  public:
    enum class Phase : int { None = 0, Wait = 1, Progress = 2 };

    void Setup(IPoisonFogOwner* mapObj, const KorvoMasterData::MasterQuestAreaResource& questAreaInfo,
               int additionalSecond, float startupAdjustTimer);
    void Progress(float dt);
    bool IsInPoision(engine::Vector3 position) const;
    int PoisonFogDamage(engine::Vector3 position) const;
    int GetPoisonFogRemainSecond() const;

    Phase GetPhase() const { return phase; }
    float CurrentPositionY() const { return currentPositionY; }
    float FogAlpha() const { return fogAlpha; }
    bool IsEnabled() const { return poisonFogEnebled; }

  private:
    float remainTimer = 0.0f;
    int poisonDamage = 0;
    float fogAlpha = 0.0f;
    Phase phase = Phase::None;
    float timer = 0.0f;
    float waitTime = 0.0f;
    float currentPositionY = 0.0f;
    float basePositionY = 0.0f;
    float progressDistance = 0.0f;
    float progressTime = 0.0f;
    IPoisonFogOwner* myMapObject = nullptr;
    bool poisonFogEnebled = false;
};
