/*
 * Works out how an enemy's HP splits into stacked bars and draws the result over the enemy. Setup
 * stores the ids, Start turns them into a fixed layout and a hidden gauge, and LateUpdate then
 * reads the enemy's current HP and shield while the gauge is wanted. The two Calc functions use
 * only their arguments, so they can be called without a gauge object. The enemy is looked up by id
 * for each use and never kept, so its removal is noticed at the next lookup.
 */
#include "ingame/enemies/core/marks/EnemyHPGauge.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/core/InGameColors.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/hud/PlayerHPGauge.h"
#include "masterdata/tables/EnemyTables.h"

namespace {
std::int64_t Quotient(std::int64_t a, std::int64_t b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

// The top bar takes whatever the lower bars leave, so its capacity can differ from the others.
// With 3 bars of 100 and a maximum of 250, the top bar holds 50 and is full at 250 HP; with a
// maximum of 450 it holds 250. If each is 0, the index stays 0 and the fill is the plain share of
// the maximum HP.
EnemyHPGauge::GaugeParam EnemyHPGauge::CalcGaugeParam(int maxType, std::int64_t currentHp, std::int64_t maxHp,
                                                      std::int64_t each) {
    const std::int64_t last = static_cast<std::int64_t>(maxType) - 1;
    const std::int64_t top = std::min(last, Quotient(maxHp, each));
    std::int64_t index = 0;
    if (each != 0) {
        const std::int64_t q = currentHp / each;
        // HP exactly on a boundary belongs to the lower bar, shown full, rather than to the next
        // one shown empty: 200 HP in bars of 100 gives index 1 and fill 1, while 250 gives index
        // 2. At 0 HP the quotient is 0, so the index cannot drop to -1.
        index = std::min(last, q > 0 && currentHp % each == 0 ? q - 1 : q);
    }
    const std::int64_t capacity = index == top ? std::max<std::int64_t>(1, maxHp - each * top) : each;
    const double fill =
        capacity == 0 ? 0.0 : static_cast<double>(currentHp - each * index) / static_cast<double>(capacity);
    return {static_cast<int>(index), static_cast<float>(fill)};
}

EnemyHPGauge::Layout EnemyHPGauge::CalcLayout(int race, int areaGaugeType, std::int64_t referenceHp,
                                              std::int64_t maxHp, const std::string& where) {
    Layout layout;
    if (race == lichRace) {
        layout.gaugeMaxColorType = lichGaugeMaxColorType;
        layout.gaugeReferenceHp = maxHp;
    } else {
        if (areaGaugeType < 1)
            engine::Debug::LogWarning("[EnemyHPGauge] " + where + ": middle_boss_max_hp_gauge_type " +
                                      std::to_string(areaGaugeType) + " is below 1; the gauge shows 1 bar");
        // The lower limit of 1 also keeps the division into bars below from dividing by zero.
        layout.gaugeMaxColorType = std::max(1, areaGaugeType);
        layout.gaugeReferenceHp = referenceHp != 0 ? referenceHp : maxHp;
    }
    // The division drops the remainder, which CalcGaugeParam gives back to the top bar: 1000 HP in
    // 3 bars makes 333 each, and the top bar holds 1000 - 666 = 334.
    layout.gaugeEachValue = layout.gaugeReferenceHp / layout.gaugeMaxColorType;
    if (layout.gaugeEachValue > 0 && maxHp < layout.gaugeEachValue)
        layout.widthRate =
            static_cast<float>(static_cast<double>(maxHp) / static_cast<double>(layout.gaugeEachValue));
    // Half of the lost width, because a rect that shrinks around its centre loses half on each
    // side. For 60 HP in bars of 100 the rate is 0.6, the width 115.8 and the shift 38.6.
    layout.leftShift = (baseGaugeWidth - layout.widthRate * baseGaugeWidth) / 2.0f;
    return layout;
}

// --- The gauge object.

void EnemyHPGauge::Setup(IEnemyMapHost* map, int spawner, std::uint16_t enemy, Element::Type element,
                         std::int64_t referenceHp) {
    // The map is held as a plain pointer, so it has to outlive the gauge. Setup must come before
    // Start, which builds the layout from these values once.
    mapObj = map;
    spawnerId = spawner;
    enemyId = enemy;
    elementType = element;
    gaugeReferenceHp = referenceHp;
}

// A result also proves that mapObj is set, which is why Start and LateUpdate use mapObj without a
// check of their own after this call.
EnemyObject* EnemyHPGauge::LiveEnemy() const {
    auto* map = dynamic_cast<IEnemySpawnerMapHost*>(mapObj);
    EnemyObject* enemy = map ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
    return enemy && !enemy->isDead ? enemy : nullptr;
}

void EnemyHPGauge::Start() {
    cam = engine::Camera::main();
    engine::Canvas* canvas = FindCanvas(::ManagerHolder(), CanvasManagerDefs::Kind::GameControll);
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
    EnemyObject* enemy = LiveEnemy();
    if (!enemy) {
        engine::Destroy(gameObject());
        return;
    }
    const KorvoMasterData::MasterEnemy* row = enemy->EnemyData();
    const IngameManagerBase* ingame = IngameManagerBase::Instance();
    const std::string where = "quest " + std::to_string(ingame ? ingame->startQuestId : 0) + ", area " +
                              std::to_string(mapObj->GetMapId());
    layout = CalcLayout(row ? row->race_id : 0, mapObj->GetMiddleBossMaxHpGaugeType(), gaugeReferenceHp,
                        enemy->GetMaxHp(), where);
    ApplyWidth();
    ApplyElement(*enemy);
    // This clears a display request made before Start, so SetDisplayFlag has to be called
    // afterwards to take effect.
    displayFlag = displayStatus = shieldDisplayStatus = false;
    currentShieldGaugeColorType = Element::Type::None;
    for (engine::GameObject* hidden : {uis.Get(), shieldGaugeObject.Get(), targetMarkObject.Get()})
        if (hidden) hidden->SetActive(false);
    const EnemyObject::ShieldState* shield = enemy->GetShieldState();
    // A shield in effect at this moment lifts the gauge by one unit; the offset is not worked out
    // again when the shield breaks.
    gaugeDisplayOffsetY = enemy->GetHpGaugeOffset() + (shield && shield->IsEffective() ? 1.0f : 0.0f);
}

// Scales the sizes and positions the rects have now, so a second call would shrink and shift them
// again.
void EnemyHPGauge::ApplyWidth() {
    for (engine::Image* image : {hpFrame.Get(), hpGauge.Get(), hpBase.Get()}) {
        engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
        if (!rect) continue;
        const engine::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta(engine::Vector2(size.x * layout.widthRate, size.y));
        const engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition(engine::Vector2(at.x - layout.leftShift, at.y));
    }
}

void EnemyHPGauge::ApplyElement(const EnemyObject& enemy) {
    const bool middleBoss = enemy.IsMiddleBoss();
    const struct {
        Element::Type type;
        engine::GameObject* icon;
        engine::GameObject* frame;
    } icons[] = {{Element::Type::Fire, elementFireObject.Get(), elementFireFrameObject.Get()},
                 {Element::Type::Water, elementWaterObject.Get(), elementWaterFrameObject.Get()},
                 {Element::Type::Wood, elementPlantObject.Get(), elementPlantFrameObject.Get()}};
    for (const auto& entry : icons) {
        // At most one icon matches, and an element other than these three leaves them all hidden.
        const bool shown = entry.type == elementType;
        if (entry.icon) {
            entry.icon->SetActive(shown);
            if (middleBoss) entry.icon->transform()->SetLocalPosition(middleBossElementIconPosition);
        }
        if (entry.frame) entry.frame->SetActive(shown && middleBoss);
    }
}

void EnemyHPGauge::LateUpdate() {
    engine::GameObject* shown = uis.Get();
    // While the gauge is not wanted nothing else runs, not even the check for a dead enemy. The
    // SetActive calls are made only when the state changes.
    if (!displayFlag) {
        if (displayStatus && shown) shown->SetActive(false);
        displayStatus = false;
        return;
    }
    if (!displayStatus && shown) shown->SetActive(true);
    displayStatus = true;
    EnemyObject* enemy = LiveEnemy();
    if (!enemy) {
        engine::Destroy(gameObject());
        return;
    }
    const engine::Camera* camera = cam.Get();
    const engine::RectTransform* canvas = canvasRect.Get();
    if (engine::RectTransform* self = myRectTransform.Get(); self && camera && canvas)
        self->SetAnchoredPosition(PlayerHPGauge::WorldToCanvasPoint(
            *camera, *canvas, enemy->GetCenterPosition() + engine::Vector3(0.0f, gaugeDisplayOffsetY, 0.0f)));
    const GaugeParam param =
        CalcGaugeParam(layout.gaugeMaxColorType, enemy->GetHp(), enemy->GetMaxHp(), layout.gaugeEachValue);
    if (engine::Image* gauge = hpGauge.Get()) {
        const IngameManagerBase* ingame = IngameManagerBase::Instance();
        const InGameColors* colors = ingame ? ingame->inGameColros().get() : nullptr;
        // An index beyond the colour table keeps the previous colour, while the fill is still
        // updated.
        if (colors && param.index < static_cast<int>(colors->EnemyHpGaugeArray.size()))
            gauge->SetColor(colors->EnemyHpGaugeArray[static_cast<std::size_t>(param.index)]);
        gauge->SetFillAmount(param.fill);
    }
    currentGaugeColorIndex = param.index;
    if (engine::GameObject* mark = targetMarkObject.Get()) {
        const KorvoMasterData::MasterEnemy* row = enemy->EnemyData();
        // Asked again each frame, since the answer can change while the enemy lives.
        const bool target = row && mapObj->IsClearConditionEnemy(row->id, enemy->GetSpawnedWave());
        if (mark->activeSelf() != target) mark->SetActive(target);
    }
    UpdateShield(*enemy);
}

// Follows the shield's state from frame to frame, switching the bar object only when the shield
// appears or goes.
void EnemyHPGauge::UpdateShield(const EnemyObject& enemy) {
    engine::GameObject* bar = shieldGaugeObject.Get();
    const EnemyObject::ShieldState* shield = enemy.GetShieldState();
    if (!shield || !shield->IsEffective()) {
        if (shieldDisplayStatus && bar) bar->SetActive(false);
        shieldDisplayStatus = false;
        return;
    }
    if (!shieldDisplayStatus && bar) bar->SetActive(true);
    shieldDisplayStatus = true;
    engine::Image* gauge = shieldGauge.Get();
    if (!gauge) return;
    // None means not coloured yet, so the colour is tried again each frame until the colour set is
    // available and is then left as it is.
    if (currentShieldGaugeColorType == Element::Type::None) {
        const IngameManagerBase* ingame = IngameManagerBase::Instance();
        if (const InGameColors* colors = ingame ? ingame->inGameColros().get() : nullptr) {
            const Element::Type element = shield->ShieldElementType();
            gauge->SetColor(element == Element::Type::Fire    ? colors->EnemyShieldColorFire
                            : element == Element::Type::Water ? colors->EnemyShieldColorWater
                                                              : colors->EnemyShieldColorWood);
            currentShieldGaugeColorType = element;
        }
    }
    // A shield without a maximum shows an empty bar instead of dividing by zero.
    gauge->SetFillAmount(
        shield->MaxHp() > 0 ? static_cast<float>(shield->Hp()) / static_cast<float>(shield->MaxHp()) : 0.0f);
}
