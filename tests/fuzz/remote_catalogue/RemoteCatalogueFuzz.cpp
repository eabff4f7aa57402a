// Fuzz target of what the remote content takes from outside: the catalogue's hash file, the
// remote catalogue with the cache paths and request ids made of it, and the location preference.
// A hash file is a hash or nothing; every cache path stays in the cache folder under the entry's
// hash; every encoded file keeps only safe characters; a URL's origin is well-formed or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/CatalogueHash.h"
#include "engine/assets/HashNamedCache.h"
#include "engine/assets/HttpAssetProvider.h"
#include "engine/http/UrlOrigin.h"

namespace {

// Only unreserved characters, escapes and slashes, and no part that names a folder above.
bool IsSafeEncoded(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    for (char c : text) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == '%';
        if (!safe) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto hash = engine::ParseCatalogueHash(text); hash && !engine::IsSha256Hex(*hash)) std::abort();

    if (const auto origin = engine::UrlOrigin::Of(text)) {
        if (origin->scheme != "http" && origin->scheme != "https") std::abort();
        if (origin->host.empty() || origin->port < 1 || origin->port > 65535) std::abort();
        if (origin->host.find_first_of("@/?# ") != std::string::npos) std::abort();
    }

    try {
        const engine::AssetCatalogue catalogue = engine::AssetCatalogue::Parse(text, "fuzz");
        const engine::HashNamedCache cache("/cache");
        for (const engine::AssetEntry& entry : catalogue.entries()) {
            const std::string path = cache.PathOf(entry.sha256);
            if (path != "/cache/" + entry.sha256.substr(0, 2) + "/" + entry.sha256) std::abort();
            const std::string encoded = engine::HttpAssetProvider::EncodePath(entry.file);
            if (!IsSafeEncoded(encoded)) std::abort();
        }
    } catch (const engine::AssetCatalogueError&) {
    }
    return 0;
}
