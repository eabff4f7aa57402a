/*
 * Shows the banners with a small pool of reused cells. The scroller's position drives
 * UpdatePosition, which maps the whole numbers near it to items and slots, fills a cell when its
 * item changes, and places it. The cell nearest the centre reports its banner through the context
 * shared by the pool. A tap goes to the cell's OnClick, which acts on the banner held at that
 * moment. Setup must come before UpdateData, since the first placement may already report a
 * selection.
 */
#include "outgame/home/HomeBannerCarouselScrollView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/DeveloperBuild.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/WebViewAddress.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/ShopControllerParam.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/home/HomeEventListLayer.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/lists/Scroller.h"
#include "outgame/ui/text/MasterFeatureTypeText.h"

namespace {

constexpr const char* kCarouselTag = "HomeBannerCarousel";

// The % operator keeps the sign of the dividend, so -1 of 5 gives -1 and is lifted to 4. The count
// must be above zero.
int Wrapped(int index, int count) {
    const int r = index % count;
    return r < 0 ? r + count : r;
}

}  // namespace

void HomeBannerCarouselCell::UpdateContent(const HomeBannerCarouselCellData& itemData) {
    // Stored before the load starts, because LoadImage compares its address with data when the
    // picture arrives.
    data = itemData;
    // Hidden until the new picture is ready, so a reused cell does not show the previous banner's
    // picture under the new banner's action.
    if (engine::Image* picture = image.Get()) picture->SetEnabled(false);
    LoadImage(itemData.MasterHomeBanner.image).Forget();
    if (KorvoButton* tap = button.Get()) tap->CustomOnClickCallBack = [this] { OnClick(); };
}

// The address is taken by value: the coroutine outlives the call, and the cell's data may be
// replaced while it waits.
engine::Task<void> HomeBannerCarouselCell::LoadImage(std::string address) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    std::shared_ptr<engine::Texture> picture;
    try {
        picture = co_await assets->LoadAssetAsync<engine::Texture>(address, AssetCrateReleaseLabel::Outgame,
                                                                   GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[") + kCarouselTag + "] The banner picture " + address +
                                  " did not load: " + error.what());
        co_return;
    }
    // A later banner took the cell while this one loaded.
    if (!data || data->MasterHomeBanner.image != address || !picture) co_return;
    if (engine::Image* shown = image.Get()) {
        shown->SetSprite(engine::Sprite::Create(std::move(picture)));
        shown->SetEnabled(true);
    }
}

// Position 0.5 is the centre of the view. With a width of 600, 0.5 gives x = 0, 0.75 gives 300 and
// 0 gives -600.
void HomeBannerCarouselCell::UpdatePosition(float position) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect)
        rect->SetAnchoredPosition(engine::Vector2((2.0f * position - 1.0f) * rect->sizeDelta().x, 0.0f));
    // The strict half-interval test picks the cell nearest the centre. Exactly halfway between two
    // cells neither reports, and the stored selection stays.
    if (context && data && std::abs(position - 0.5f) < context->CellInterval * 0.5f)
        context->SetSelectedData(*data);
}

// The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text and a value
// too large for int give nullopt. data must be set, which OnClick checks first. A banner id
// already in warnedBanners_ is not logged again, however often it is tapped.
std::optional<int> HomeBannerCarouselCell::NumberParameter() {
    const KorvoMasterData::MasterHomeBanner& banner = data->MasterHomeBanner;
    const std::string& text = banner.click_action_param;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    if (std::find(warnedBanners_.begin(), warnedBanners_.end(), banner.id) == warnedBanners_.end()) {
        warnedBanners_.push_back(banner.id);
        engine::Debug::LogWarning(std::string("[") + kCarouselTag + "] Banner " + std::to_string(banner.id) +
                                  ": its parameter \"" + text + "\" is not a number");
    }
    return std::nullopt;
}

