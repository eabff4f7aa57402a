#pragma once
// The stacked HP gauge over middle bosses and elite monsters: one bar holds a fixed share of a
// reference HP (the area's, or the enemy's own maximum), bars stack bottom-up by colour index, and
// an enemy weaker than one bar shows a shorter bar with the same left edge. CalcGaugeParam is also
// what the HUD's boss header reads for big bosses.
//
// The gauge object (template EnemyHpGauge, on the MapObjectUI canvas) starts hidden; once wanted
// (SetDisplayFlag) it sits over its enemy each frame after the updates, colours and fills its bar
// by CalcGaugeParam, shows the shield bar in the shield's colour while the shield holds, and the
// target mark while the enemy is still a kill target of its wave's clear condition. The element
// icons tell the enemy's element (with their frames on middle bosses). It destroys itself on the
// first frame it finds its enemy gone or dead (at its start, or while wanted).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/Element.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class EnemyObject;
class IEnemyMapHost;

// Any enemy HP display (the gauge here, the HUD's boss header).
class IEnemyHpGauge {
  public:
    virtual ~IEnemyHpGauge() = default;
    virtual int GetCurrentGaugeColorIndex() const = 0;
    virtual void SetDisplayFlag(bool flag) = 0;
};

class EnemyHPGauge : public engine::Behaviour, public IEnemyHpGauge {
  public:
    static constexpr const char* kTypeName = "EnemyHPGauge";
    static constexpr float baseGaugeWidth = 193.0f;
    // Race MiddleBossLich: always 5 bars over its own maximum HP.
    static constexpr int lichRace = 52;
    static constexpr int lichGaugeMaxColorType = 5;

    struct GaugeParam {
        int index = 0;
        float fill = 0.0f;
    };
    // (bar index, fill of that bar) of currentHp in bars of eachGaugeValue, maxType bars at most;
    // 64-bit integer arithmetic, a divisor of 0 giving 0.
    static GaugeParam CalcGaugeParam(int maxType, std::int64_t currentHp, std::int64_t maxHp,
                                     std::int64_t eachGaugeValue);

    // The gauge's layout for an enemy: bars, HP per bar and the width rate of a weak enemy.
    struct Layout {
        int gaugeMaxColorType = 1;
        std::int64_t gaugeReferenceHp = 0;
        std::int64_t gaugeEachValue = 0;
        // 1, or maxHp / gaugeEachValue when the enemy holds less than one bar.
        float widthRate = 1.0f;
        // How far the gauge moves left so the shorter bar keeps its left edge.
        float leftShift = 0.0f;
    };
    // A bar count below 1 is taken as 1 with a warning naming `where` (the quest and area); a
    // reference of 0 falls back to the maximum HP.
    static Layout CalcLayout(int race, int areaGaugeType, std::int64_t referenceHp, std::int64_t maxHp,
                             const std::string& where);

    // --- The gauge object.
    void Setup(IEnemyMapHost* mapObj, int spawnerId, std::uint16_t enemyId, Element::Type elementType,
               std::int64_t gaugeReferenceHp);
    void SetDisplayFlag(bool flag) override { displayFlag = flag; }
    int GetCurrentGaugeColorIndex() const override { return currentGaugeColorIndex; }
    bool IsDisplayed() const { return displayStatus; }
    bool IsShieldDisplayed() const { return shieldDisplayStatus; }
    const Layout& GaugeLayout() const { return layout; }

    // Template fields.
    engine::ObjectRef<engine::RectTransform> myRectTransform;
    engine::ObjectRef<engine::GameObject> uis;
    engine::ObjectRef<engine::Image> hpGauge;
    engine::ObjectRef<engine::Image> hpFrame;
    engine::ObjectRef<engine::Image> hpBase;
    engine::ObjectRef<engine::GameObject> shieldGaugeObject;
    engine::ObjectRef<engine::Image> shieldGauge;
    engine::ObjectRef<engine::GameObject> elementFireFrameObject;
    engine::ObjectRef<engine::GameObject> elementWaterFrameObject;
    engine::ObjectRef<engine::GameObject> elementPlantFrameObject;
    engine::ObjectRef<engine::GameObject> elementFireObject;
    engine::ObjectRef<engine::GameObject> elementWaterObject;
    engine::ObjectRef<engine::GameObject> elementPlantObject;
    engine::ObjectRef<engine::GameObject> targetMarkObject;
    engine::Vector3 middleBossElementIconPosition{-124.0f, 10.0f, 0.0f};

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    // The enemy on its map, none when it is gone or dead.
    EnemyObject* LiveEnemy() const;
    void ApplyWidth();
    void ApplyElement(const EnemyObject& enemy);
    void UpdateShield(const EnemyObject& enemy);

    IEnemyMapHost* mapObj = nullptr;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    Element::Type elementType = Element::Type::None;
    std::int64_t gaugeReferenceHp = 0;
    Layout layout;
    int currentGaugeColorIndex = 0;
    float gaugeDisplayOffsetY = 0.0f;
    bool displayFlag = false;
    bool displayStatus = false;
    bool shieldDisplayStatus = false;
    Element::Type currentShieldGaugeColorType = Element::Type::None;
    engine::ObjectRef<engine::Camera> cam;
    engine::ObjectRef<engine::RectTransform> canvasRect;
};
