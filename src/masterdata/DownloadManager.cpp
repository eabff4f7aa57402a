/*
 * Downloads a URL into a file by pairing one HTTP request with a FileDownloadHandler. The handler
 * receives the bytes, checks them and swaps the file in, while this coroutine sets up the request,
 * waits and turns a bad outcome into an exception. The handler is shared with the request, so its
 * error text can still be read after the request has been moved away.
 */
#include "masterdata/DownloadManager.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/http/FrameHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResult.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/FileDownloadHandler.h"

namespace Orvex {

engine::Task<void> DownloadManager::DownloadFile(std::string url, std::string file, std::string authorizedKey,
                                                 RequestTimeouts timeouts, DownloadChecks checks) {
    engine::FileUtil::RemoveStaleTemporaries(file);
    auto handler = std::make_shared<FileDownloadHandler>(file, kReceiveBufferSize, std::move(checks));
    // The handler opens its temporary file in its constructor and reports a failure only through
    // Error, so this is tested before anything is sent.
    if (!handler->Error().empty())
        throw std::runtime_error("[DownloadManager] cannot write the download: " + handler->Error());

    engine::HttpRequest request;
    request.url = std::move(url);
    request.downloadHandler = handler;
    request.receiveBufferSize = kReceiveBufferSize;
    request.connectTimeout = timeouts.connect;
    request.stallTimeout = timeouts.stall;
    request.totalTimeout = timeouts.total;
    if (!authorizedKey.empty()) request.SetHeader("Authorization", authorizedKey);

    // The token ends the download with the manager's object; nothing of the manager is read after this.
    engine::FrameHttpClient client;
    const engine::HttpResponse response =
        co_await client.SendAsync(std::move(request), gameObject()->GetCancellationTokenOnDestroy());
    if (!response.Succeeded()) {
        // The handler says why it refused the body, the response only that it was refused.
        const std::string& why = handler->Error().empty() ? response.error : handler->Error();
        throw std::runtime_error(
            "[DownloadManager] the download failed: " + std::string(engine::ToString(response.result)) +
            (response.statusCode ? " (status " + std::to_string(response.statusCode) + ")" : "") +
            (why.empty() ? "" : ": " + why));
    }
    // A successful transfer is not enough: the handler's checks and the final swap run in its
    // OnComplete, which returns nothing, so their result is read from IsCompleted.
    if (!handler->IsCompleted())
        throw std::runtime_error("[DownloadManager] the download could not be put in place: " +
                                 handler->Error());
}

}  // namespace Orvex
