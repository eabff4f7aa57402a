#pragma once
// How the common popups send the user back to the title: the scene loader installs itself
// (Installed<ITitleReturn>).
class ITitleReturn {
  public:
    virtual ~ITitleReturn() = default;
    // Changes to the title scene; forceLoad loads it again when it is already the current one.
    virtual void GoToTitleScene(bool forceLoad) = 0;
    // The forced return to the title (popups closed, the title loaded again).
    virtual void ForceGoToTitle(bool forceLoad) = 0;
};
