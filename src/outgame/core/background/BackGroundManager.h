#pragma once
// The full-screen picture behind the out-game screens, chosen by the screen's category from the
// picture table (the first set that lists the category decides; several categories share one
// picture). A small ring of image slots: a new picture loads into the slot after the one shown
// (its fader still at 0) and becomes visible when FadeInCurrentImage cross-fades to it. A category
// that shares the shown picture changes nothing; one that no set lists keeps the old picture and
// its category. A picture that fails to load leaves the old one shown, with one warning. Particle
// effects are switched off at every change of category and on for the new picture's set.
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/OutGameManagerDefs.h"

namespace engine {
class Image;
}
class CanvasGroupFader;
class MenuBackGroundImageSet;

class BackGroundManager : public SingletonScenode<BackGroundManager> {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;

    std::vector<engine::ObjectRef<engine::Image>> backgroundImages;
    // One per slot, in the same order.
    std::vector<engine::ObjectRef<CanvasGroupFader>> faders;
    std::vector<engine::ObjectRef<MenuBackGroundImageSet>> menuBackGroundImageSetList;

    engine::Task<void> ChangeBackGround(MenuCategory nextMenuCategory,
                                        engine::CancellationToken cancellationToken);
    // Cross-fades to the current slot: brought to the front, faded in from alpha 0 in 0.2 s, then
    // the previous slot at alpha 0.
    engine::Task<void> FadeInCurrentImage();
    // The current slot at once: in front, alpha 1, the previous at 0.
    void ActiveCurrentImage();

    MenuCategory PreviousMenuCategory() const { return previousMenuCategory; }
    int CurrentImageIndex() const { return currentImageIndex; }
    engine::Image* CurrentImage() const;
    CanvasGroupFader* CurrentFader() const;
    int PreviousImageIndex() const;
    CanvasGroupFader* PreviousFader() const;

  protected:
    void Awake() override;

  private:
    MenuCategory previousMenuCategory = MenuCategory::None;
    int currentImageIndex = 0;
};
