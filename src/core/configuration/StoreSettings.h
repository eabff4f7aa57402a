#pragma once
// The store pages of the application.
#include <string>

struct StoreSettings {
    std::string iOSStoreUrl;
    std::string androidStoreUrl;

    // The page of this build's store.
    const std::string& StoreUrl() const { return androidStoreUrl; }
};
