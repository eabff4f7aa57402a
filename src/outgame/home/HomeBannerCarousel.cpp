/*
 * Chooses the banners to show and links the scroll view to the page dots. Setup filters, sorts and
 * rotates the rows, makes the dots, then hands the same list to the view. As the view moves, a
 * centred cell reports its banner through the shared context, and the callback turns the banner's
 * place in shown_ into a dot index. Dots and view therefore depend on having the same order.
 */
#include "outgame/home/HomeBannerCarousel.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/time/TimeUtility.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/home/HomeBannerCarouselScrollView.h"

void HomeBannerCarouselContext::Setup(
    float cellInterval, std::function<void(const HomeBannerCarouselCellData&)> onChangeSelectedData) {
    CellInterval = cellInterval;
    OnChangeSelectedData = std::move(onChangeSelectedData);
}

void HomeBannerCarouselContext::SetSelectedData(const HomeBannerCarouselCellData& data) {
    // Cells report on every position update while centred; comparing ids keeps the callback to
    // real changes. The new banner is stored before the call, so the callback already finds it in
    // selectedData.
    if (selectedData && selectedData->MasterHomeBanner.id == data.MasterHomeBanner.id) return;
    selectedData = data;
    if (OnChangeSelectedData) OnChangeSelectedData(data);
}

void HomeBannerCarouselPagination::Setup(int itemCount) {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    engine::Toggle* original = originalToggle.Get();
    if (!registry || !original) return;
    for (int i = 0; i < itemCount; ++i) {
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), transform());
        // Offsets are symmetric around zero: at a spacing of 40, three dots stand at -40, 0 and
        // 40, and four at -60, -20, 20 and 60.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform()))
            rect->SetAnchoredPosition(engine::Vector2(
                (static_cast<float>(i) - static_cast<float>(itemCount - 1) / 2.0f) * dotSpacing, 0.0f));
        made->SetActive(true);
        toggles.emplace_back(made->GetComponent<engine::Toggle>());
    }
}

void HomeBannerCarouselPagination::ChangeSelection(int index) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    if (engine::Toggle* dot = toggles[static_cast<std::size_t>(index)].Get()) dot->SetIsOn(true);
}

std::vector<HomeBannerCarouselCellData> HomeBannerCarousel::RunningBanners(
    const std::vector<KorvoMasterData::MasterHomeBanner>& rows) {
    // A true result from CheckExpired keeps the row.
    std::vector<HomeBannerCarouselCellData> running;
    for (const KorvoMasterData::MasterHomeBanner& row : rows)
        if (TimeUtility::CheckExpired(row.start_time, row.end_time)) running.push_back({row});
    std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) {
        return a.MasterHomeBanner.display_order < b.MasterHomeBanner.display_order;
    });
    return running;
}

void HomeBannerCarousel::Setup() {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetMasterHomeBanners() : nullptr;
    shown_ = rows ? RunningBanners(*rows) : std::vector<HomeBannerCarouselCellData>();
    // A missing table counts as an empty one. This return must stay ahead of the draw below, where
    // size() - 1 would wrap around for an empty list.
    if (shown_.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> draw(0, shown_.size() - 1);
    // The draw picks the new first banner: A B C D with a draw of 2 becomes C D A B.
    std::rotate(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(draw(generator)), shown_.end());
    gameObject()->SetActive(true);
    // The dots are made before UpdateData, which can place cells and report the first centred
    // banner at once; ChangeSelection would ignore an index that has no dot yet.
    if (HomeBannerCarouselPagination* dots = pagination.Get()) dots->Setup(static_cast<int>(shown_.size()));
    HomeBannerCarouselScrollView* view = scrollView.Get();
    if (!view) return;
    view->Setup([this](const HomeBannerCarouselCellData& selected) {
        const auto at = std::find_if(shown_.begin(), shown_.end(), [&](const HomeBannerCarouselCellData& d) {
            return d.MasterHomeBanner.id == selected.MasterHomeBanner.id;
        });
        if (HomeBannerCarouselPagination* dots = pagination.Get(); dots && at != shown_.end())
            dots->ChangeSelection(static_cast<int>(at - shown_.begin()));
    });
    view->UpdateData(shown_);
}
