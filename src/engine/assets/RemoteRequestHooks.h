#pragma once
// What the application sets on every request of remote content: the transform of a location's
// internal id into the URL it is fetched from, and a hook that edits each request before it is
// sent (its headers, above all). Both may be replaced at any time; each request reads them when it
// is made.
#include <functional>
#include <string>

#include "engine/http/HttpRequest.h"

namespace engine {

struct RemoteRequestHooks {
    using IdTransform = std::function<std::string(const std::string& internalId)>;
    using WebRequestOverride = std::function<void(HttpRequest& request)>;

    // None: the internal id is the URL.
    IdTransform internalIdTransform;
    // None: requests go out as they are.
    WebRequestOverride webRequestOverride;

    // The request for an internal id, the override applied.
    HttpRequest Request(const std::string& internalId) const {
        HttpRequest request;
        request.url = internalIdTransform ? internalIdTransform(internalId) : internalId;
        if (webRequestOverride) webRequestOverride(request);
        return request;
    }
};

}  // namespace engine
