/*
 * Ties the members of the character screens and their components to the names under which template
 * data sets them. A registration gives a type its name and a set of fields, mostly pairs of a
 * string and a member pointer; the list tab's sort settings go through a reader of their own.
 * Component types go into the component registry, while the screen controllers go into the screen
 * table under a menu category. The two public functions share no state, but the screens are built
 * from component types that the first one registers, so a working set of screens needs both calls.
 */
#include "outgame/characterscreens/CharacterScreens.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/extensions/SpineActionInvoker.h"
#include "engine/templates/FieldReader.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/characters/CharacterDetailSpineExpansionController.h"
#include "outgame/characters/CharacterIconListGridScrollView.h"
#include "outgame/characters/CharacterListElementSelector.h"
#include "outgame/characters/CharacterPortraitIcon.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/WeaponTypeIcon.h"
#include "outgame/characterscreens/CharacterDetailController.h"
#include "outgame/characterscreens/CharacterDetailPanels.h"
#include "outgame/characterscreens/CharacterListController.h"
#include "outgame/characterscreens/CharacterListTab.h"
#include "outgame/characterscreens/CharacterListTabController.h"
#include "outgame/characterscreens/CharacterPresentationControllers.h"
#include "outgame/characterscreens/NewCharacterDetailController.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

// "sortConfigs": [{"sortType": "0", "table": "...", "key": "..."}, ...], each an object of strings.
std::vector<CharacterListTab::SortConfig> ReadSortConfigs(const engine::FieldReader& fields) {
    std::vector<CharacterListTab::SortConfig> configs;
    // Entries keep the order of the data, and two with the same sortType are both kept. A count of
    // 0 gives an empty vector.
    for (std::size_t i = 0; i < fields.Count("sortConfigs"); ++i) {
        std::map<std::string, std::string> item = fields.Item("sortConfigs", i).StringMap("sortConfigs");
        // The lookup adds an empty string when the key is absent, so a missing sortType and an
        // empty one take the same path below. The reference stays good while "table" and "key" are
        // looked up later, because inserting into a std::map does not move its other elements.
        const std::string& kind = item["sortType"];
        // One or two decimal digits pass, so "7" and "12" are accepted while "", "-1", "1a" and
        // "100" are reported. The length limit also keeps std::stoi far from overflow. The index
        // in the message counts from 0.
        if (kind.empty() || kind.size() > 2 ||
            !std::ranges::all_of(kind, [](char c) { return c >= '0' && c <= '9'; }))
            fields.Fail("sortConfigs", "value " + std::to_string(i) + " has no integer sortType");
        // The number is taken as the enumerator's value: "3" becomes the Sort whose value is 3.
        // Renumbering that enum therefore changes what existing data selects. An absent table or
        // key is stored as an empty string and is not reported.
        configs.push_back(
            {static_cast<CharacterListTab::Sort>(std::stoi(kind)), {item["table"], item["key"]}});
    }
    return configs;
}

// The fields both presentation scenes set.
template <class T>
engine::ComponentFields<T> PresentationFields() {
    // The five members live in CharacterPresentationControllerBase, but the set is typed for the
    // derived class T, so each caller can go on chaining fields that only T has. A scene field
    // added to the base needs one line here to reach both controllers.
    return engine::ComponentFields<T>()
        .Field("closeButton", &T::closeButton)
        .Field("playableDirector", &T::playableDirector)
        .Field("spineParent", &T::spineParent)
        .Field("characterNameImage", &T::characterNameImage)
        .Field("spineActionInvoker", &T::spineActionInvoker);
}

}  // namespace

