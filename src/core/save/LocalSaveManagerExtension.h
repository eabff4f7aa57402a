#pragma once
// A typed face over LocalSaveManager for the five kinds of value the store keeps: int,
// std::string, bool, float and JstDateTime.
//
//   Get<T>(key, defaultValue)  the stored value; for a date-time, MinDateTime when absent (the
//                              default is not used). Another type T returns defaultValue without
//                              touching the store.
//   Set<T>(key, value)         writes the value and flushes the store at once. Another type T
//                              does nothing.
//   Clear(key)                 removes the value.
//
// A text literal counts as std::string. Without a LocalSaveManager among the loaded scenes,
// an error is logged and Get returns defaultValue, Set does nothing.
#include <concepts>
#include <string>

#include "core/save/LocalSaveManager.h"

template <class T>
concept LocalSaveValue = std::same_as<T, int> || std::same_as<T, std::string> || std::same_as<T, bool> ||
    std::same_as<T, float> || std::same_as<T, JstDateTime>;

class LocalSaveManagerExtension {
  public:
    template <class T>
    static T Get(KorvoLocalSaveKey key, T defaultValue) {
        if constexpr (!LocalSaveValue<T>) {
            return defaultValue;
        } else {
            LocalSaveManager* manager = Manager();
            if (manager == nullptr) return defaultValue;
            if constexpr (std::same_as<T, int>) return manager->GetInt(key, defaultValue);
            if constexpr (std::same_as<T, std::string>) return manager->GetString(key, defaultValue);
            if constexpr (std::same_as<T, bool>) return manager->GetBool(key, defaultValue);
            if constexpr (std::same_as<T, float>) return manager->GetFloat(key, defaultValue);
            if constexpr (std::same_as<T, JstDateTime>) return manager->GetDateTime(key);
        }
    }
    static std::string Get(KorvoLocalSaveKey key, const char* defaultValue) {
        return Get<std::string>(key, std::string(defaultValue));
    }

    template <class T>
    static void Set(KorvoLocalSaveKey key, const T& value) {
        if constexpr (LocalSaveValue<T>) {
            LocalSaveManager* manager = Manager();
            if (manager == nullptr) return;
            if constexpr (std::same_as<T, int>) manager->SetInt(key, value, true);
            if constexpr (std::same_as<T, std::string>) manager->SetString(key, value, true);
            if constexpr (std::same_as<T, bool>) manager->SetBool(key, value, true);
            if constexpr (std::same_as<T, float>) manager->SetFloat(key, value, true);
            if constexpr (std::same_as<T, JstDateTime>) manager->SetDateTime(key, value, true);
        }
    }
    static void Set(KorvoLocalSaveKey key, const char* value) { Set<std::string>(key, std::string(value)); }

    static void Clear(KorvoLocalSaveKey key);

  private:
    // The current manager; nullptr, with an error logged, when there is none.
    static LocalSaveManager* Manager();
};
