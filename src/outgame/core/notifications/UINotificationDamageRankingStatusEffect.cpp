/*
 * Shows one status effect as a toast. Show hands the id to the manager in a param record, the
 * manager's toast keeps it through SetParam, and InAnimationTasklet looks up the row and fills in
 * text and icon before the base class plays the animation. The id travels alone, so the master
 * data is read at display time.
 */
#include "outgame/core/notifications/UINotificationDamageRankingStatusEffect.h"

#include "assets/AssetCrateManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/DamageRankingTables.h"
#include "outgame/core/notifications/UINotificationWaits.h"

using Type = UINotificationManager::NotificationType;

engine::Task<void> UINotificationDamageRankingStatusEffect::Show(int statusId) {
    auto param = std::make_shared<UINotificationDamageRankingStatusEffectParam>();
    param->statusId = statusId;
    UINotificationManager* manager = co_await UINotificationWaits::Manager();
    // Without a manager or a toast Show simply completes; the caller is not told that nothing
    // appeared.
    if (!manager) co_return;
    const engine::CancellationToken none;
    UINotificationBase* toast = co_await manager->CreateUINotificationAsync(
        Type::UINotificationDamageRankingStatusEffect, param, none);
    if (!toast) co_return;
    // Held as an object reference and not as the raw pointer, because a hidden toast destroys
    // itself after a while and this wait runs across frames.
    const engine::ObjectRef<engine::GameObject> shown(toast->gameObject());
    co_await UINotificationWaits::UntilHidden(shown, none);
}

void UINotificationDamageRankingStatusEffect::SetParam(std::shared_ptr<UINotificationParamBase> param) {
    // A record of another type, like none, leaves the previous one in place, so localParam is
    // replaced only by one that fits.
    if (auto statusEffect =
            std::dynamic_pointer_cast<UINotificationDamageRankingStatusEffectParam>(std::move(param)))
        localParam = std::move(statusEffect);
}

engine::Task<void> UINotificationDamageRankingStatusEffect::InAnimationTasklet(
    engine::CancellationToken cancellationToken) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetMasterEventDamageRankingStatusEffects() : nullptr;
    const KorvoMasterData::MasterEventDamageRankingStatusEffect* row = nullptr;
    // The first row with the id wins. Missing master data, a missing record or an unknown id all
    // leave row null, and the toast then plays with the text and icon it already has.
    if (rows && localParam)
        for (const auto& candidate : *rows)
            if (candidate.id == localParam->statusId) {
                row = &candidate;
                break;
            }
    if (row) {
        if (engine::Text* label = text.Get()) label->SetText(row->description);
        if (AssetCrateManager* assets = AssetCrateManager::Instance()) {
            std::shared_ptr<const engine::Sprite> icon = co_await assets->GetSpriteFromSpriteAtlas(
                row->icon_name, FetchablesKeys::AtlasType::OutGameCommon, AssetCrateReleaseLabel::Outgame);
            // The image is looked up only after the load, since it may have gone during the wait.
            if (engine::Image* image = iconImage.Get()) image->SetSprite(std::move(icon));
        }
    }
    // Called last because the base activates the object: earlier, the old icon would be visible
    // while the new one loads.
    co_await UINotificationBase::InAnimationTasklet(std::move(cancellationToken));
}