// Registers the components and the two presentation controllers. The screen controllers are not
// among them: they are registered by RegisterCharacterScreens, with their menu categories.
void RegisterCharacterScreenComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The shared fields come first, then the one text that only the release presentation has.
    registry.Register<CharacterReleaseController>("CharacterReleaseController",
                                                  PresentationFields<CharacterReleaseController>().Field(
                                                      "speechText", &CharacterReleaseController::speechText));
    // The last two members are vectors of references, bound through the same Field call as a
    // single reference. The member's type decides how a value is taken, so changing one from a
    // vector to a single reference also changes the data it needs.
    registry.Register<NewCharacterController>(
        "NewCharacterController", PresentationFields<NewCharacterController>()
                                      .Field("attributeIcon", &NewCharacterController::attributeIcon)
                                      .Field("attributeTexts", &NewCharacterController::attributeTexts)
                                      .Field("cvNameTexts", &NewCharacterController::cvNameTexts));
    registry.Register<CharacterListElementSelector>("CharacterListElementSelector",
                                                    ComponentFields<CharacterListElementSelector>().Field(
                                                        "toggles", &CharacterListElementSelector::toggles));
    using Cell = CharacterIconListGridScrollCell;
    // The cell is a component type of its own, apart from the grid registered next, which takes
    // its cell through cellPrefab.
    registry.Register<Cell>("CharacterIconListGridScrollCell",
                            ComponentFields<Cell>()
                                .Field("canvasGroup", &Cell::canvasGroup)
                                .Field("characterPortraitIcon", &Cell::characterPortraitIcon));
    using Grid = CharacterIconListGridScrollView;
    // Starts from the field set shared by grid scroll views instead of an empty one, so only the
    // cell prefab is added here. Giving Grid as the template argument keeps the set typed for this
    // class.
    registry.Register<Grid>("CharacterIconListGridScrollView",
                            KorvoGridScrollFields<Grid>().Field("cellPrefab", &Grid::cellPrefab));
    using Tab = CharacterListTab;
    // The fields common to tab contents are included first, then the tab's own references.
    // sortConfigs is a list of small records, not a reference or a plain value, so it has no Field
    // line and needs both the Reader and the Copied pair below.
    registry.Register<Tab>("CharacterListTab",
                           ComponentFields<Tab>()
                               .Include(KorvoTabContentFields())
                               .Field("elementSelector", &Tab::elementSelector)
                               .Field("decideButton", &Tab::decideButton)
                               .Field("sortButton", &Tab::sortButton)
                               .Field("sortText", &Tab::sortText)
                               .Field("scrollView", &Tab::scrollView)
                               .Field("currentTab", &Tab::currentTab)
                               .Field("contentTransform", &Tab::contentTransform)
                               .Reader([](Tab& tab, const engine::FieldReader& fields) {
                                   // Replaces the whole list with the parsed one, so entries the
                                   // tab held before do not remain.
                                   tab.sortConfigs = ReadSortConfigs(fields);
                               })
                               .Copied([](const Tab& tab) { return tab.sortConfigs; },
                                       [](Tab& tab, std::vector<Tab::SortConfig> configs) {
                                           // The first lambda hands out a copy of the list and
                                           // this one moves a list into a tab, so the two tabs
                                           // never share storage and the data is not parsed again.
                                           tab.sortConfigs = std::move(configs);
                                       }));
    using Panel = CharacterDetailReleasePanel;
    // The compiler checks the member pointers but not the strings. A misspelled name still builds,
    // and so does a pointer to another member of the same type, so compare both halves of a line
    // when editing it.
    registry.Register<Panel>(
        "CharacterDetailReleasePanel",
        ComponentFields<Panel>()
            .Field("gemButton", &Panel::gemButton)
            .Field("gemText", &Panel::gemText)
            .Field("charaPieceButton", &Panel::charaPieceButton)
            .Field("charaPieceShortageObject", &Panel::charaPieceShortageObject)
            .Field("charaPieceShortageNumeratorText", &Panel::charaPieceShortageNumeratorText)
            .Field("charaPieceShortageDenominatorText", &Panel::charaPieceShortageDenominatorText)
            .Field("charaPieceSurplusObject", &Panel::charaPieceSurplusObject)
            .Field("charaPieceSurplusText", &Panel::charaPieceSurplusText)
            .Field("charaPieceIcon", &Panel::charaPieceIcon)
            .Field("skillCheckButton", &Panel::skillCheckButton)
            .Field("skillCheckButtonParent", &Panel::skillCheckButtonParent)
            .Field("skillCheckButtonCenteringTransform", &Panel::skillCheckButtonCenteringTransform));
    using Pieces = CharacterDetailCharaPieceComponent;
    registry.Register<Pieces>(
        "CharacterDetailCharaPieceComponent",
        ComponentFields<Pieces>().Field("icon", &Pieces::icon).Field("countText", &Pieces::countText));
    // Adds no field of its own: what this controller takes from data is the set shared by tab
    // controllers.
    registry.Register<CharacterListTabController>(
        "CharacterListTabController",
        ComponentFields<CharacterListTabController>().Include(KorvoTabControllerFields()));
}

