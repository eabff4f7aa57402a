#pragma once
// The master-data bucket of the content-delivery service: URLs and authorization from the
// master-data config context, and the metadata request that yields a file's content hash.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/Singleton.h"
#include "engine/task/Task.h"
#include "masterdata/RequestTimeouts.h"

namespace engine {
struct HttpRequest;
}

namespace Orvex {

class ContentDeliveryManager : public ::Singleton<ContentDeliveryManager> {
  public:
    // Limit on the whole metadata request: its answer is small, so a trickling server cannot hold
    // the start-up for long.
    static constexpr std::chrono::seconds kMetadataTotalTimeout{60};

    // The metadata record of an entry. ContentHash and ContentSize are read (the size to check
    // the download against); a missing or null key is empty.
    struct MasterHashDataResponse {
        std::string Entryid;
        std::string CurrentVersionid;
        std::string Path;
        std::optional<std::string> ContentHash;
        std::int32_t ContentSize = 0;
        std::string ContentType;
        std::vector<std::string> Labels;
        std::string ContentLink;
        std::string Link;
        std::string LastModified;
        std::string UpdatedAt;

        // None for the JSON null. Raises std::runtime_error for text that is not JSON or not such a
        // record (the message quotes no part of the body).
        static std::optional<MasterHashDataResponse> Parse(std::string_view body);
    };

    // Raise std::runtime_error when the start-up hook has not stored a MasterDataConfigContext.
    std::string GetMasterHashUrl(std::string_view fileName) const;
    std::string GetMasterDataUrl(std::string_view fileName) const;
    std::string GetAuthorizedKey() const;

    // The metadata record at url; none for a JSON null body. A failed request (no connection, a
    // timeout, a status of 400 or above, a body cut short) or a body that is not a metadata record
    // raises std::runtime_error.
    engine::Task<std::optional<MasterHashDataResponse>> GetMasterDataEntry(std::string url,
                                                                           RequestTimeouts timeouts = {});
    // The content hash in the metadata at url; empty when the service reports none (no hash, or a
    // JSON null body). Fails as GetMasterDataEntry does.
    engine::Task<std::string> GetMasterDataHash(std::string url, RequestTimeouts timeouts = {});

    // The request the metadata operations send: GET url with the authorization, the given connect
    // and stall limits, and the given total limit or else kMetadataTotalTimeout.
    static engine::HttpRequest BuildMasterDataHashRequest(std::string url, std::string_view authorizedKey,
                                                          RequestTimeouts timeouts);
};

}  // namespace Orvex