// More than a query: when the shop is locked, it also shows the unlock condition, if there is a
// text for it.
bool HomeBannerCarouselCell::isShopUnlocked() {
    if (PlayerDataManager::Instance()->IsOpenedFeature(KorvoFunctionApp::FeatureType::Shop)) return true;
    if (const std::optional<std::string> unlock =
            KorvoMasterData::MasterFeatureTypeText::FindUnlockConditionText(
                static_cast<int>(KorvoFunctionApp::FeatureType::Shop)))
        UINotificationTextOnly::Show(*unlock).Forget();
    return false;
}

void HomeBannerCarouselCell::OnClick() {
    if (!data) return;
    const KorvoMasterData::MasterHomeBanner& banner = data->MasterHomeBanner;
    // There is no default case, so an action type outside those listed does nothing.
    switch (static_cast<ClickActionType>(banner.click_action_type)) {
        case ClickActionType::OpenURL: {
            const WebViewAddress::Check check =
                WebViewAddress::Inspect(banner.click_action_param, kDeveloperBuild);
            if (!check.allowed) {
                engine::Debug::LogWarning(std::string("[") + kCarouselTag + "] Banner " +
                                          std::to_string(banner.id) +
                                          ": the address is refused: " + check.reason);
                return;
            }
            engine::Debug::Log(std::string("[") + kCarouselTag + "] Open " + banner.click_action_param);
            ApplicationConfigContext::OpenUrl(banner.click_action_param);
            return;
        }
        case ClickActionType::GoToShop: {
            const std::optional<int> section = NumberParameter();
            // The section is checked first, so a banner with a bad parameter does not bring up the
            // locked-shop notice.
            if (!section || !isShopUnlocked()) return;
            OutGameManager* manager = OutGameManager::Instance();
            if (!manager || !OutGameTargets::HasScreen(kCarouselTag, OutGameManagerDefs::MenuCategory::Shop))
                return;
            engine::Debug::Log(std::string("[") + kCarouselTag + "] Open the shop at section " +
                               std::to_string(*section));
            manager->ChangeMenu(OutGameManagerDefs::MenuCategory::Shop,
                                std::make_shared<ShopControllerParam>(
                                    static_cast<ShopControllerParam::ScrollType>(*section)));
            // ChangeMenu opens the screen; the footer's highlighted entry is set separately to
            // match it.
            if (FooterController* footer = manager->FooterController())
                footer->SelectMenu(FooterController::MenuType::Shop);
            return;
        }
        case ClickActionType::GoToChanceLottery: {
            // Parsed before the table is checked, so a bad parameter is logged even without master
            // data. An id with no row opens nothing.
            const std::optional<int> id = NumberParameter();
            const MasterDataManager* master = MasterDataManager::Instance();
            const auto* rows = master ? master->GetMasterChanceLotteries() : nullptr;
            if (!id || !rows) return;
            const auto row =
                std::find_if(rows->begin(), rows->end(),
                             [&](const KorvoMasterData::MasterChanceLottery& r) { return r.id == *id; });
            if (row != rows->end()) HomeEventListLayer::OpenChanceLotteryPopup(*row);
            return;
        }
        case ClickActionType::GoToGameDataLinking:
            OnClickGameDataLinkingBtn();
            return;
    }
}

void HomeBannerCarouselCell::OnClickGameDataLinkingBtn() {
    OutGameTargets::OpenPopup(kCarouselTag, PopupDefinition::PopupCategory::BrontelDataLinkingPopup,
                              std::make_shared<OutGamePopupParamBase>());
}

void HomeBannerCarouselScrollView::Awake() {
    Initialize();
}

void HomeBannerCarouselScrollView::Setup(
    std::function<void(const HomeBannerCarouselCellData&)> onChangeSelectedData) {
    context_.Setup(cellInterval, std::move(onChangeSelectedData));
}

// Reached from both Awake and UpdateData, whichever comes first; the flag keeps the listener to a
// single registration.
void HomeBannerCarouselScrollView::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (Scroller* positions = scroller.Get())
        positions->SetOnValueChanged([this](float position) { UpdatePosition(position); });
}

