/*
 * Shows the player's rewards in recycled grid cells, beside a pager and a numbered list, to
 * exercise the scroll widgets. BuildRewardWidgets creates the services and the object tree with
 * inactive cell templates; RewardWidgetsFlow then logs in, loads the home data and hands the rows
 * to the grid and the list. A tap on a select box travels from the cell through the static
 * openSelectBox to the flow, which runs the popup and refills the grid if the box was used.
 */
#include "devtools/RewardWidgets.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "devtools/DevCoreStart.h"
#include "engine/assets/AssetSystem.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ItemDefinitions.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/common/selectbox/SelectBoxPopups.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/ui/lists/KorvoGridScroll.h"
#include "outgame/ui/lists/KorvoScrollRect.h"
#include "outgame/ui/lists/ScrollPages.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

using namespace engine;

namespace {

// Counts the preview too: one preview and 999 repeated rewards.
constexpr int kGridItems = 1000;
constexpr int kListLines = 1000;
// Three lines take 192 units, just over the strip's height of 190, so few cells are in sight at
// once.
constexpr float kLineLength = 64.0f;
constexpr int kPages = 3;
constexpr float kPageWidth = 960.0f;
// The pager's automatic advance: every 5 s, the first 2 s later.
constexpr float kPageAdvanceSeconds = 5.0f;
// Added to the normal interval: the first advance comes after 5 + 2 = 7 s.
constexpr float kFirstPageAdvanceExtraSeconds = 2.0f;
// The reward preview at the grid's head: the random piece of three candidates.
constexpr int kPreviewRandomItem = 1000;
const Vector2 kReferenceResolution(1080.0f, 2160.0f);

// One grid row, kept as plain values so that a tap callback can hold its own copy.
struct GridReward {
    int itemId = 0;
    int unitType = 0;
    int rarity = 0;
    int amount = 0;
};

class RewardWidgetsCell : public KorvoGridScrollCell<GridReward, KorvoGridScrollContext> {
  public:
    ObjectRef<RewardItemIcon> icon;
    // Set by the scene: what a tap on a select box does.
    static inline std::function<void(int boxItemId, int held)> openSelectBox;

    // Runs again whenever the cell is given another reward, so it sets the whole icon up anew. The
    // click callback for a box comes after Setup, so that it is the last one set.
    void UpdateContent(const GridReward& reward) override {
        RewardItemIcon* shown = icon.Get();
        if (!shown) return;
        shown->Setup(reward.itemId, reward.unitType, reward.rarity, reward.amount, true,
                     AssetCrateReleaseLabel::Outgame, false, false);
        // The reward is captured by value: the parameter refers to a row of the grid, and the rows
        // are replaced when a used box refills it.
        if (IsSelectBox(reward.itemId) && openSelectBox)
            shown->SetClickCallback([reward] { openSelectBox(reward.itemId, reward.amount); });
    }

  private:
    // Looks through the item table row by row on each binding. Without master data, or for an id
    // the table lacks, the reward counts as no box.
    static bool IsSelectBox(int itemId) {
        const MasterDataManager* master = MasterDataManager::Instance();
        if (const auto* items = master ? master->GetItemData() : nullptr)
            for (const KorvoMasterData::MasterItem& item : *items)
                if (item.id == itemId) return item.item_category == static_cast<int>(ItemCategory::SelectBox);
        return false;
    }
};

class RewardWidgetsGrid : public KorvoGridScroll<RewardWidgetsCell, GridReward, KorvoGridScrollContext> {
  public:
    ObjectRef<GameObject> cellTemplate;

  protected:
    // The template has to be in cellTemplate before the grid asks for it; BuildRewardWidgets sets
    // it while building the scene.
    void SetupCellTemplate() override { Setup(cellTemplate.Get()); }
};

// A line of the list: its number.
class RewardWidgetsLine : public KorvoScrollRectCell<int> {
  public:
    ObjectRef<Text> label;

