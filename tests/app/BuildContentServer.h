#pragma once
// The real korvo-server with its back end and the build's content buckets (the sample master data
// and the assets bucket the packer wrote) under the names and tokens of the configuration korvo
// reads, on free ports of its own.
#include <memory>
#include <string>
#include <vector>

#include "LocalServerProcess.h"
#include "TempDirectory.h"

namespace apptest {

class BuildContentServer {
  public:
    BuildContentServer();

    testsupport::LocalServerProcess& Process() { return *server_; }
    // "http://127.0.0.1:PORT" of the content buckets; empty when the server did not start.
    const std::string& ContentUrl() const { return contentUrl_; }
    // The options that point korvo at this server: --content-url and --backend-url.
    std::vector<std::string> KorvoArguments() const;

  private:
    testsupport::TempDirectory tokens_;
    std::unique_ptr<testsupport::LocalServerProcess> server_;
    std::string contentUrl_;
};

}  // namespace apptest
