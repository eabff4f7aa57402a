/*
 * Binds a panel to one boss by spawner and enemy id, then redraws its HP and shield in LateUpdate.
 * Setup draws the face and name first and sets hpGaugeType, the value IsBound tests, only once the
 * layer count has been checked; until then LateUpdate and UpdateHpGauge do nothing. The boss
 * pointer is not stored but looked up again through the current map, so a boss that has left the
 * map yields null instead of a stale pointer.
 */
#include "ingame/hud/boss/InGameBossHeaderStatusPanel.h"

#include <algorithm>

#include "assets/AssetCrateManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"

namespace {

MapObject* CurrentMapObject() {
    const MapManager* maps = MapManager::Instance();
    return maps ? maps->GetCurrentMapObject() : nullptr;
}

std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> Atlas(FetchablesKeys::AtlasType type) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    return assets ? assets->GetSpriteAtlasByType(type, AssetCrateReleaseLabel::Ingame) : nullptr;
}

}  // namespace

// GetHpString takes the first row that fits, so rows must run from the largest minDigits down;
// with the 4-digit row first, a 10-digit value would read in K instead of B.
const std::vector<InGameBossHeaderStatusPanel::HpAbbreviationSetting>
    InGameBossHeaderStatusPanel::DoubleModeHpAbbreviationSettings = {
        {13, 1'000'000'000'000, "T"},
        {10, 1'000'000'000, "B"},
        {7, 1'000'000, "M"},
        {4, 1'000, "K"},
};

// Each row starts seven digits later than its two-panel counterpart, so values of up to ten digits
// are written in full.
const std::vector<InGameBossHeaderStatusPanel::HpAbbreviationSetting>
    InGameBossHeaderStatusPanel::SingleModeHpAbbreviationSettings = {
        {20, 1'000'000'000'000, "T"},
        {17, 1'000'000'000, "B"},
        {14, 1'000'000, "M"},
        {11, 1'000, "K"},
};

// Counts the decimal digits, then divides by the first fitting row's divisor, cutting the
// remainder off: 1999 reads 1K in two panels. 1234567 has 7 digits, so it reads 1M in two panels
// and stays 1234567 in one. Zero and negative values count as one digit and are written whole.
std::string InGameBossHeaderStatusPanel::GetHpString(std::int64_t hp, bool isDoubleEnemyUi) {
    int digits = 1;
    for (std::int64_t rest = hp; rest >= 10; rest /= 10)
        ++digits;
    const auto& table = isDoubleEnemyUi ? DoubleModeHpAbbreviationSettings : SingleModeHpAbbreviationSettings;
    for (const HpAbbreviationSetting& row : table)
        if (row.minDigits <= digits) return std::to_string(hp / row.divisor) + row.suffix;
    return std::to_string(hp);
}

std::string InGameBossHeaderStatusPanel::GetIconName(EnemyDefs::Kind kind) const {
    return EnemyManager::GetMapBossEnemyIconName(kind);
}

EnemyObject* InGameBossHeaderStatusPanel::FindBoss() const {
    const MapObject* map = CurrentMapObject();
    return map ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
}

void InGameBossHeaderStatusPanel::Setup(const Parameter& parameter) {
    spawnerId = parameter.SpawnerId;
    enemyId = parameter.EnemyId;
    gaugeReferenceHp = parameter.GaugeReferenceHp;
    // Unbinds first, so that each early return below leaves the panel without a gauge instead of
    // bound with an earlier boss's layers.
    hpGaugeType = gaugeMaxColorType = 0;
    const MapObject* map = CurrentMapObject();
    EnemyObject* boss = map ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
    if (!boss) return;
    ShowFace(*boss);
    if (const KorvoMasterData::MasterEnemy* row = boss->EnemyData()) SetLabel(nameText.Get(), row->name);
    const KorvoMasterData::MasterQuestAreaResource* area = map->GetQuestAreaMapInfo().questAreaResource;
    // A missing area row gives 0 layers and so ends in the error branch below, logged with id 0.
    const int areaLayers = area ? area->big_boss_max_hp_gauge_type : 0;
    // Guarantees that the division in UpdateHpGauge has a divisor of at least 1 and gives each
    // layer at least 1 HP.
    if (areaLayers < 1 || gaugeReferenceHp < areaLayers) {
        engine::Debug::LogError("[InGameBossHeaderStatusPanel] master_quest_area_resources id " +
                                std::to_string(area ? area->id : 0) + ": big_boss_max_hp_gauge_type " +
                                std::to_string(areaLayers) + " with reference HP " +
                                std::to_string(gaugeReferenceHp) +
                                " leaves a layer under 1 HP; the boss header shows no gauge");
        return;
    }
    // Filled once and kept for later Setup calls; without an atlas it stays empty and the next
    // Setup tries again. One entry is pushed per name, so an index here is the layer number.
    if (gaugeSprites.empty())
        if (const auto atlas = Atlas(FetchablesKeys::AtlasType::InGameUIImages))
            for (const std::string& name : hpGaugeSprites)
                gaugeSprites.push_back(atlas->GetSprite(name));
    // Capped by the sprites at hand: 5 area layers with 3 sprite names make 3 layers, and a
    // reference HP of 900 is then split into 300 each.
    gaugeMaxColorType = hpGaugeType = std::min(areaLayers, static_cast<int>(hpGaugeSprites.size()));
    if (hpGaugeType < 1) {
        engine::Debug::LogError(
            "[InGameBossHeaderStatusPanel] Template 'ImgameUI' has no hpGaugeSprites; the "
            "boss header shows no gauge");
        return;
    }
    // Must follow the assignment of hpGaugeType, since UpdateHpGauge returns at once while the
    // panel is unbound.
    UpdateHpGauge(boss->GetHp(), boss->GetMaxHp());
    UpdateShieldGauge(*boss);
}

// Gathers everything it needs before touching the image, so a missing name, atlas or sprite leaves
// the icon as it was. The rect takes the sprite's pixel size because faces may differ in size.
void InGameBossHeaderStatusPanel::ShowFace(const EnemyObject& boss) {
    engine::Image* icon = iconImage.Get();
    const std::string name = GetIconName(boss.EnemyKind());
    const auto atlas = Atlas(FetchablesKeys::AtlasType::InGameEnemyFaceImages);
    if (!icon || name.empty() || !atlas) return;
    std::shared_ptr<const engine::Sprite> face = atlas->GetSprite(name);
    if (!face) return;
    icon->SetSprite(face);
    if (engine::RectTransform* rect = icon->rectTransform()) rect->SetSizeDelta(face->pixelSize());
}

void InGameBossHeaderStatusPanel::LateUpdate() {
    if (!IsBound()) return;
    if (const EnemyObject* boss = FindBoss()) {
        UpdateHpGauge(boss->GetHp(), boss->GetMaxHp());
        UpdateShieldGauge(*boss);
    }
}

void InGameBossHeaderStatusPanel::UpdateHpGauge(std::int64_t currentHp, std::int64_t maxHp) {
    if (!IsBound()) return;
    currentHp = std::max<std::int64_t>(currentHp, 0);
    const std::int64_t eachGaugeValue = gaugeReferenceHp / gaugeMaxColorType;
    const EnemyHPGauge::GaugeParam gauge =
        EnemyHPGauge::CalcGaugeParam(gaugeMaxColorType, currentHp, maxHp, eachGaugeValue);
    if (engine::Image* image = hpGaugeImage.Get()) {
        // The sprite is swapped only when the layer changes; an index without a loaded sprite
        // leaves gaugeColorIndex alone, while the fill below is still updated.
        if (gauge.index != gaugeColorIndex && gauge.index < static_cast<int>(gaugeSprites.size())) {
            image->SetSprite(gaugeSprites[static_cast<std::size_t>(gauge.index)]);
            gaugeColorIndex = gauge.index;
        }
        image->SetFillAmount(gauge.fill);
    }
    SetLabel(hpNumeratorText.Get(), GetHpString(currentHp));
    SetLabel(hpDenominatorText.Get(), GetHpString(maxHp));
}

void InGameBossHeaderStatusPanel::UpdateShieldGauge(const EnemyObject& enemyObj) {
    engine::GameObject* shield = shieldObjectParent.Get();
    const EnemyObject::ShieldState* state = enemyObj.GetShieldState();
    // The MaxHp test also keeps the division below from dividing by zero.
    const bool effective = enemyObj.IsShieldEffective() && state && state->MaxHp() > 0;
    if (shield && shield->activeSelf() != effective) shield->SetActive(effective);
    engine::RectTransform* mask = shieldGaugeMaskTransform.Get();
    if (!effective || !mask) return;
    const float rate = static_cast<float>(state->Hp()) / static_cast<float>(state->MaxHp());
    // Maps the shield's share onto the range from minimum to maximum width: with widths 20 and
    // 220, 30 of 120 shield HP gives 20 + 0.25 * 200 = 70.
    const float width = shieldGaugeMaskMinWidth + rate * (shieldGaugeMaskMaxWidth - shieldGaugeMaskMinWidth);
    mask->SetSizeDelta(engine::Vector2(width, mask->sizeDelta().y));
}

// Called every frame through LateUpdate, so it compares first and sets the text only when it has
// changed.
void InGameBossHeaderStatusPanel::SetLabel(engine::Text* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}
