#pragma once
// A loop test with the null render device and a clean asset system whose content is real files in
// a temporary folder, read through the local-folder provider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetEntries.h"
#include "TempDirectory.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/loop/LoopFixture.h"
#include "engine/platform/FileUtil.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderServer.h"
#include "engine/task/Task.h"

namespace assettest {

class AssetTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        engine::AssetSystem::ResetForTests();
        engine::RenderServer::Install(std::make_unique<engine::NullRenderDevice>());
        provider_ = std::make_shared<engine::LocalFolderAssetProvider>(content_.Path());
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::AssetSystem::ResetForTests();
        engine::RenderServer::Uninstall();
    }

    // Writes the file of an asset (its file is its address) and returns its catalogue entry.
    engine::AssetEntry Entry(const std::string& address, engine::AssetType type, const std::string& bytes,
                             std::vector<std::string> labels = {},
                             std::vector<std::string> dependencies = {}) {
        Write(address, bytes);
        if (HasFatalFailure()) return {};
        return EntryOf(address, type, bytes, std::move(labels), std::move(dependencies));
    }
    // The catalogue entry of an asset whose file is its address.
    static engine::AssetEntry EntryOf(const std::string& address, engine::AssetType type,
                                      const std::string& bytes, std::vector<std::string> labels = {},
                                      std::vector<std::string> dependencies = {}) {
        return testsupport::AssetEntryOf(address, type, bytes, std::move(labels), std::move(dependencies));
    }
    void Write(const std::string& file, const std::string& bytes) {
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(content_ / file, bytes));
    }
    void Delete(const std::string& file) { ASSERT_TRUE(engine::FileUtil::DeleteFile(content_ / file)); }
    void Publish(std::vector<engine::AssetEntry> entries) {
        engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(entries)), provider_);
    }

    // A PNG file of that size.
    std::string Png(int width, int height) {
        const std::string path = scratch_ / "image.png";
        engine::PixelBuffer pixels(width, height);
        EXPECT_TRUE(engine::PngFile::Write(path, pixels));
        return engine::FileUtil::ReadAllBytes(path).value_or("");
    }

    // Runs frames until the task has completed (at most `frames`).
    template <class T>
    bool RunUntilDone(const engine::Task<T>& task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i)
            Frame();
        return task.IsCompleted();
    }
    bool RunUntilDone(const engine::AssetHandle& handle, int frames = 10) {
        for (int i = 0; i < frames && !handle.IsDone(); ++i)
            Frame();
        return handle.IsDone();
    }

    testsupport::TempDirectory content_;
    testsupport::TempDirectory scratch_;
    std::shared_ptr<engine::LocalFolderAssetProvider> provider_;
};

}  // namespace assettest
