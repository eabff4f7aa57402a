// A 1 000-item grid (4 columns) and a 1 000-line list dragged at a steady 7 px a frame: the view's
// frame (the drag event and its rebinding of the lines that enter) beside a plain loop calling
// UpdateContent on the same visible cells in the same run, as ms per frame of each and their
// ratio `x_of_bare`; and the cells the grid makes for 10 and for 1 000 items (`cells_10`,
// `cells_1000`: equal when the set comes from the viewport alone).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/ui/lists/KorvoGridScroll.h"
#include "outgame/ui/lists/KorvoScrollRect.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kItems = 1000;
constexpr float kPixelsPerFrame = 7.0f;

struct Reward {
    int id = 0;
    int amount = 0;
    int rarity = 0;
};

// What an icon cell does with its item: a count label and a frame colour.
void Fill(Text* label, Image* frame, const Reward& item) {
    label->SetText("x" + std::to_string(item.amount));
    frame->SetColor(item.rarity % 2 == 0 ? Color(1, 1, 1, 1) : Color(1, 0.8f, 0.2f, 1));
}

class BenchGridCell : public KorvoGridScrollCell<Reward, KorvoGridScrollContext> {
  public:
    ObjectRef<Text> label;
    ObjectRef<Image> frame;
    void UpdateContent(const Reward& item) override { Fill(label.Get(), frame.Get(), item); }
};

class BenchGrid : public KorvoGridScroll<BenchGridCell, Reward, KorvoGridScrollContext> {
  public:
    ObjectRef<GameObject> cellTemplate;

  protected:
    void SetupCellTemplate() override { Setup(cellTemplate.Get()); }
};

class BenchListCell : public KorvoScrollRectCell<Reward> {
  public:
    ObjectRef<Text> label;
    ObjectRef<Image> frame;
    void UpdateContent(const Reward& item) override { Fill(label.Get(), frame.Get(), item); }
};

class BenchList : public KorvoScrollRect<BenchListCell, Reward> {};

void RunFrame(ManualClock* clock) {
    clock->Advance(1.0 / 60);
    PlayerLoop::RunFrame();
}

