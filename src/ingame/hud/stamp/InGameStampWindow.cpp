/*
 * Setup turns the stamp asset into models grouped by page, and UpdateVisual clones one icon frame
 * for each model of the shown page. A click on a frame raises its model's onTapped, which leads to
 * SelectStamp and, if enough time has passed, to the send action. Page tabs reach UpdateVisual
 * through ChangePage, and the handle button slides the panel through Open and Close. Frames point
 * into the models held here.
 */
#include "ingame/hud/stamp/InGameStampWindow.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameStamp.h"
#include "ingame/hud/stamp/InGameStampIconFrame.h"
#include "outgame/ui/buttons/KorvoButton.h"

InGameStampWindow::InGameStampWindow() = default;
InGameStampWindow::~InGameStampWindow() = default;

void InGameStampWindow::Setup(std::function<void(Id)> onTapped) {
    send = std::move(onTapped);
    models.clear();
    iconModelsByPage.clear();
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    const InGameStamp* stamps = catalogue ? catalogue->InGameStamp().get() : nullptr;
    if (stamps)
        for (const auto& [id, sprite] : stamps->Sprites()) {
            auto model = std::make_unique<StampModel>();
            // The page follows from the id: with 6 per page, stamp 8 gives (8 - 1) / 6 = 1. A page
            // size of 0 would divide by zero, so it puts every stamp on page 0.
            model->id = id;
            model->page =
                itemNumPerPage == 0
                    ? 0
                    : static_cast<std::uint8_t>((static_cast<std::uint8_t>(id) - 1) / itemNumPerPage);
            model->sprite = sprite;
            model->onTapped.Add([this](Id tapped) { SelectStamp(tapped, engine::Time::time()); });
            // The raw pointer is taken before the move below empties model. It stays valid as the
            // vector grows, because only the owning pointers move.
            iconModelsByPage[model->page].push_back(model.get());
            models.push_back(std::move(model));
        }
    if (KorvoButton* handle = handleButton.Get())
        handle->CustomOnClickCallBack = [this] {
            if (isOpened)
                Close();
            else
                Open();
        };
    for (std::size_t i = 0; i < pageTabs.size(); ++i)
        if (engine::Toggle* tab = pageTabs[i].Get())
            tab->onValueChanged.Add([this, i](bool isOn) { ChangePage(isOn, static_cast<int>(i)); });
    // Set without notifying, because the listener added above would draw page 0 and the call below
    // draws it anyway, tabs or not.
    if (!pageTabs.empty())
        if (engine::Toggle* first = pageTabs.front().Get()) first->SetIsOnWithoutNotify(true);
    UpdateVisual(0);
    Open();
}

void InGameStampWindow::SelectStamp(Id id, float time) {
    // The interval depends on the previous tap, sent or not, but the wait runs from the last sent
    // stamp. With A sent at 10.0 and B refused at 10.3, a tap at 10.6 sends A (0.6 s against 0.5)
    // but refuses B (0.6 s against 2).
    const Selection previous = selectedStampId;
    selectedStampId = {id, time};
    const float interval = previous.id == id ? StampIntervalOnSame : StampIntervalOnDifference;
    if (time - lastSentTime <= interval) return;
    lastSentTime = time;
    if (send) send(id);
}

std::vector<InGameStampWindow::StampModel*> InGameStampWindow::ModelsOfPage(int page) const {
    const auto found = iconModelsByPage.find(page);
    return found == iconModelsByPage.end() ? std::vector<StampModel*>{} : found->second;
}

void InGameStampWindow::ChangePage(bool isOn, int page) {
    // A tab turning off is ignored, so it cannot draw its own page over the new one.
    if (isOn) UpdateVisual(page);
}

void InGameStampWindow::UpdateVisual(int page) {
    engine::Transform* grid = iconGrid.Get();
    if (!grid) return;
    // Counting down keeps the remaining indices right even if a destroyed child leaves the grid at
    // once.
    for (int i = grid->childCount() - 1; i >= 0; --i)
        engine::Destroy(grid->GetChild(i)->gameObject());
    shownPage = page;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue) return;
    int place = 0;
    for (StampModel* model : ModelsOfPage(page)) {
        auto* frame = catalogue->InstantiateLoadedObject<InGameStampIconFrame>(
            IngameManagerDefs::LoadedObjects::StampIconFrame, {}, engine::Quaternion::identity, grid);
        // place advances only for frames that were made, so a failed clone leaves no gap in the
        // grid.
        if (!frame) continue;
        frame->Setup(*model);
        PlaceInGrid(*frame, place++);
    }
}

// Rows of kGridColumns frames from the grid's top left, each frame's own size apart.
void InGameStampWindow::PlaceInGrid(InGameStampIconFrame& frame, int place) {
    auto* rect = dynamic_cast<engine::RectTransform*>(frame.transform());
    if (!rect) return;
    rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    const engine::Vector2 size = rect->sizeDelta();
    // For a frame of 100 x 100, place 4 is column 1, row 1 and lands at (150, -150); y is negative
    // because rows run down from the top.
    const float column = static_cast<float>(place % kGridColumns);
    const float row = static_cast<float>(place / kGridColumns);
    rect->SetAnchoredPosition(engine::Vector2(size.x * (column + 0.5f), -size.y * (row + 0.5f)));
}

void InGameStampWindow::Open() {
    isOpened = true;
    if (engine::ToggleGroup* group = pageToggleGroup.Get()) group->gameObject()->SetActive(true);
    Slide(0.0f);
}

void InGameStampWindow::Close() {
    isOpened = false;
    if (engine::ToggleGroup* group = pageToggleGroup.Get()) group->gameObject()->SetActive(false);
    const engine::RectTransform* panel = baseImage.Get();
    // The width is measured at each call, so a resized panel still moves by its full width.
    Slide(panel ? -panel->rect().width : 0.0f);
}

void InGameStampWindow::Slide(float toX) {
    engine::RectTransform* panel = baseImage.Get();
    if (!panel) return;
    const engine::ObjectRef<engine::RectTransform> ref(panel);
    // Starting from the current x lets a panel reversed in mid-slide move on without a jump.
    const float fromX = panel->anchoredPosition().x;
    engine::Tween::To(
        [ref](float x) {
            // The panel is looked up again at each step, as it may be gone by then, and its
            // current y is kept.
            if (engine::RectTransform* rect = ref.Get())
                rect->SetAnchoredPosition(engine::Vector2(x, rect->anchoredPosition().y));
        },
        fromX, toX, SlideInOutDuration)
        .SetEase(engine::Ease::OutQuart)
        .SetLink(gameObject());
}
