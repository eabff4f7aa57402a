#pragma once
// The device id by which the back end knows this installation: invented once, cached, and
// stored in the platform preferences only once the back end has accepted it (a successful player
// registration or account transfer), so an installation whose first registration failed
// invents a new id next time.
//
// Stored form: under the lower-case SHA-256 hex of the project configuration's KeyDeviceID, the
// id enciphered with the local cipher (Base64). A new id is the SHA-256 hex of a random GUID.
// A stored value that deciphers to the empty string counts as no id. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/Singleton.h"

class DeviceManager : public Singleton<DeviceManager> {
  public:
    // The cached id; else the stored one; else a new one (not stored). Raises std::runtime_error
    // without a loaded project configuration, and the cipher's error for a stored value that
    // does not decipher (nothing is cached or replaced then).
    std::string GetDeviceID();
    // Stores the cached id and flushes the preferences; nothing when no id is cached.
    void SaveDeviceId();
    // Developer option: caches and stores that id as if the back end had accepted it.
    void ReplaceDeviceId(std::string id);
    // The stored id, deciphered; none when nothing (or the empty id) is stored. Raises as GetDeviceID.
    std::optional<std::string> StoredDeviceId() const;
    // Forgets the id in memory and in the preferences, and deletes the local preference LastUserId.
    void CleanUpDeviceID();

    // SHA-256 of the UTF-8 bytes, two lower-case hexadecimal digits per byte.
    static std::string ComputeSha256Hash(std::string_view rawData);

  private:
    static std::string StoreKey();
    static std::string NewGuid();

    std::string deviceId;
};
