#pragma once
// A download plan: the bytes still to download over all keys of the request, and the keys of the
// request that have something to download, in request order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AssetCrateDownloadAssetsInfo {
    std::int64_t TotalDownloadSize = 0;
    std::vector<std::string> DownloadAssetKeys;

    AssetCrateDownloadAssetsInfo() = default;
    AssetCrateDownloadAssetsInfo(std::int64_t totalDownloadSize, std::vector<std::string> downloadAssetKeys)
        : TotalDownloadSize(totalDownloadSize), DownloadAssetKeys(std::move(downloadAssetKeys)) {}
    static AssetCrateDownloadAssetsInfo Create(std::int64_t totalDownloadSize,
                                               std::vector<std::string> downloadAssetKeys) {
        return {totalDownloadSize, std::move(downloadAssetKeys)};
    }
};
