#pragma once
// A home-library fixture (Base: an OutGameTest) over the real korvo-server on loopback, which reads
// the same master data as the client: the facade on the server, a player seeded by SeedRecord(),
// logged in with Home read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FramesUntil.h"
#include "LocalServerProcess.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/core/DeviceManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"

namespace outgamecoretest {

template <class Base>
class HomeServerTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        ProjectDefinition::LoadProjectConfig();
        // The server reads the client's master data: the sample, or the patched database.
        std::vector<std::string> arguments;
        if (!this->MasterPatch().empty()) arguments = {"--master-data", this->PatchedMasterPath()};
        server_.emplace(KORVO_SERVER_BINARY, "", arguments);
        ASSERT_GT(server_->BackendPort(), 0);
        engine::GameObject* backend = engine::GameObject::Create("Backend");
        ApplicationConfig config;
        config.SetBackendUrl(server_->BackendUrl());
        backend->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        facade_ = backend->AddComponent<ServerAccessManager>();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        nlohmann::json seed = SeedRecord();
        seed["deviceId"] = DeviceManager::Instance()->GetDeviceID();
        userId_ = server_->Seed(seed);
        engine::Task<std::pair<bool, bool>> login = facade_->LoginAsync();
        ASSERT_TRUE(FramesUntilReal([&] { return login.IsCompleted(); }));
        ASSERT_TRUE(login.GetResult().first);
        engine::Task<void> home = facade_->HomeAsync();
        ASSERT_TRUE(FramesUntilReal([&] { return home.IsCompleted(); }));
        home.GetResult();
    }
    void TearDown() override {
        Base::TearDown();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        ProjectDefinition::ProjectConfig.reset();
    }
    // The seeded player (its deviceId is this installation's).
    virtual nlohmann::json SeedRecord() const = 0;
    // The sample rows unless a test of the fixture patches them again (for both sides).
    std::string MasterPatch() const override { return {}; }
    // Frames until done; the answers of the server take real time.
    bool FramesUntilReal(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { this->Frame(); }, done);
    }

    std::optional<testsupport::LocalServerProcess> server_;
    ServerAccessManager* facade_ = nullptr;
    std::string userId_;
    Installed<MasterDataConfigContext>::Scope masterConfigInstall_{
        std::make_shared<MasterDataConfigContext>()};
};

}  // namespace outgamecoretest
