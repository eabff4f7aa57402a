#include "backend/endpoints/AccountLogin.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "backend/core/AuthAccessConfig.h"
#include "backend/core/BackendConfigurationException.h"
#include "backend/core/DeviceManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/time/TimeUtility.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaPublicKey.h"
#include "engine/platform/SystemInfo.h"

namespace KorvoFunctionApp::API {

namespace {

constexpr const char* kDefaultFallbackRegion = "JP";
constexpr const char* kLanguage = "ja";

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// "ja_JP.UTF-8" and "en_US@euro" name a region; "C", "POSIX" and "ja" do not.
std::string RegionOf(std::string_view locale) {
    const std::size_t separator = locale.find('_');
    if (separator == std::string_view::npos || separator + 3 > locale.size()) return {};
    const std::string_view region = locale.substr(separator + 1, 2);
    const bool ends =
        separator + 3 == locale.size() || locale[separator + 3] == '.' || locale[separator + 3] == '@';
    if (!ends || !IsUpper(region[0]) || !IsUpper(region[1])) return {};
    return std::string(region);
}

// The configured region for a locale that names none; "JP" without a configuration.
std::string FallbackRegion() {
    const ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
    if (manager == nullptr) return kDefaultFallbackRegion;
    const std::string& region = manager->ApplicationConfig()->FallbackRegion();
    return region.empty() ? kDefaultFallbackRegion : region;
}

}  // namespace

engine::Task<void> AccountLogin::Request(FailedAction failedAction, const IRequestParameter&,
                                         engine::CancellationToken cancellationToken) {
    AccountLoginRequest request;
    request.authToken = GetEncryptedToken(DeviceManager::Instance()->GetDeviceID());
    request.platform = static_cast<std::int32_t>(ProjectDefinition::CurrentStoreDeviceType);
    request.deviceModel = engine::SystemInfo::deviceModel();
    request.os = engine::SystemInfo::operatingSystem();
    request.country = CurrentRegion();
    request.language = kLanguage;
    ExecuteFunctionResult<AccountLoginApiResponse> result =
        co_await RequestCoreAsync<AccountLoginRequest, AccountLoginApiResponse>(
            std::move(request), std::string(AuthAccessConfig::AccountLogin), std::move(failedAction),
            std::move(cancellationToken));
    if (result.IsSucceeded) accountLoginResponse_ = std::move(result.Response);
}

std::string AccountLogin::TokenText(const TokenFormat& token) {
    nlohmann::ordered_json json;
    json["id"] = token.id;
    json["timestamp"] = token.timestamp;
    return json.dump();
}

std::string AccountLogin::GetEncryptedToken(const std::string& customId) {
    const std::shared_ptr<const ProjectDefinition::ProjectConfigData>& config =
        ProjectDefinition::ProjectConfig;
    if (!config)
        throw BackendConfigurationException(
            "the login token needs the project configuration's public key, and no configuration is loaded");
    std::optional<engine::crypto::RsaPublicKey> key;
    try {
        key = engine::crypto::RsaPublicKey::FromPem(config->PublicKeyString);
    } catch (const std::exception&) {
        throw BackendConfigurationException(
            "the project configuration's PublicKeyString holds no usable RSA public key");
    }
    const std::string plain = TokenText({customId, TimeUtility::GetUnixTimeNow()});
    try {
        return engine::crypto::Base64Encode(key->EncryptPkcs1v15(engine::crypto::AsBytes(plain)));
    } catch (const std::exception&) {
        throw BackendConfigurationException(
            "the project configuration's public key cannot encrypt the login token (the key is too small)");
    }
}

std::string AccountLogin::CurrentRegion() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // The first variable set decides, as for the C library.
        const std::string region = RegionOf(value);
        return region.empty() ? FallbackRegion() : region;
    }
    return FallbackRegion();
}

}  // namespace KorvoFunctionApp::API
