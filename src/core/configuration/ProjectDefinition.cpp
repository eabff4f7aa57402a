#include "core/configuration/ProjectDefinition.h"

#include <nlohmann/json.hpp>

#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/platform/Resources.h"

const std::map<ProjectDefinition::ImageQualityType, float> ProjectDefinition::ResolutionRateDictionary{
    {ImageQualityType::Low, 0.5f},
    {ImageQualityType::Standard, 0.75f},
    {ImageQualityType::High, 1.0f},
};

std::shared_ptr<const ProjectDefinition::ProjectConfigData> ProjectDefinition::ProjectConfig;

void ProjectDefinition::LoadProjectConfig() {
    std::optional<std::string> enciphered = engine::Resources::LoadText("ProjectConfig");
    if (!enciphered) throw ProjectConfigException("the resource ProjectConfig is missing");
    std::string plain;
    try {
        plain = Orvex::AuthUtil::Decrypt(*enciphered, Orvex::LocalCipherSettings::Current());
    } catch (const std::exception&) {
        throw ProjectConfigException("the resource ProjectConfig does not decipher with the local cipher");
    }
    nlohmann::json json = nlohmann::json::parse(plain, nullptr, false);
    if (!json.is_object()) throw ProjectConfigException("the resource ProjectConfig is not a JSON object");
    auto config = std::make_shared<ProjectConfigData>();
    // Every field is required: a record without one (an enciphered {}) is not a configuration.
    auto read = [&json](const char* key, std::string& into) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            throw ProjectConfigException(std::string("ProjectConfig: ") + key + " is missing");
        if (!it->is_string())
            throw ProjectConfigException(std::string("ProjectConfig: ") + key + " is not a text");
        into = it->get<std::string>();
    };
    read("KeyDeviceID", config->KeyDeviceID);
    read("PublicKeyString", config->PublicKeyString);
    read("Password", config->Password);
    read("CheckDestinationJsonURL", config->CheckDestinationJsonURL);
    ProjectConfig = std::move(config);
}
