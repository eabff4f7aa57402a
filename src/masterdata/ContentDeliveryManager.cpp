/*
 * Fetches the metadata of a master-data file and turns it into a typed record or just its content
 * hash. URLs and the key come from the installed config context. GetMasterDataHash goes through
 * GetMasterDataEntry, which builds the request, waits for the reply and hands the body to Parse. A
 * missing context, a failed request and a malformed body raise std::runtime_error, while a JSON
 * null body is a normal answer meaning there is no record.
 */
#include "masterdata/ContentDeliveryManager.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/configuration/MasterDataConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/http/FrameHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResult.h"
#include "engine/json/JsonUtil.h"

namespace Orvex {

namespace {

// The context is looked up on each call and not cached, so one installed later is picked up by the
// next call.
const MasterDataConfigContext& Context() {
    MasterDataConfigContext* context = Installed<MasterDataConfigContext>::Get();
    if (!context)
        throw std::runtime_error("[ContentDeliveryManager] no MasterDataConfigContext has been set");
    return *context;
}

}  // namespace

std::optional<ContentDeliveryManager::MasterHashDataResponse>
ContentDeliveryManager::MasterHashDataResponse::Parse(std::string_view body) {
    const std::optional<nlohmann::json> json = engine::json::TryParse(body);
    // Text that does not parse is an error, unlike a parsed JSON null, which the next test turns
    // into no record.
    if (!json) throw std::runtime_error("[ContentDeliveryManager] the metadata body is not JSON");
    if (json->is_null()) return std::nullopt;
    if (!json->is_object())
        throw std::runtime_error("[ContentDeliveryManager] the metadata body is not a record");
    using engine::json::ReadTo;
    MasterHashDataResponse record;
    // Whatever a reader throws over a field is rethrown as std::runtime_error with this class's
    // tag, so callers have one exception type to catch.
    try {
        ReadTo(*json, "entryid", record.Entryid);
        ReadTo(*json, "current_versionid", record.CurrentVersionid);
        ReadTo(*json, "path", record.Path);
        record.ContentHash = engine::json::GetOptional<std::string>(*json, "content_hash");
        ReadTo(*json, "content_size", record.ContentSize);
        ReadTo(*json, "content_type", record.ContentType);
        ReadTo(*json, "labels", record.Labels);
        ReadTo(*json, "content_link", record.ContentLink);
        ReadTo(*json, "link", record.Link);
        ReadTo(*json, "last_modified", record.LastModified);
        ReadTo(*json, "updated_at", record.UpdatedAt);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("[ContentDeliveryManager] metadata record: ") + error.what());
    }
    return record;
}

std::string ContentDeliveryManager::GetMasterHashUrl(std::string_view fileName) const {
    return Context().GetMasterHashUrl(fileName);
}

std::string ContentDeliveryManager::GetMasterDataUrl(std::string_view fileName) const {
    return Context().GetMasterDataUrl(fileName);
}

std::string ContentDeliveryManager::GetAuthorizedKey() const {
    return Context().GetAuthorizedKey();
}

engine::HttpRequest ContentDeliveryManager::BuildMasterDataHashRequest(std::string url,
                                                                       std::string_view authorizedKey,
                                                                       RequestTimeouts timeouts) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.SetHeader("Authorization", authorizedKey);
    request.connectTimeout = timeouts.connect;
    request.stallTimeout = timeouts.stall;
    // A total of zero or less counts as not given: 0 s becomes the 60 s of kMetadataTotalTimeout,
    // while 10 s stays 10 s.
    request.totalTimeout = timeouts.total.count() > 0 ? timeouts.total : kMetadataTotalTimeout;
    return request;
}

engine::Task<std::string> ContentDeliveryManager::GetMasterDataHash(std::string url,
                                                                    RequestTimeouts timeouts) {
    const std::optional<MasterHashDataResponse> record =
        co_await GetMasterDataEntry(std::move(url), timeouts);
    // A missing record and a record without a hash both come out as an empty string, so the caller
    // cannot tell them apart.
    co_return record ? record->ContentHash.value_or("") : std::string();
}

engine::Task<std::optional<ContentDeliveryManager::MasterHashDataResponse>>
ContentDeliveryManager::GetMasterDataEntry(std::string url, RequestTimeouts timeouts) {
    engine::HttpRequest request = BuildMasterDataHashRequest(std::move(url), GetAuthorizedKey(), timeouts);
    // The client lives in the coroutine frame and so outlasts the wait.
    engine::FrameHttpClient client;
    const engine::HttpResponse response = co_await client.SendAsync(std::move(request));
    if (!response.Succeeded()) {
        // A status of 0 and an empty error text are left out, so the message holds only what is
        // known.
        throw std::runtime_error(
            "[ContentDeliveryManager] the metadata request failed: " +
            std::string(engine::ToString(response.result)) +
            (response.statusCode ? " (status " + std::to_string(response.statusCode) + ")" : "") +
            (response.error.empty() ? "" : ": " + response.error));
    }
    co_return MasterHashDataResponse::Parse(response.body);
}

}  // namespace Orvex