void HomeBannerCarouselScrollView::UpdateData(std::vector<HomeBannerCarouselCellData> items) {
    Initialize();
    items_ = std::move(items);
    // Forgets what the slots showed. The same index may now mean another banner, and without this
    // the cell would keep its old content. items_ is replaced first as well, because the placement
    // set off below reads it.
    std::fill(shown_.begin(), shown_.end(), -1);
    Scroller* positions = scroller.Get();
    if (!positions) return;
    // The count's change places the cells.
    positions->SetTotalCount(static_cast<int>(items_.size()));
}

// Makes cells on demand up to the requested slot. cells_ and shown_ grow together and share their
// index, with -1 meaning no item. Null comes back when the registry, the prefab or its cell
// component is missing. Made cells point at context_, which belongs to this view.
HomeBannerCarouselCell* HomeBannerCarouselScrollView::CellOfSlot(int slot) {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    HomeBannerCarouselCell* original = cellPrefab.Get();
    while (static_cast<int>(cells_.size()) <= slot) {
        if (!registry || !original) return nullptr;
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), transform());
        auto* cell = made->GetComponent<HomeBannerCarouselCell>();
        if (!cell) return nullptr;
        cell->context = &context_;
        cells_.emplace_back(cell);
        shown_.push_back(-1);
    }
    return cells_[static_cast<std::size_t>(slot)].Get();
}

void HomeBannerCarouselScrollView::UpdatePosition(float position) {
    const int count = static_cast<int>(items_.size());
    const Scroller* positions = scroller.Get();
    const bool loop = positions && positions->loop;
    // The lower limit keeps the division below away from zero.
    const float interval = std::max(cellInterval, 0.01f);
    // Only the cells over the view (normalised positions strictly inside 0..1) are shown: a cell
    // beside it would take the taps meant for what lies under it.
    const float span = 0.5f / interval;
    // The most whole numbers a window of width 2 * span can hold, so neighbours never share a
    // slot. An interval of 0.5 gives a span of 1 and 3 slots; at position 2.3, k runs over 2 and
    // 3, in slots 2 and 0, placed at 0.35 and 0.85.
    const int slots = static_cast<int>(std::floor(2.0f * span)) + 1;
    std::vector<bool> used(static_cast<std::size_t>(slots), false);
    if (count > 0)
        for (int k = static_cast<int>(std::ceil(position - span));
             k <= static_cast<int>(std::floor(position + span)); ++k) {
            // Drops cells exactly on the edge: at position 2.0 with a span of 1, k = 1 and k = 3
            // are skipped and only 2 remains.
            if (std::abs(static_cast<float>(k) - position) >= span) continue;
            if (!loop && (k < 0 || k >= count)) continue;
            const int item = loop ? Wrapped(k, count) : k;
            // The slot follows k, not the item, so a short looping list can show the same banner
            // in two cells. With 5 items and 3 slots, k = -1 shows item 4 in slot 2.
            const int slot = Wrapped(k, slots);
            HomeBannerCarouselCell* cell = CellOfSlot(slot);
            if (!cell) return;
            used[static_cast<std::size_t>(slot)] = true;
            cell->gameObject()->SetActive(true);
            // Content is set only when the slot's item changes; otherwise every scroll step would
            // hide and reload the picture.
            if (shown_[static_cast<std::size_t>(slot)] != item) {
                shown_[static_cast<std::size_t>(slot)] = item;
                cell->UpdateContent(items_[static_cast<std::size_t>(item)]);
            }
            // Comes after UpdateContent, since a centred cell reports its data and would otherwise
            // name the slot's previous banner.
            cell->UpdatePosition(0.5f + (static_cast<float>(k) - position) * interval);
        }
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
        // The size test covers cells left over from a smaller interval, when more slots were
        // needed. Resetting to -1 makes a returning cell load its content afresh, and an empty
        // list hides the whole pool here.
        if (slot < used.size() && used[slot]) continue;
        shown_[slot] = -1;
        if (HomeBannerCarouselCell* cell = cells_[slot].Get()) cell->gameObject()->SetActive(false);
    }
}
