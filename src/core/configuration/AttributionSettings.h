#pragma once
// Install-attribution settings: the application token and the token of each named event (the
// title looks up "Initialize"). Tokens are secrets and are never logged.
#include <string>
#include <unordered_map>

#include "core/collections/SerializedDictionary.h"

struct AttributionSettings {
    std::string appToken;
    // Event name to event token.
    SerializedDictionary<std::string, std::string> events;

    const std::string& AppToken() const { return appToken; }
    const std::unordered_map<std::string, std::string>& Events() const { return events; }
};
