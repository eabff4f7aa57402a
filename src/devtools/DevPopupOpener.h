#pragma once
// Developer option --dev-open-popup NAME (may repeat): once the root scene runs, the named popups
// open one after another, each with the sample record of the application's popup table (which
// must outlive the opener), each awaited before the next, so the last one named is on top.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class PopupTable;

class DevPopupOpener : public engine::Behaviour {
  public:
    DevPopupOpener(const PopupTable& popups, std::vector<std::string> names)
        : popups_(popups), names_(std::move(names)) {}

    // One line naming the first unknown popup and the known ones; empty when all are known.
    static std::string CheckNames(const PopupTable& popups, const std::vector<std::string>& names);

  protected:
    void Start() override { OpenAll().Forget(); }

  private:
    engine::Task<void> OpenAll();
    const PopupTable& popups_;
    std::vector<std::string> names_;
};
