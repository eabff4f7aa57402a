#pragma once
// The icon of an armour series (the EX pick-up gacha's choice screens): the series' picture, a tap
// that names the series, an optional long tap and a check mark for the chosen one.
#include <functional>
#include <string>

#include "assets/FetchablesKeys.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
class KorvoButton;

class SeriesIcon : public engine::Behaviour {
  public:
    static constexpr FetchablesKeys::AtlasType SeriesIconAtlasType =
        FetchablesKeys::AtlasType::OutGameEquipmentIconsL;

    engine::ObjectRef<engine::Image> seriesImage;
    engine::ObjectRef<KorvoButton> iconButton;
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;
    engine::ObjectRef<engine::GameObject> selectedCheckMark;

    // The series' picture from its row (left as it was without one); a tap runs onClickAction
    // with the id, a long tap onLongTapAction when one is given.
    void Setup(int id, std::function<void(int)> onClickAction,
               std::function<void()> onLongTapAction = nullptr);
    // Taps do nothing; the colour stays normal.
    void DisableInteraction();
    // The mark shows when selected, the button then in its invalid colour; it stays enabled.
    void UpdateSelectedCheckMark(bool selected);

    int Id = 0;
    // The picture asked for by the last Setup; empty without a row.
    const std::string& ImageName() const { return imageName_; }

  private:
    void LoadImage();

    std::string imageName_;
};
