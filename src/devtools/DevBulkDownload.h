#pragma once
// Developer option --dev-bulk-download: once the title scene is in, the asset system is initialised
// on the configured content-delivery service and the bulk download with confirmation runs in the
// loading overlay: the bulk-download popup asks (its text is logged), the gauge's texts are logged
// as they change, then the outcome with the number of files in the content cache; the application
// then quits. A second run with the same data folder finds nothing to download and asks nothing.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class DevBulkDownload : public engine::Behaviour {
  public:
    // contentUrl, when not empty, replaces the configured content-delivery base URL.
    explicit DevBulkDownload(std::string contentUrl) : contentUrl_(std::move(contentUrl)) {}

  protected:
    void Start() override { Run().Forget(); }
    void Update() override;

  private:
    engine::Task<void> Run();

    std::string contentUrl_;
    bool popupLogged_ = false;
    std::string gaugeText_;
};