// Gives each screen its menu category, its controller's name and its fields in one call. A new
// screen in this group needs its own category here.
void RegisterCharacterScreens(OutGameScreenTable& screens) {
    screens.Register<CharacterListController>(
        OutGameManagerDefs::MenuCategory::CharacterList, "CharacterListController",
        engine::ComponentFields<CharacterListController>()
            .Include(OutGameControllerBaseFields())
            .Field("tab", &CharacterListController::tab)
            .Field("contentTransform", &CharacterListController::contentTransform));
    using Detail = CharacterDetailController;
    // The release panel and the piece counter named in this list are separate components with
    // their own fields, registered in RegisterCharacterScreenComponents. This list only binds the
    // references to them, so a new label inside the panel belongs there and not here.
    screens.Register<Detail>(OutGameManagerDefs::MenuCategory::CharacterDetail, "CharacterDetailController",
                             engine::ComponentFields<Detail>()
                                 .Include(OutGameControllerBaseFields())
                                 .Field("nftIcon", &Detail::nftIcon)
                                 .Field("attributeIcon", &Detail::attributeIcon)
                                 .Field("weaponIcon", &Detail::weaponIcon)
                                 .Field("classTypeText", &Detail::classTypeText)
                                 .Field("characterNameText", &Detail::characterNameText)
                                 .Field("rarityStar", &Detail::rarityStar)
                                 .Field("charaPieceComponent", &Detail::charaPieceComponent)
                                 .Field("levelText", &Detail::levelText)
                                 .Field("characterSpineGenerator", &Detail::characterSpineGenerator)
                                 .Field("returnButton", &Detail::returnButton)
                                 .Field("leftArrowButton", &Detail::leftArrowButton)
                                 .Field("rightArrowButton", &Detail::rightArrowButton)
                                 .Field("levelUpButton", &Detail::levelUpButton)
                                 .Field("awakeButton", &Detail::awakeButton)
                                 .Field("expansionButton", &Detail::expansionButton)
                                 .Field("skillCheckButton", &Detail::skillCheckButton)
                                 .Field("spineExpansionController", &Detail::spineExpansionController)
                                 .Field("levelUpBadgeObject", &Detail::levelUpBadgeObject)
                                 .Field("evolutionBadgeObject", &Detail::evolutionBadgeObject)
                                 .Field("releasePanel", &Detail::releasePanel)
                                 .Field("levelUpPanelObject", &Detail::levelUpPanelObject));
    // The shared base fields are enough, because this screen shows nothing itself: its Setup looks
    // up NewCharacterController in the scene it loads, and the visible parts are bound to that
    // class.
    screens.Register<NewCharacterDetailController>(
        OutGameManagerDefs::MenuCategory::NewCharacterDetail, "NewCharacterDetailController",
        engine::ComponentFields<NewCharacterDetailController>().Include(OutGameControllerBaseFields()));
}
