#pragma once
// The encrypted key-value save store on the engine's preference store: each entry is kept under
// the upper-case hexadecimal SHA-256 of its key, its value enciphered with the local cipher
// (AuthUtil with LocalCipherSettings::Current()). Holds no state; nothing is cached. Main thread.
//
// An entry that no longer deciphers (damaged, or written under other cipher settings) reads as
// absent, an empty text, with one error logged, so that it cannot block every start-up; the next
// SaveData of its key replaces it. The stored form carries no check of its own (AES-CBC without a
// MAC): a damaged entry is caught when its padding is wrong or it deciphers to bytes that are not
// UTF-8, which covers most changes but not all. To remove an entry, delete the preference named
// GetStringSha256Hash(key) and save the preference store.
#include <string>
#include <string_view>

#include "core/singletons/Singleton.h"

namespace Orvex {

class SaveDataManager : public ::Singleton<SaveDataManager> {
  public:
    // Stores the enciphered value (an empty value as an empty text), replacing any earlier value
    // of the key, then writes the preference store to disk.
    void SaveData(std::string_view key, std::string_view value);

    // The deciphered value; an empty text when there is none or it does not decipher.
    std::string GetData(std::string_view key);

    // 64 upper-case hexadecimal digits of the SHA-256 of the UTF-8 text; an empty text for an empty one.
    static std::string GetStringSha256Hash(std::string_view text);
};

}  // namespace Orvex
