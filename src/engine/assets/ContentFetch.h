#pragma once
// One content file on its way into the cache, shared by everyone waiting for it (loads and
// dependency downloads). Main thread only.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/http/HttpClient.h"
#include "engine/task/CompletionSource.h"

namespace engine {

struct ContentFetch {
    std::shared_ptr<const ResourceLocation> location;
    // Whether the cache held a damaged copy of the file (HashNamedCache::WasDamaged).
    bool replacesDamaged = false;
    // Bytes of the body received so far.
    std::uint64_t received = 0;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::exception_ptr error;
    CompletionSource<void> finished;
    // Waiters that have not given it up; the transfer stops when the last one does.
    int interest = 0;
    RequestId request = HttpClient::kInvalidRequest;

    bool IsDone() const { return status != AsyncOperationStatus::None; }
};

}  // namespace engine
