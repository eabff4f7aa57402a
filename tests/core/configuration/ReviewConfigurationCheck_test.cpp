#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "FramesUntil.h"
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ReviewConfigurationCheck.h"
#include "engine/http/FrameHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"

using Outcome = ReviewConfigurationCheck::Outcome;

namespace {

class ReviewConfigurationCheckTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        server_.server().Get("/review.json", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Start();
        manager_ = engine::GameObject::Create("ApplicationConfigManager")
                       ->AddComponent<ApplicationConfigManager>("");
        ApplicationConfig build;
        build.backendUrl = "https://built.example/api/";
        ApplicationConfig review;
        review.backendUrl = "https://review-asset.example/api/";
        manager_->SetConfigs(build, review);
    }
    void TearDown() override {
        server_.Stop();
        LoopTest::TearDown();
    }

    Outcome Run(const std::string& appVersion) {
        std::optional<Outcome> outcome;
        auto check = [&]() -> engine::Task<void> {
            outcome = co_await ReviewConfigurationCheck::RunAsync(client_, server_.Url("/review.json"),
                                                                  appVersion, *manager_);
        };
        engine::Task<void> task = check();
        EXPECT_TRUE(testsupport::FramesUntil([this] { Frame(); }, [&] { return outcome.has_value(); }));
        return outcome.value_or(Outcome::RequestFailed);
    }

    testsupport::LoopbackServer server_;
    engine::FrameHttpClient client_;
    ApplicationConfigManager* manager_ = nullptr;
    int status_ = 200;
    std::string body_;
};

}  // namespace

TEST_F(ReviewConfigurationCheckTest, TheReviewConfigurationIsAppliedOnlyAtOrAboveItsVersion) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* appVersion;
        Outcome expected;
    };
    const Case cases[] = {
        {"same version", 200, R"({"appVersion":"1.2.0","backendUrl":"https://review.example/api/"})", "1.2.0",
         Outcome::Applied},
        {"newer application", 200, R"({"appVersion":"1.2.0","backendUrl":"https://review.example/api/"})",
         "1.10.0", Outcome::Applied},
        {"older application", 200, R"({"appVersion":"1.3","backendUrl":"https://review.example/api/"})",
         "1.2.9", Outcome::OlderVersion},
        {"letters in the named version", 200,
         R"({"appVersion":"1.x","backendUrl":"https://review.example/api/"})", "1.2.0", Outcome::Invalid},
        {"one-component version", 200, R"({"appVersion":"2","backendUrl":"https://review.example/api/"})",
         "1.2.0", Outcome::Invalid},
        {"not JSON", 200, "<html>", "1.2.0", Outcome::Invalid},
        {"error status", 500, R"({"appVersion":"1.0"})", "1.2.0", Outcome::RequestFailed},
        {"empty body", 200, "", "1.2.0", Outcome::RequestFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationConfig build;
        build.backendUrl = "https://built.example/api/";
        manager_->SetConfigs(build, ApplicationConfig{});
        status_ = c.status;
        body_ = c.body;
        testsupport::LogCapture log;
        EXPECT_EQ(Run(c.appVersion), c.expected);
        const bool applied = c.expected == Outcome::Applied;
        EXPECT_EQ(manager_->ApplicationConfig()->backendUrl,
                  applied ? "https://review.example/api/" : "https://built.example/api/");
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 0u);
    }
}

TEST(ReviewConfigurationCheckRequest, IsAGetOfTheAddressBoundedToAMinuteInTotal) {
    const engine::HttpRequest request =
        ReviewConfigurationCheck::BuildRequest("http://127.0.0.1:1/review.json");
    EXPECT_EQ(request.method, engine::HttpMethod::Get);
    EXPECT_EQ(request.url, "http://127.0.0.1:1/review.json");
    EXPECT_EQ(request.totalTimeout, std::chrono::seconds(60));
    // The connect and stall limits stay the client's defaults.
    EXPECT_EQ(request.connectTimeout, engine::HttpRequest::kDefaultConnectTimeout);
    EXPECT_EQ(request.stallTimeout, engine::HttpRequest::kDefaultStallTimeout);
}
