/*
 * Passes typed reads and writes to PlayerPrefs under the name of the key. Int, float, string and
 * bool values go through unchanged; date-times are converted, because the store's range is
 * narrower than that of JstDateTime. Values outside it are clamped to the store's two extremes on
 * writing, and those extremes are turned into MinDateTime and MaxDateTime on reading.
 */
#include "core/save/LocalSaveManager.h"

#include <chrono>

#include "engine/platform/PlayerPrefs.h"

using engine::PlayerPrefs;
using namespace std::chrono;

namespace {

using StoreTime = PlayerPrefs::DateTime;

// The date-times the store can hold exactly, at our precision.
const DateTimeDuration kStoreLow = ceil<DateTimeDuration>(StoreTime::min().time_since_epoch());
// Rounded inward, like the lower limit, so that each limit still fits the store's finer unit when
// converted.
const DateTimeDuration kStoreHigh = floor<DateTimeDuration>(StoreTime::max().time_since_epoch());

std::string StoreKey(KorvoLocalSaveKey key) {
    return std::string(KorvoLocalSaveKeyName(key));
}

StoreTime ToStore(JstDateTime value) {
    const DateTimeDuration clock = value.time_since_epoch();
    // Compared in the coarser unit before the cast, since the year 1 in nanoseconds would overflow
    // 64 bits. MinDateTime therefore becomes StoreTime::min().
    if (clock < kStoreLow) return StoreTime::min();
    if (clock > kStoreHigh) return StoreTime::max();
    return StoreTime(duration_cast<StoreTime::duration>(clock));
}

JstDateTime FromStore(StoreTime stored) {
    // The extremes mark clamped values and are tested before the conversion, so a stored
    // MaxDateTime returns as the year 9999 and not as 2262.
    if (stored == StoreTime::min()) return LocalSaveManager::MinDateTime;
    if (stored == StoreTime::max()) return LocalSaveManager::MaxDateTime;
    // floor rounds toward the earlier moment on both sides of 1970, where a plain cast would round
    // toward zero.
    return JstDateTime(floor<DateTimeDuration>(stored.time_since_epoch()));
}

void SaveIf(bool isSave) {
    if (isSave) PlayerPrefs::Save();
}

}  // namespace

const JstDateTime LocalSaveManager::MinDateTime{local_days{year{1} / January / 1}.time_since_epoch()};
// One unit before the midnight that ends the day, so the last moment of the year 9999 at this
// precision.
const JstDateTime LocalSaveManager::MaxDateTime{
    (local_days{year{9999} / December / 31} + days{1} - DateTimeDuration{1}).time_since_epoch()};

void LocalSaveManager::SetInt(KorvoLocalSaveKey key, int setData, bool isSave) {
    PlayerPrefs::SetInt(StoreKey(key), setData);
    SaveIf(isSave);
}

void LocalSaveManager::SetFloat(KorvoLocalSaveKey key, float setData, bool isSave) {
    PlayerPrefs::SetFloat(StoreKey(key), setData);
    SaveIf(isSave);
}

void LocalSaveManager::SetString(KorvoLocalSaveKey key, const std::string& setData, bool isSave) {
    PlayerPrefs::SetString(StoreKey(key), setData);
    SaveIf(isSave);
}

void LocalSaveManager::SetBool(KorvoLocalSaveKey key, bool value, bool isSave) {
    PlayerPrefs::SetBool(StoreKey(key), value);
    SaveIf(isSave);
}

void LocalSaveManager::SetDateTime(KorvoLocalSaveKey key, JstDateTime setDataJst, bool isSave) {
    PlayerPrefs::SetDateTime(StoreKey(key), ToStore(setDataJst));
    SaveIf(isSave);
}

int LocalSaveManager::GetInt(KorvoLocalSaveKey key, int defaultValue) const {
    return PlayerPrefs::GetInt(StoreKey(key), defaultValue);
}

float LocalSaveManager::GetFloat(KorvoLocalSaveKey key, float defaultValue) const {
    return PlayerPrefs::GetFloat(StoreKey(key), defaultValue);
}

std::string LocalSaveManager::GetString(KorvoLocalSaveKey key, const std::string& defaultValue) const {
    return PlayerPrefs::GetString(StoreKey(key), defaultValue);
}

bool LocalSaveManager::GetBool(KorvoLocalSaveKey key, bool defaultValue) const {
    return PlayerPrefs::GetBool(StoreKey(key), defaultValue);
}

JstDateTime LocalSaveManager::GetDateTime(KorvoLocalSaveKey key) const {
    // The default is the value that FromStore maps to MinDateTime, so an absent key and a clamped
    // early date read alike.
    return FromStore(PlayerPrefs::GetDateTime(StoreKey(key), StoreTime::min()));
}

bool LocalSaveManager::HasKey(KorvoLocalSaveKey key) const {
    return PlayerPrefs::HasKey(StoreKey(key));
}

void LocalSaveManager::DeleteKey(KorvoLocalSaveKey key) {
    PlayerPrefs::DeleteKey(StoreKey(key));
    PlayerPrefs::Save();
}

void LocalSaveManager::AllDeleate() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}
