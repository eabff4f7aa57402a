#pragma once
// A screen that redraws parts of its own after every header refresh while it is shown (the home
// screen's event buttons): the screen manager calls it after SetupHeader.
class IOutGameHeaderListener {
  public:
    virtual ~IOutGameHeaderListener() = default;
    virtual void OnHeaderUpdated() = 0;
};
