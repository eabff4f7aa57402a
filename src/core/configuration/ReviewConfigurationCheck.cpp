#include "core/configuration/ReviewConfigurationCheck.h"

#include "core/configuration/ApplicationConfigManager.h"
#include "core/utility/CommonUtility.h"
#include "engine/http/FrameHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/log/Debug.h"

engine::HttpRequest ReviewConfigurationCheck::BuildRequest(std::string url) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.totalTimeout = kRequestTotalTimeout;
    return request;
}

engine::Task<ReviewConfigurationCheck::Outcome> ReviewConfigurationCheck::RunAsync(
    engine::FrameHttpClient& client, std::string url, std::string applicationVersion,
    ApplicationConfigManager& manager, engine::CancellationToken token) {
    const engine::HttpResponse response = co_await client.SendAsync(BuildRequest(std::move(url)), token);
    if (response.result != engine::HttpResult::Success || response.body.empty()) {
        engine::Debug::LogWarning("[ReviewConfig] the review configuration could not be fetched: " +
                                  std::string(engine::ToString(response.result)));
        co_return Outcome::RequestFailed;
    }
    ApplicationConfigManager::ExternalApplicationConfig record;
    int comparison = 0;
    try {
        record = ApplicationConfigManager::ExternalApplicationConfig::FromJson(response.body);
        comparison = CommonUtility::CompareVersions(applicationVersion, record.appVersion);
    } catch (const std::exception& e) {
        // A malformed record or version is never applied.
        engine::Debug::LogWarning(std::string("[ReviewConfig] the review configuration is not usable: ") +
                                  e.what());
        co_return Outcome::Invalid;
    }
    if (comparison < 0) co_return Outcome::OlderVersion;
    manager.SetReviewConfig(record);
    co_return Outcome::Applied;
}