    void UpdateContent(const int& line) override {
        if (Text* shown = label.Get()) shown->SetText(std::to_string(line));
    }
};

class RewardWidgetsList : public KorvoScrollRect<RewardWidgetsLine, int> {};

// The player's items and equipment after the preview, repeated up to kGridItems.
std::vector<GridReward> GridRewards() {
    // Collects what the player owns first, then repeats it in order. With three owned rewards,
    // rows 1, 2, 3 show them, row 4 shows the first again, and row 999 the third.
    std::vector<GridReward> owned;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // The cache, the list and its items may each be absent, which counts as owning nothing. Items
    // used up (num 0) are left out.
    if (cache && cache->ItemListData && cache->ItemListData->items)
        for (const KorvoFunctionApp::ItemInfo& item : *cache->ItemListData->items)
            if (item.num > 0) owned.push_back({item.itemId, static_cast<int>(UnitType::Item), 0, item.num});
    // A piece of equipment is a row of its own, so the amount is 1; one without a status gets
    // rarity 1.
    if (cache && cache->GetEquipmentListData)
        for (const KorvoFunctionApp::EquipmentData& equipment : *cache->GetEquipmentListData)
            owned.push_back({equipment.equipmentId, static_cast<int>(UnitType::Equipment),
                             equipment.status ? equipment.status->rarity : 1, 1});
    std::vector<GridReward> rewards{{kPreviewRandomItem, static_cast<int>(UnitType::DrawItem), 0, 2}};
    // The check for an empty list also guards the modulo: with nothing owned the loop never runs
    // and the grid shows the preview alone.
    for (std::size_t i = 0; !owned.empty() && rewards.size() < kGridItems; ++i)
        rewards.push_back(owned[i % owned.size()]);
    return rewards;
}

// Drives the scene at run time. Taps reach it through the static callback, and Update watches the
// first drag of the grid apart from the loading.
class RewardWidgetsFlow : public Behaviour {
  public:
    ObjectRef<RewardWidgetsGrid> grid;
    ObjectRef<RewardWidgetsList> list;

  protected:
    void Start() override {
        // Set before RunAsync, because a cell attaches its tap only if the callback exists when
        // the cell is bound.
        RewardWidgetsCell::openSelectBox = [this](int boxItemId, int held) {
            OpenSelectBox(boxItemId, held);
        };
        RunAsync().Forget();
    }
    // The static callback outlives this component and holds its pointer, so it has to go with it.
    void OnDestroy() override { RewardWidgetsCell::openSelectBox = nullptr; }
    // Reports the cell counts once, after the first drag has ended and the grid has come to rest.
    // dragged_ remembers that a drag took place, since dragging() is false again by the time the
    // counts are wanted.
    void Update() override {
        RewardWidgetsGrid* view = grid.Get();
        if (!view || draggedLogged_) return;
        if (view->dragging()) dragged_ = true;
        // Only an exact zero counts as rest, so while the content still glides after the release
        // the log waits.
        if (!dragged_ || view->dragging() || view->velocity().y != 0.0f) return;
        draggedLogged_ = true;
        Debug::Log("[RewardWidgets] After the drag: reused " + std::to_string(view->cellsReused()) +
                   ", made " + std::to_string(view->cellsMade()));
    }

