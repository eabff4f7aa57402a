#pragma once
// What the facade needs of the loading overlay and the back key while back-end calls run.
class IRequestIndicator {
  public:
    virtual ~IRequestIndicator() = default;
    // The back key does nothing while locked.
    virtual void SetBackKeyLocked(bool locked) = 0;
    // Shows or hides the API loading indicator; called on changes only.
    virtual void SetApiLoadingActive(bool active) = 0;
};
