/*
 * Checks the form of the cipher settings and keeps the set in force in one static object behind a
 * mutex. Readers get a copy and writers replace the whole set, so password, salt and IV from
 * different sets are never mixed.
 */
#include "core/save/LocalCipherSettings.h"

#include <algorithm>
#include <mutex>

#include "core/errors/StandardErrors.h"

namespace Orvex {

namespace {

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsLowercaseGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Offsets of the hyphens in 8-4-4-4-12: 8, then 8 + 1 + 4 = 13, then 18 and 23.
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !IsLowerHex(text[i])) return false;
    }
    return true;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsPrintableAscii(char c) {
    return c >= 0x20 && c <= 0x7E;
}

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use; callers must hold SettingsMutex while they use the reference.
LocalCipherSettings& Stored() {
    static LocalCipherSettings settings;
    return settings;
}

}  // namespace

void LocalCipherSettings::Validate() const {
    if (!IsLowercaseGuid(password)) {
        throw ArgumentException("the local cipher password must be a lowercase GUID of 36 characters",
                                "password");
    }
    if (salt.size() != 6 || !std::all_of(salt.begin(), salt.end(), IsAsciiLetter)) {
        throw ArgumentException("the local cipher salt must be 6 ASCII letters", "salt");
    }
    if (initialVector.size() != 16 ||
        !std::all_of(initialVector.begin(), initialVector.end(), IsPrintableAscii)) {
        throw ArgumentException("the local cipher IV must be 16 printable ASCII characters", "initialVector");
    }
}

LocalCipherSettings LocalCipherSettings::Current() {
    std::lock_guard lock(SettingsMutex());
    // The copy is made before the lock is released, as the return value is built before locals are
    // destroyed.
    return Stored();
}

void LocalCipherSettings::SetCurrent(const LocalCipherSettings& settings) {
    settings.Validate();
    std::lock_guard lock(SettingsMutex());
    Stored() = settings;
}

}  // namespace Orvex
