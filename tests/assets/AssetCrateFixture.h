#pragma once
// Asset tests of the game half: the engine's asset fixture (real files in a temporary folder, the
// local-folder provider), template and scene files, and a task runner that rethrows.
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

#include "engine/assets/AssetFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"

namespace assettest {

inline std::string TemplateText(const std::string& rootName) {
    return R"({"root": {"name": ")" + rootName + R"("}})";
}

inline std::string SceneText(const std::string& rootName) {
    return R"({"roots": [{"name": ")" + rootName + R"("}]})";
}

class AssetCrateTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        RegisterComponents(registry_);
        registryInstall_.emplace(registry_);
    }
    // The component types of the test's registry, before it is installed: the engine's. A fixture
    // of more types adds its tables here (each table once).
    virtual void RegisterComponents(engine::ComponentRegistry& registry) {
        engine::RegisterEngineComponents(registry);
    }

    engine::AssetEntry Template(const std::string& address, std::vector<std::string> labels = {}) {
        return Entry(address, engine::AssetType::ObjectTemplate, TemplateText(engine::AssetName(address)),
                     std::move(labels));
    }
    engine::AssetEntry SceneFile(const std::string& address) {
        return Entry(address, engine::AssetType::SceneTemplate,
                     SceneText(engine::AssetName(address) + "Root"));
    }

    // The exception a completed task ended with (nullptr when it succeeded).
    template <class T>
    static std::exception_ptr FailureOf(engine::Task<T>& task) {
        try {
            task.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    template <class E, class T>
    static bool FailedWith(engine::Task<T>& task) {
        try {
            task.GetResult();
        } catch (const E&) {
            return true;
        } catch (...) {
        }
        return false;
    }

    engine::ComponentRegistry registry_;
    std::optional<engine::Installed<const engine::ComponentRegistry>::Scope> registryInstall_;
};

}  // namespace assettest
