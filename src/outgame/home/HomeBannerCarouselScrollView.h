#pragma once
// The carousel's view over its scroller: the cells (clones of the cell template) sit at the
// banners around the scroller's position, cell k at the normalised position
// 0.5 + (k - position) x cellInterval across the view (0.5: centred), those strictly inside 0..1
// shown; a looping scroller shows the banners round the circle. Every move of the scroller places
// the cells again.
//
// A cell shows its banner's picture (hidden until it has loaded, left hidden when it does not)
// and runs the banner's action on a tap: a web address (checked) in the system browser, the shop
// at a section, a chance-lottery popup, or the linking of the game data with the maker's account.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "outgame/home/HomeBannerCarousel.h"

namespace engine {
class Image;
}
class KorvoButton;
class Scroller;

class HomeBannerCarouselCell : public engine::UIBehaviour {
  public:
    enum class ClickActionType : int {
        OpenURL = 1,
        GoToShop = 2,
        GoToChanceLottery = 3,
        GoToGameDataLinking = 4
    };

    // --- template ---
    engine::ObjectRef<engine::Image> image;
    engine::ObjectRef<KorvoButton> button;

    std::optional<HomeBannerCarouselCellData> data;
    HomeBannerCarouselContext* context = nullptr;

    void UpdateContent(const HomeBannerCarouselCellData& itemData);
    // `position` across the view, 0..1; near the middle the cell reports its banner centred.
    void UpdatePosition(float position);
    void OnClick();
    // The shop is open for the player; when not, the unlock condition's toast.
    bool isShopUnlocked();
    void OnClickGameDataLinkingBtn();

  private:
    engine::Task<void> LoadImage(std::string address);
    // The banner's decimal parameter; none, with a warning naming the banner the first time.
    std::optional<int> NumberParameter();

    std::vector<int> warnedBanners_;
};

class HomeBannerCarouselScrollView : public engine::UIBehaviour {
  public:
    // --- template ---
    engine::ObjectRef<HomeBannerCarouselCell> cellPrefab;
    engine::ObjectRef<Scroller> scroller;
    // The distance between two cells in normalised position.
    float cellInterval = 0.5f;

    HomeBannerCarouselCell* CellPrefab() const { return cellPrefab.Get(); }
    const HomeBannerCarouselContext& Context() const { return context_; }

    void Setup(std::function<void(const HomeBannerCarouselCellData&)> onChangeSelectedData);
    void Initialize();
    void UpdateData(std::vector<HomeBannerCarouselCellData> items);
    // The cells made, in slot order, and the item each shows (-1: none, inactive).
    const std::vector<engine::ObjectRef<HomeBannerCarouselCell>>& Cells() const { return cells_; }

  protected:
    void Awake() override;

  private:
    void UpdatePosition(float position);
    HomeBannerCarouselCell* CellOfSlot(int slot);

    HomeBannerCarouselContext context_;
    std::vector<HomeBannerCarouselCellData> items_;
    std::vector<engine::ObjectRef<HomeBannerCarouselCell>> cells_;
    std::vector<int> shown_;
    bool initialized_ = false;
};
