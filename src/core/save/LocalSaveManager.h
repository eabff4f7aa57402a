#pragma once
// The only door to the local preferences: settings and small client state kept in the engine's
// preference store and never sent to the back end. Every value is addressed by a
// KorvoLocalSaveKey; the store key is the member's name. Holds no state: every read goes to the
// store. A scene manager; main thread only.
//
// Date-times are JST clock times (callers store TimeUtility::JstNow and master-data times) and
// are stored unchanged. The store keeps date-times as nanoseconds since 1970, which covers the
// years 1678 to 2261: a value before that range is stored as the store's smallest date-time and
// reads back as MinDateTime, a value after it as the largest and reads back as MaxDateTime.
#include <string>

#include "core/save/KorvoLocalSaveKey.h"
#include "core/singletons/SingletonScenode.h"
#include "core/time/DateTimeKinds.h"

class LocalSaveManager : public SingletonScenode<LocalSaveManager> {
  public:
    // Year 1, January 1, 00:00: what GetDateTime reads for an absent key.
    static const JstDateTime MinDateTime;
    // Year 9999, December 31, 23:59:59.999999.
    static const JstDateTime MaxDateTime;

    // Each setter writes the value; with isSave the store is flushed to disk at once.
    void SetInt(KorvoLocalSaveKey key, int setData, bool isSave = true);
    void SetFloat(KorvoLocalSaveKey key, float setData, bool isSave = true);
    void SetString(KorvoLocalSaveKey key, const std::string& setData, bool isSave = true);
    void SetBool(KorvoLocalSaveKey key, bool value, bool isSave = true);
    void SetDateTime(KorvoLocalSaveKey key, JstDateTime setDataJst, bool isSave = true);

    // The stored value, or defaultValue when the key holds none of that kind.
    int GetInt(KorvoLocalSaveKey key, int defaultValue) const;
    float GetFloat(KorvoLocalSaveKey key, float defaultValue) const;
    std::string GetString(KorvoLocalSaveKey key, const std::string& defaultValue) const;
    bool GetBool(KorvoLocalSaveKey key, bool defaultValue) const;
    // The stored date-time, or MinDateTime when there is none.
    JstDateTime GetDateTime(KorvoLocalSaveKey key) const;

    bool HasKey(KorvoLocalSaveKey key) const;
    // Removes the value and flushes the store.
    void DeleteKey(KorvoLocalSaveKey key);
    // Removes every value of the preference store, not only those of these keys, and flushes it.
    void AllDeleate();

    // The key under which the back-end user id of the last login is kept.
    static KorvoLocalSaveKey UserIdSaveKey() { return KorvoLocalSaveKey::LastUserId; }
};
