/*
 * Runs engine UI tests without a real display. Each test's setup clears input and layout state and
 * installs a null render device, whose recorded frames a test reads through null_. The static
 * helpers build objects, HitNames asks which of them lie under a point, and Tap feeds touches that
 * take effect as frames run.
 */
#pragma once
// A clean engine with a 400 x 800 null render device, and helpers to build UI objects.
#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

using namespace engine;

class UiTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        Input::ResetForTests();
        LayoutRebuilder::ResetForTests();
        auto device = std::make_unique<NullRenderDevice>(Vector2Int(400, 800));
        // Taken before the move, which leaves device null; the render server owns the object from
        // then on.
        null_ = device.get();
        RenderServer::Install(std::move(device));
    }
    void TearDown() override {
        PlayerLoop::ResetForTests();
        RenderServer::Uninstall();
        Input::ResetForTests();
    }
    // The cast is unchecked, so pass an object that has a RectTransform, such as one made by Ui.
    static RectTransform* Rect(GameObject* object) {
        return static_cast<RectTransform*>(object->transform());
    }
    static GameObject* Ui(const char* name, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<RectTransform>();
        return object;
    }
    GameObject* MakeCanvas(int sortingOrder = 0) {
        GameObject* object = Ui("Canvas", nullptr);
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }
    // A full-canvas-width image placed by its rect in canvas units.
    static Image* Box(const char* name, Transform* parent, engine::Rect area) {
        GameObject* object = Ui(name, parent);
        RectTransform* rect = Rect(object);
        // With anchors and pivot at zero, area.position() is the offset between the bottom-left
        // corners of parent and box, and sizeDelta is the size itself.
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetAnchoredPosition(area.position());
        rect->SetSizeDelta(area.size());
        return object->AddComponent<Image>();
    }
    std::vector<std::string> HitNames(Vector2 point) {
        // Brings layout up to date, so a test can query boxes it has just made without running a
        // frame.
        Canvas::ForceUpdateCanvases();
        std::vector<std::string> names;
        for (const RaycastResult& hit : GraphicRaycaster::RaycastAll(point))
            names.push_back(hit.gameObject->name());
        return names;
    }
    // A touch that goes down at `at` and up a frame later, at the same point.
    void Tap(Vector2 at) {
        Input::BeginTouch(1, at);
        Frame();
        Input::EndTouch(1, at);
        Frame();
    }
    // Not owned; valid until TearDown uninstalls the render server.
    NullRenderDevice* null_ = nullptr;
};

}  // namespace enginetest
