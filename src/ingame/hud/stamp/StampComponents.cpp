/*
 * Registers the two stamp components under their class names, each with the template fields it
 * exposes. The window's models, send action and open state are not listed, since Setup and the
 * calls after it fill them in at run time.
 */
#include "ingame/hud/stamp/StampComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ingame/hud/stamp/InGameStampIconFrame.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "outgame/ui/buttons/KorvoButton.h"

void RegisterStampComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The order of pageTabs matters, as entry i shows page i. itemNumPerPage is a plain number
    // with a member default of 6.
    registry.Register<InGameStampWindow>("InGameStampWindow",
                                         ComponentFields<InGameStampWindow>()
                                             .Field("baseImage", &InGameStampWindow::baseImage)
                                             .Field("pageToggleGroup", &InGameStampWindow::pageToggleGroup)
                                             .Field("pageTabs", &InGameStampWindow::pageTabs)
                                             .Field("handleButton", &InGameStampWindow::handleButton)
                                             .Field("iconGrid", &InGameStampWindow::iconGrid)
                                             .Field("itemNumPerPage", &InGameStampWindow::itemNumPerPage));
    // The model pointer is no field here: InGameStampWindow passes it through Setup after cloning
    // each frame.
    registry.Register<InGameStampIconFrame>("InGameStampIconFrame",
                                            ComponentFields<InGameStampIconFrame>()
                                                .Field("icon", &InGameStampIconFrame::icon)
                                                .Field("button", &InGameStampIconFrame::button));
}
