#pragma once
// The home's banner carousel: the master home banners in their period, by display_order, begun at
// a random banner (the order kept around the circle), one page dot each, the dot of the centred
// banner on. With no banner running the carousel is hidden. The list is picked once per home
// set-up.
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/ui/UIBehaviour.h"
#include "masterdata/tables/AppTables.h"

namespace engine {
class Toggle;
}
class HomeBannerCarouselScrollView;

struct HomeBannerCarouselCellData {
    KorvoMasterData::MasterHomeBanner MasterHomeBanner;
};

// What the carousel's cells share: the distance between two cells in normalised position and the
// banner last reported centred.
class HomeBannerCarouselContext {
  public:
    std::function<void(const HomeBannerCarouselCellData&)> OnChangeSelectedData;
    float CellInterval = 0.0f;
    std::optional<HomeBannerCarouselCellData> selectedData;

    void Setup(float cellInterval,
               std::function<void(const HomeBannerCarouselCellData&)> onChangeSelectedData);
    // Tells the callback only when the banner differs from the one stored.
    void SetSelectedData(const HomeBannerCarouselCellData& data);
};

class HomeBannerCarouselPagination : public engine::UIBehaviour {
  public:
    // --- template ---
    engine::ObjectRef<engine::Toggle> originalToggle;
    // The dots stand in a row centred on the pagination, this far apart.
    float dotSpacing = 40.0f;
    // The dots made, in banner order.
    std::vector<engine::ObjectRef<engine::Toggle>> toggles;

    void Setup(int itemCount);
    void ChangeSelection(int index);
};

class HomeBannerCarousel : public engine::UIBehaviour {
  public:
    // --- template ---
    engine::ObjectRef<HomeBannerCarouselScrollView> scrollView;
    engine::ObjectRef<HomeBannerCarouselPagination> pagination;

    void Setup();
    // The banners shown, from the first drawn.
    const std::vector<HomeBannerCarouselCellData>& Shown() const { return shown_; }

    // The banners in their period by display_order, equal orders in table order.
    static std::vector<HomeBannerCarouselCellData> RunningBanners(
        const std::vector<KorvoMasterData::MasterHomeBanner>& rows);

  private:
    std::vector<HomeBannerCarouselCellData> shown_;
};
