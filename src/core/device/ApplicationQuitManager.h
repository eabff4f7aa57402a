#pragma once
// Ends the application: the frame loop stops after the current frame.
class ApplicationQuitManager {
  public:
    static void QuitApplication();
};