  private:
    // Loads and shows everything once. Without a back end or a login it logs an error and leaves
    // the grid and the list empty.
    Task<void> RunAsync() {
        // Needed before the first cell is bound: UpdateContent reads the item table to tell select
        // boxes from other items.
        LoadDevMasterData();
        ServerAccessManager* facade = ServerAccessManager::Instance();
        if (!facade) {
            Debug::LogError("[RewardWidgets] No back end");
            co_return;
        }
        const std::pair<bool, bool> login = co_await facade->LoginAsync();
        if (!login.first) {
            Debug::LogError("[RewardWidgets] The login failed");
            co_return;
        }
        // Awaited before the grid is filled, because GridRewards reads the player's lists from the
        // cache at the moment it is called.
        co_await facade->HomeAsync();
        RewardWidgetsGrid* view = grid.Get();
        view->UpdateContents(GridRewards());
        // Begins at row 0, where the preview stands.
        view->JumpTo(0, 0.0f);
        view->AnimationParamReset(false);
        Debug::Log("[RewardWidgets] Grid " + std::to_string(view->itemCount()) + " items: cells made " +
                   std::to_string(view->cellsMade()));
        // The list is optional here. Its rows are 1 to 1000, one more than their index.
        if (RewardWidgetsList* lines = list.Get()) {
            std::vector<int> numbers(kListLines);
            for (int i = 0; i < kListLines; ++i)
                numbers[static_cast<std::size_t>(i)] = i + 1;
            lines->UpdateContents(std::move(numbers));
            lines->SetScrollOffset(0.0f);
            Debug::Log("[RewardWidgets] List " + std::to_string(lines->itemCount()) + " lines: cells made " +
                       std::to_string(lines->cellsMade()));
        }
    }

    // The tap callback is synchronous, so the flow is started here and left to run.
    void OpenSelectBox(int boxItemId, int held) { SelectFlowAsync(boxItemId, held).Forget(); }

    // Opens the box's popup, waits for it to close and refills the grid if the box was used. It
    // ends quietly when there is no popup manager, no popup opens or the player closes it without
    // using the box.
    Task<void> SelectFlowAsync(int boxItemId, int held) {
        PopupManager* popups = PopupManager::Instance();
        if (!popups) co_return;
        // The popup is asked for at least one box, even if the amount passed is 0. The token ends
        // the wait when this object is destroyed.
        PopupControllerBase* popup = co_await popups->OpenPopupAsync(
            PopupDefinition::PopupCategory::SelectBoxPopup,
            std::make_shared<SelectBoxPopupParam>(boxItemId, std::max(held, 1)),
            GetCancellationTokenOnDestroy());
        if (!popup) co_return;
        std::shared_ptr<IResultPopup> result =
            co_await popup->WaitUntilClosePopup(GetCancellationTokenOnDestroy());
        // The cast gives null for no result and for a result of another kind; both count as not
        // used. The pointer looks into result, which stays alive to the end of the function.
        const auto* used = dynamic_cast<const SelectBoxPopupResult*>(result.get());
        if (!used || !used->IsUsedSelectBox) co_return;
        RewardWidgetsGrid* view = grid.Get();
        // Built anew from the cache, with no jump to the head as after the login. The logged count
        // stays 1000 as long as anything is owned and falls to 1 when nothing is.
        view->UpdateContents(GridRewards());
        Debug::Log("[RewardWidgets] Select box " + std::to_string(boxItemId) + " used: the grid shows " +
                   std::to_string(view->itemCount()) + " items");
        UINotificationTextOnly::Show(
            GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_SELECTBOX_DONE_TITLE))
            .Forget();
    }

    bool dragged_ = false;
    bool draggedLogged_ = false;
};

