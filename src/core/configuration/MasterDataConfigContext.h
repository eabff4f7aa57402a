#pragma once
// The master-data context: the master-data badge ("latest" at creation; also sent as the data
// version of back-end requests) and the metadata and content URLs and authorization of the
// master-data bucket of the active configuration.
#include <string>
#include <string_view>
#include <utility>

class MasterDataConfigContext {
  public:
    static constexpr std::string_view kInitialBadge = "latest";

    void SetVersion(std::string version) { badge = std::move(version); }
    const std::string& GetVersion() const { return badge; }

    // "Basic " + Base64(":" + the master-data bucket's access token).
    std::string GetAuthorizedKey() const;
    // The release under the badge + "/entry_by_path/?path=" + fileName: the entry's metadata.
    std::string GetMasterHashUrl(std::string_view fileName) const;
    // The release under the badge + "/entry_by_path/content/?path=" + fileName: the entry's content.
    std::string GetMasterDataUrl(std::string_view fileName) const;

  private:
    std::string Release() const;

    std::string badge{kInitialBadge};
};
