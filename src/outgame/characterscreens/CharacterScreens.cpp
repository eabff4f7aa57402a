#include "outgame/characterscreens/CharacterScreens.h"

#include <string>

#include "engine/templates/FieldReader.h"
#include "outgame/characters/CharacterIconListGridScrollView.h"
#include "outgame/characters/CharacterListElementSelector.h"
#include "outgame/characterscreens/CharacterListController.h"
#include "outgame/characterscreens/CharacterListTab.h"
#include "outgame/characterscreens/CharacterListTabController.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/ui/OutGameUiComponents.h"

namespace {

// "sortConfigs": [{"sortType": 0, "table": "...", "key": "..."}, ...]
std::vector<CharacterListTab::SortConfig> ReadSortConfigs(const engine::FieldReader& fields) {
    std::vector<CharacterListTab::SortConfig> configs;
    for (std::size_t i = 0; i < fields.Count("sortConfigs"); ++i) {
        const engine::FieldReader item = fields.Item("sortConfigs", i);
        configs.push_back({static_cast<CharacterListTab::Sort>(item.Int("sortType", 0)),
                           {item.String("table"), item.String("key")}});
    }
    return configs;
}

}  // namespace

void RegisterCharacterScreenComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<CharacterListElementSelector>(
        "CharacterListElementSelector",
        ComponentFields<CharacterListElementSelector>().Field("toggles", &CharacterListElementSelector::toggles));
    using Cell = CharacterIconListGridScrollCell;
    registry.Register<Cell>("CharacterIconListGridScrollCell",
                            ComponentFields<Cell>()
                                .Field("canvasGroup", &Cell::canvasGroup)
                                .Field("characterPortraitIcon", &Cell::characterPortraitIcon));
    using Grid = CharacterIconListGridScrollView;
    registry.Register<Grid>("CharacterIconListGridScrollView",
                            KorvoGridScrollFields<Grid>().Field("cellPrefab", &Grid::cellPrefab));
    using Tab = CharacterListTab;
    registry.Register<Tab>(
        "CharacterListTab",
        ComponentFields<Tab>()
            .Include(KorvoTabContentFields())
            .Field("elementSelector", &Tab::elementSelector)
            .Field("decideButton", &Tab::decideButton)
            .Field("sortButton", &Tab::sortButton)
            .Field("sortText", &Tab::sortText)
            .Field("scrollView", &Tab::scrollView)
            .Field("currentTab", &Tab::currentTab)
            .Field("contentTransform", &Tab::contentTransform)
            .Reader([](Tab& tab, const engine::FieldReader& fields) { tab.sortConfigs = ReadSortConfigs(fields); })
            .Copied([](const Tab& tab) { return tab.sortConfigs; },
                    [](Tab& tab, std::vector<Tab::SortConfig> configs) { tab.sortConfigs = std::move(configs); }));
    registry.Register<CharacterListTabController>(
        "CharacterListTabController",
        ComponentFields<CharacterListTabController>().Include(KorvoTabControllerFields()));
}

void RegisterCharacterScreens(OutGameScreenTable& screens) {
    screens.Register<CharacterListController>(
        OutGameManagerDefs::MenuCategory::CharacterList, "CharacterListController",
        engine::ComponentFields<CharacterListController>()
            .Include(OutGameControllerBaseFields())
            .Field("tab", &CharacterListController::tab)
            .Field("contentTransform", &CharacterListController::contentTransform));
}
