#pragma once
// Where the application keeps its files (both folders are created when first asked for), and the
// request to end it.
#include <string>

namespace engine {

class Application {
  public:
    // The folder for files that survive restarts (preferences, downloaded data). Set from the
    // `--data-dir` option; otherwise $XDG_DATA_HOME/korvo, or $HOME/.local/share/korvo when
    // XDG_DATA_HOME is unset or not absolute. Never ends with a '/'.
    static std::string persistentDataPath();

    // A `cache` folder inside the persistent data folder, for files that may be thrown away.
    static std::string temporaryCachePath();

    // Overrides the persistent data folder (a relative path is made absolute now). An empty path
    // returns to the default, resolved again from the environment at the next call.
    static void SetPersistentDataPath(const std::string& path);

    // Asks the application to end: the main loop stops after the frame it is in.
    static void Quit();
    static bool isQuitRequested();
    static void ResetQuitForTests();
};

}  // namespace engine