GameObject* UiObject(const char* name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

// A cell template with an image and a label, inactive under `parent`.
template <class Cell>
GameObject* CellTemplate(Transform* parent) {
    GameObject* cell = UiObject("Cell", parent);
    auto* script = cell->AddComponent<Cell>();
    script->frame = cell->AddComponent<Image>();
    script->label = UiObject("Count", cell->transform())->template AddComponent<Text>();
    cell->SetActive(false);
    return cell;
}

template <class View>
View* MakeView(Transform* canvas, float width, float height) {
    GameObject* frame = UiObject("View", canvas);
    auto* rect = static_cast<RectTransform*>(frame->transform());
    rect->SetSizeDelta(Vector2(width, height));
    frame->AddComponent<Image>();
    auto* view = frame->AddComponent<View>();
    view->content = static_cast<RectTransform*>(UiObject("Content", frame->transform())->transform());
    view->inertia = false;
    return view;
}

std::vector<Reward> Rewards(int count) {
    std::vector<Reward> items;
    for (int i = 0; i < count; ++i)
        items.push_back({100000 + i, 1 + i * 37, i % 5});
    return items;
}

// An empty scene on the null device with the cells' types registered (and installed for clones)
// and an overlay canvas; torn down with the scope.
struct ListScene {
    ManualClock* clock = &PlayerLoop::ResetForTests();
    ComponentRegistry registry;
    std::unique_ptr<Installed<const ComponentRegistry>::Scope> install;
    GameObject* canvas = nullptr;
    ListScene() {
        SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        RenderServer::Install(std::make_unique<NullRenderDevice>(Vector2Int(1080, 1920)));
        RegisterEngineComponents(registry);
        registry.Register<BenchGridCell>("BenchGridCell", ComponentFields<BenchGridCell>()
                                                              .Field("label", &BenchGridCell::label)
                                                              .Field("frame", &BenchGridCell::frame));
        registry.Register<BenchListCell>("BenchListCell", ComponentFields<BenchListCell>()
                                                              .Field("label", &BenchListCell::label)
                                                              .Field("frame", &BenchListCell::frame));
        install = std::make_unique<Installed<const ComponentRegistry>::Scope>(registry);
        canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
    }
    ~ListScene() {
        PlayerLoop::ResetForTests();
        install.reset();
        RenderServer::Uninstall();
    }
};

// Drags the view at a steady speed, timing its drag events beside UpdateContent on its visible
// cells; a drag that reaches the end starts again from the top (outside the timing).
template <class View, class Cell>
void DragBesideBare(benchmark::State& state, View& view, ManualClock* clock, const std::vector<Reward>& items,
                    const char* counter) {
    PointerEventData drag;
    auto begin = [&] {
        view.SetScrollOffset(0.0f);
        drag.position = Vector2(200.0f, 200.0f);
        view.OnInitializePotentialDrag(drag);
        view.OnBeginDrag(drag);
    };
    begin();
    RunFrame(clock);
    BenchClock::duration viewTime{}, bareTime{};
    for (auto _ : state) {
        if (view.ScrollOffset() >= view.MaxScrollOffset() - kPixelsPerFrame) {
            view.OnEndDrag(drag);
            begin();
        }
        drag.position.y += kPixelsPerFrame;
        BenchClock::time_point start = BenchClock::now();
        view.OnDrag(drag);
        viewTime += BenchClock::now() - start;
        std::vector<Cell*> visible;
        for (std::size_t slot = 0; slot < view.cells().size(); ++slot)
            if (const int index = view.IndexAtSlot(static_cast<int>(slot)); index >= 0)
                visible.push_back(view.cells()[slot]->template GetComponent<Cell>());
        start = BenchClock::now();
        for (Cell* cell : visible)
            cell->UpdateContent(items[static_cast<std::size_t>(cell->ItemIndex())]);
        bareTime += BenchClock::now() - start;
    }
    state.counters["cells_reused"] = view.cellsReused();
    benchtiming::ReportStepsBesideBare(state, counter, viewTime, bareTime, 1);
}

}  // namespace

void BM_GridDraggedBesideUpdateContent(benchmark::State& state) {
    ListScene scene;
    const std::vector<Reward> items = Rewards(kItems);
    int made[2] = {0, 0};
    BenchGrid* grids[2] = {};
    for (int i = 0; i < 2; ++i) {
        grids[i] = MakeView<BenchGrid>(scene.canvas->transform(), 880.0f, 1300.0f);
        grids[i]->cellTemplate = CellTemplate<BenchGridCell>(grids[i]->transform());
        grids[i]->UpdateContents(i == 0 ? Rewards(10) : items);
        made[i] = grids[i]->cellsMade();
    }
    grids[0]->gameObject()->SetActive(false);
    DragBesideBare<BenchGrid, BenchGridCell>(state, *grids[1], scene.clock, items, "ms_grid_frame");
    state.counters["cells_10"] = made[0];
    state.counters["cells_1000"] = made[1];
}
BENCHMARK(BM_GridDraggedBesideUpdateContent)->Unit(benchmark::kMicrosecond);

void BM_ListDraggedBesideUpdateContent(benchmark::State& state) {
    ListScene scene;
    const std::vector<Reward> items = Rewards(kItems);
    auto* list = MakeView<BenchList>(scene.canvas->transform(), 1000.0f, 1300.0f);
    list->SetCellSize(120.0f);
    list->cellPrefab = CellTemplate<BenchListCell>(list->transform());
    list->UpdateContents(items);
    DragBesideBare<BenchList, BenchListCell>(state, *list, scene.clock, items, "ms_list_frame");
    state.counters["cells"] = list->cellsMade();
}
BENCHMARK(BM_ListDraggedBesideUpdateContent)->Unit(benchmark::kMicrosecond);
