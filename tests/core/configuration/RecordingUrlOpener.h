#pragma once
// A URL opener that writes down the pages it is asked to open.
#include <string>
#include <vector>

#include "core/configuration/UrlOpener.h"

class RecordingUrlOpener final : public IUrlOpener {
  public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};
