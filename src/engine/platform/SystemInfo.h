#pragma once
// What the application knows about the device it runs on.
#include <string>
#include <vector>

namespace engine {

class SystemInfo {
  public:
    // Board vendor and product from the firmware tables, else the machine architecture.
    static std::string deviceModel();
    // Kernel name, release and architecture, e.g. "Linux 6.1.0-18-amd64 x86_64".
    static std::string operatingSystem();
    // Processors online; at least 1.
    static int processorCount();
    // Physical memory in megabytes (MiB).
    static int systemMemorySize();
    // The host name.
    static std::string deviceName();
    // 64 lower-case hexadecimal digits, the same on every run on this machine: a digest of the
    // system's machine id (the raw id is never exposed), or, on systems without one, of a random id
    // generated once and kept in the persistent data folder ("device-id").
    static std::string deviceUniqueIdentifier();

    // Forgets the cached identifier and reads the machine id from machineIdFiles instead of the
    // system's files; an empty list stands for a system without a machine id.
    static void ResetForTests(std::vector<std::string> machineIdFiles);
    // Forgets the cached identifier and goes back to the system's files.
    static void ResetForTests();
};

}  // namespace engine