// Adds the RectTransform at once, so that RectOf works on the object returned.
GameObject* UiObject(const char* name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

// The cast is unchecked: pass only objects that have a RectTransform, such as those from UiObject.
RectTransform* RectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// A cell: the reward icon template (RewardItemIconM) under a canvas group, kept inactive.
GameObject* MakeCellTemplate(Transform* parent) {
    const ComponentRegistry& registry = *Installed<const ComponentRegistry>::Get();
    GameObject* cell = UiObject("Cell", parent);
    auto* script = cell->AddComponent<RewardWidgetsCell>();
    script->canvasGroup = cell->AddComponent<CanvasGroup>();
    const auto icon =
        AssetSystem::LoadBuiltIn<ObjectTemplate>(FetchablesKeys::GetOutGamePrefabAddress("RewardItemIconM"));
    // The icon is made under the cell, and the script keeps a reference to that child for
    // UpdateContent to fill.
    script->icon = icon->Instantiate(registry, cell->transform())->GetComponent<RewardItemIcon>();
    // The template is only a pattern for cells and must not show up as one itself.
    cell->SetActive(false);
    return cell;
}

// A strip of the canvas's top, `top` units down, `height` tall.
GameObject* TopStrip(const char* name, Transform* parent, float top, float height) {
    // Anchors and pivot all lie at the top centre, so the strip's upper edge is placed directly.
    // Up is positive, hence the minus: a top of 200 becomes -200. The pager takes 20 to 180 and
    // the list 200 to 390, so the two don't overlap.
    GameObject* strip = UiObject(name, parent);
    RectTransform* rect = RectOf(strip);
    rect->SetAnchorMin(Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(Vector2(0.5f, 1.0f));
    rect->SetPivot(Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(Vector2(kPageWidth, height));
    rect->SetAnchoredPosition(Vector2(0.0f, -top));
    // Cuts off the pages and lines that reach beyond the strip.
    strip->AddComponent<RectMask2D>();
    return strip;
}

Text* Label(GameObject* parent, int fontSize) {
    // Anchors at opposite corners with no size difference make the text fill its parent at
    // whatever size that has.
    GameObject* object = UiObject("Label", parent->transform());
    RectOf(object)->SetAnchorMin(Vector2::zero);
    RectOf(object)->SetAnchorMax(Vector2::one);
    RectOf(object)->SetSizeDelta(Vector2::zero);
    Text* label = object->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetColor(Color(0.15f, 0.15f, 0.22f, 1));
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The text must not catch the pointer, so that a drag begun on it goes to what lies behind.
    label->SetRaycastTarget(false);
    return label;
}

// A scroll view's "Content": full width, hanging from the top of the view.
RectTransform* TopAnchoredContent(Transform* parent) {
    // With the pivot at the upper edge, the content grows downwards as its height increases and
    // the first row stays at the top.
    RectTransform* content = RectOf(UiObject("Content", parent));
    content->SetAnchorMin(Vector2(0.0f, 1.0f));
    content->SetAnchorMax(Vector2(1.0f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    return content;
}

// A full-height column of the width at the left edge of its parent.
RectTransform* LeftColumn(const char* name, Transform* parent, float width) {
    // Both x anchors are 0, so the width is absolute; the y anchors span the parent, so a height
    // difference of 0 means its full height.
    RectTransform* column = RectOf(UiObject(name, parent));
    column->SetAnchorMin(Vector2(0.0f, 0.0f));
    column->SetAnchorMax(Vector2(0.0f, 1.0f));
    column->SetPivot(Vector2(0.0f, 0.5f));
    column->SetSizeDelta(Vector2(width, 0.0f));
    return column;
}

// Pages numbered 1 to kPages in one row, advancing by themselves.
void MakePager(Transform* parent) {
    GameObject* frame = TopStrip("Pager", parent, 20.0f, 160.0f);
    auto* pager = frame->AddComponent<ScrollPages>();
    // Three pages of 960 make a row 2880 wide, of which the strip shows one page at a time.
    RectTransform* content = LeftColumn("Content", frame->transform(), kPageWidth * kPages);
    pager->content = content;
    for (int page = 0; page < kPages; ++page) {
        RectTransform* column = LeftColumn("Page", content, kPageWidth);
        // Pages start at 0, 960 and 1920, each one page width after the last.
        column->SetAnchoredPosition(Vector2(kPageWidth * static_cast<float>(page), 0.0f));
        GameObject* shown = column->gameObject();
        // Gives 0.7, 0.8 and 0.9 for the red part, so that neighbouring pages can be told apart.
        const float shade = 0.7f + 0.1f * static_cast<float>(page);
        shown->AddComponent<Image>()->SetColor(Color(shade, 0.8f, 0.9f, 1));
        Label(shown, 72)->SetText(std::to_string(page + 1));
    }
    // Must agree with the number of pages made in the loop above.
    pager->SetPageNumber(kPages);
    pager->isAutoScrollPages = true;
    pager->autoScrollTime = kPageAdvanceSeconds;
    pager->firstAutoScrollExtraSeconds = kFirstPageAdvanceExtraSeconds;
}

// The 1 000-line list: a line is its number.
RewardWidgetsList* MakeList(Transform* parent) {
    GameObject* frame = TopStrip("List", parent, 200.0f, 190.0f);
    // Besides the colour, this gives pointer rays something to hit, since the labels take none.
    frame->AddComponent<Image>()->SetColor(Color(0.96f, 0.95f, 0.9f, 1));
    auto* list = frame->AddComponent<RewardWidgetsList>();
    list->content = TopAnchoredContent(frame->transform());
    list->SetCellSize(kLineLength);
    // The template is a child of the strip and not of Content, which keeps it out of the rows; it
    // is switched off below for the same reason as the grid's.
    GameObject* line = UiObject("Line", frame->transform());
    auto* cell = line->AddComponent<RewardWidgetsLine>();
    cell->label = Label(line, 40);
    line->SetActive(false);
    list->cellPrefab = line;
    return list;
}

}  // namespace

// Names the two cell types for the registry, with the references that MakeCellTemplate and
// MakeList set on their templates.
void RegisterRewardWidgets(ComponentRegistry& registry) {
    registry.Register<RewardWidgetsCell>("RewardWidgetsCell",
                                         ComponentFields<RewardWidgetsCell>()
                                             .Field("canvasGroup", &RewardWidgetsCell::canvasGroup)
                                             .Field("icon", &RewardWidgetsCell::icon));
    registry.Register<RewardWidgetsLine>(
        "RewardWidgetsLine", ComponentFields<RewardWidgetsLine>().Field("label", &RewardWidgetsLine::label));
}

void BuildRewardWidgets(Scene&) {
    // The registry has to be installed before the scene is built; MakeCellTemplate relies on it
    // too.
    const ComponentRegistry& registry = *Installed<const ComponentRegistry>::Get();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>()->SetBackgroundColor(Color(0.18f, 0.2f, 0.26f, 1));
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    ObjectTemplate::Load("Managers").Instantiate(registry);
    // SelectFlowAsync needs this manager: without it a tap on a box does nothing.
    ObjectTemplate::Load("PopupManager").Instantiate(registry);
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    CreateDevStarter("RewardWidgetsStarter");

    GameObject* top = UiObject("RewardWidgetsCanvas", nullptr);
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kReferenceResolution);
    top->AddComponent<GraphicRaycaster>();

    GameObject* frame = UiObject("Grid", top->transform());
    RectOf(frame)->SetSizeDelta(Vector2(960.0f, 1600.0f));
    // Moved down to leave room for the strips: centred on a canvas 2160 high, the grid reaches
    // from 400 to 2000 units below the top, 10 below the end of the list.
    RectOf(frame)->SetAnchoredPosition(Vector2(0.0f, -120.0f));
    frame->AddComponent<Image>()->SetColor(Color(0.9f, 0.88f, 0.82f, 1));
    frame->AddComponent<RectMask2D>();
    auto* grid = frame->AddComponent<RewardWidgetsGrid>();
    grid->content = TopAnchoredContent(frame->transform());
    // Sits on the content, so that it covers the cells as a group, while each cell has a
    // CanvasGroup of its own.
    grid->cellParentCanvasGroup = grid->content->gameObject()->AddComponent<CanvasGroup>();
    // Hangs on the frame beside the content, so it is not one of the cells.
    grid->cellTemplate = MakeCellTemplate(frame->transform());

    MakePager(top->transform());
    RewardWidgetsList* list = MakeList(top->transform());

    GameObject* flowObject = GameObject::Create("RewardWidgets");
    auto* flow = flowObject->AddComponent<RewardWidgetsFlow>();
    // Both references are set during the build, before the flow's asynchronous part uses them. The
    // grid is required there, while the list may be absent.
    flow->grid = grid;
    flow->list = list;
}
