#pragma once
// A loop test with a render device installed: the null device by default, or SDL's offscreen one.
#include <memory>

#include "engine/loop/LoopFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SortingLayer.h"

namespace rendertest {

class RenderTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        engine::Screen::ResetForTests();
        engine::SortingLayer::ResetForTests();
        auto device = std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(400, 800));
        null_ = device.get();
        engine::RenderServer::Install(std::move(device));
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::RenderServer::Uninstall();
    }
    // Replaces the null device with an SDL offscreen surface.
    void UseOffscreen(int width, int height) {
        engine::SdlRenderDeviceParams params;
        params.width = width;
        params.height = height;
        params.headless = true;
        auto device = engine::SdlRenderDevice::Create(params);
        ASSERT_TRUE(device);
        null_ = nullptr;
        engine::RenderServer::Install(std::move(device));
    }

    engine::NullRenderDevice* null_ = nullptr;
};

}  // namespace rendertest
