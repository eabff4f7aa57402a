#pragma once
// The popup fixture with the common popups registered, and the title return recorded.
#include <string>
#include <vector>

#include "core/singletons/Installed.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/TitleReturn.h"
#include "outgame/ui/popups/PopupFixture.h"

namespace popuptest {

// Stands in for the scene loader, not built yet: writes down each return asked for.
class RecordingTitleReturn final : public ITitleReturn {
  public:
    void GoToTitleScene(bool forceLoad) override { calls.push_back(forceLoad ? "title forced" : "title"); }
    void ForceGoToTitle(bool forceLoad) override { calls.push_back(forceLoad ? "force forced" : "force"); }
    std::vector<std::string> calls;
};

class CommonPopupTest : public PopupTest {
  protected:
    void SetUp() override {
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popupTable_);
        PopupTest::SetUp();
    }
    void TearDown() override { PopupTest::TearDown(); }
    // Waits for the close; the result (nullptr: none) after the out-animation.
    template <class R>
    std::shared_ptr<R> ResultOf(engine::Task<std::shared_ptr<IResultPopup>>& wait) {
        Settle();
        EXPECT_TRUE(wait.IsCompleted());
        return wait.IsCompleted() ? std::dynamic_pointer_cast<R>(wait.GetResult()) : nullptr;
    }
    // Past the shared tap interval, so the next tap counts.
    void PastTapInterval() { Run(40, 1.0 / 30); }

    RecordingTitleReturn title_;
    Installed<ITitleReturn>::Scope titleInstall_{title_};
};

}  // namespace popuptest
