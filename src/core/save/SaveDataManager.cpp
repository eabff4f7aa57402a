/*
 * Hashes the key to name the entry, enciphers the value on the way in and deciphers it on the way
 * out; an entry reads back when the cipher settings are still those it was saved under.
 */
#include "core/save/SaveDataManager.h"

#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace Orvex {

void SaveDataManager::SaveData(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(GetStringSha256Hash(key),
                                   AuthUtil::Encrypt(value, LocalCipherSettings::Current()));
    engine::PlayerPrefs::Save();
}

std::string SaveDataManager::GetData(std::string_view key) {
    std::string stored = engine::PlayerPrefs::GetString(GetStringSha256Hash(key));
    // An absent entry and a saved empty value both end here, so callers cannot tell them apart.
    if (stored.empty()) return {};
    try {
        return AuthUtil::Decrypt(stored, LocalCipherSettings::Current());
    } catch (const CipherException& error) {
        // Only CipherException is handled here; an ArgumentException for bad settings would still
        // reach the caller.
        engine::Debug::LogError("[SaveDataManager] the saved entry of key \"" + std::string(key) +
                                "\" is damaged (" + error.what() + "); it reads as empty");
        return {};
    }
}

std::string SaveDataManager::GetStringSha256Hash(std::string_view text) {
    if (text.empty()) return {};
    return engine::crypto::Sha256HexUpper(text);
}

}  // namespace Orvex
