#include "backend/core/DeviceManager.h"

#include <stdexcept>
#include <utility>

#include "core/configuration/ProjectDefinition.h"
#include "core/save/AuthUtil.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalCipherSettings.h"
#include "core/save/LocalSaveManager.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/log/Debug.h"
#include "engine/platform/PlayerPrefs.h"

std::string DeviceManager::GetDeviceID() {
    if (!deviceId.empty()) return deviceId;
    deviceId = StoredDeviceId().value_or("");
    // No stored id, or an empty one: a new id, kept in memory until the back end accepts it.
    if (deviceId.empty()) deviceId = ComputeSha256Hash(NewGuid());
    return deviceId;
}

std::optional<std::string> DeviceManager::StoredDeviceId() const {
    const std::string key = StoreKey();
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string stored =
        Orvex::AuthUtil::Decrypt(engine::PlayerPrefs::GetString(key), Orvex::LocalCipherSettings::Current());
    if (stored.empty()) return std::nullopt;
    return stored;
}

void DeviceManager::ReplaceDeviceId(std::string id) {
    deviceId = std::move(id);
    SaveDeviceId();
}

void DeviceManager::SaveDeviceId() {
    if (deviceId.empty()) return;
    engine::PlayerPrefs::SetString(StoreKey(),
                                   Orvex::AuthUtil::Encrypt(deviceId, Orvex::LocalCipherSettings::Current()));
    engine::PlayerPrefs::Save();
}

void DeviceManager::CleanUpDeviceID() {
    const std::string key = StoreKey();
    if (engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
    }
    deviceId.clear();
    if (LocalSaveManager* localSave = LocalSaveManager::Instance()) {
        localSave->DeleteKey(KorvoLocalSaveKey::LastUserId);
    } else {
        engine::Debug::LogWarning(
            "[DeviceManager] No LocalSaveManager is loaded; LastUserId was not deleted.");
    }
}

std::string DeviceManager::ComputeSha256Hash(std::string_view rawData) {
    return engine::crypto::Sha256HexLower(rawData);
}

std::string DeviceManager::StoreKey() {
    const std::shared_ptr<const ProjectDefinition::ProjectConfigData>& config =
        ProjectDefinition::ProjectConfig;
    if (!config)
        throw std::runtime_error("the device id needs the project configuration, which is not loaded");
    return ComputeSha256Hash(config->KeyDeviceID);
}

std::string DeviceManager::NewGuid() {
    engine::crypto::Bytes bytes = engine::crypto::SecureRandomBytes(16);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    const std::string hex = engine::crypto::ToHexLower(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}
