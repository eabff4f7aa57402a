#pragma once
// Streams a URL into a file (scene manager; the download itself uses no manager state).
#include <cstddef>
#include <string>

#include "core/singletons/SingletonScenode.h"
#include "engine/task/Task.h"
#include "masterdata/DownloadChecks.h"
#include "masterdata/RequestTimeouts.h"

namespace Orvex {

class DownloadManager : public ::SingletonScenode<DownloadManager> {
  public:
    // The receive buffer of a download, in bytes.
    static constexpr std::size_t kReceiveBufferSize = 262144;

    // Downloads url into the file at `file` through a FileDownloadHandler: the file is replaced
    // only once the whole body has arrived and passed `checks`; until then (and after a failure)
    // the old file, if any, stays as it was. Stale temporaries of an interrupted earlier download
    // are removed first. An Authorization header is sent when authorizedKey is not empty. A failed
    // request or a body that fails its checks raises std::runtime_error saying why; destroying the
    // manager's object cancels the download.
    engine::Task<void> DownloadFile(std::string url, std::string file, std::string authorizedKey,
                                    RequestTimeouts timeouts = {}, DownloadChecks checks = {});
};

}  // namespace Orvex
