#include "engine/platform/SystemInfo.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <mutex>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"

namespace engine {
namespace {

const std::vector<std::string>& SystemMachineIdFiles() {
    static const std::vector<std::string> files = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    return files;
}

struct IdentifierState {
    std::mutex mutex;
    std::vector<std::string> machineIdFiles = SystemMachineIdFiles();
    std::string cached;
};

IdentifierState& GetIdentifierState() {
    static IdentifierState state;
    return state;
}

// Keeps the identifier ours: other programs hashing the same machine id get other values.
constexpr std::string_view kIdentifierContext = "korvo-device-identifier:";
constexpr const char* kStoredIdFile = "device-id";
constexpr std::size_t kRandomIdBytes = 16;

std::string Trim(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string ToHex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return out;
}

bool IsHexId(const std::string& text) {
    return text.size() == kRandomIdBytes * 2 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string Digest(std::string_view source) {
    const std::string input = std::string(kIdentifierContext) + std::string(source);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    return ToHex(digest, size);
}

std::optional<std::string> ReadMachineId(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        const auto text = FileUtil::ReadAllBytes(file);
        if (!text) continue;
        std::string id = Trim(*text);
        if (!id.empty() && id != "uninitialized") return id;
    }
    return std::nullopt;
}

// The random id kept in the data folder, created on first use.
std::string StoredRandomId() {
    const std::string path = Application::persistentDataPath() + "/" + kStoredIdFile;
    if (const auto text = FileUtil::ReadAllBytes(path)) {
        std::string id = Trim(*text);
        if (IsHexId(id)) return id;
        Debug::LogWarning("[SystemInfo] " + path + " holds no valid device id; making a new one");
    }
    unsigned char bytes[kRandomIdBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        Debug::LogError("[SystemInfo] no random source for the device id");
        return {};
    }
    std::string id = ToHex(bytes, sizeof bytes);
    std::string error;
    if (!FileUtil::WriteFileAtomically(path, id + "\n", &error))
        Debug::LogError("[SystemInfo] cannot keep the device id, it will change at the next start: " + error);
    return id;
}

std::string ReadFirmwareText(const char* name) {
    const auto text = FileUtil::ReadAllBytes(std::string("/sys/devices/virtual/dmi/id/") + name);
    return text ? Trim(*text) : std::string();
}

}  // namespace

std::string SystemInfo::deviceModel() {
    const std::string vendor = ReadFirmwareText("sys_vendor");
    const std::string product = ReadFirmwareText("product_name");
    std::string model = vendor;
    if (!product.empty()) model += (model.empty() ? "" : " ") + product;
    if (!model.empty()) return model;
    utsname names{};
    if (uname(&names) == 0) return names.machine;
    return "unknown";
}

std::string SystemInfo::operatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

int SystemInfo::processorCount() {
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(std::min<long>(count, INT_MAX)) : 1;
}

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return static_cast<int>(std::min<long long>(megabytes, INT_MAX));
}

std::string SystemInfo::deviceName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    IdentifierState& state = GetIdentifierState();
    std::lock_guard lock(state.mutex);
    if (state.cached.empty()) {
        const auto machineId = ReadMachineId(state.machineIdFiles);
        const std::string source = machineId ? *machineId : StoredRandomId();
        if (!source.empty()) state.cached = Digest(source);
    }
    return state.cached;
}

void SystemInfo::ResetForTests(std::vector<std::string> machineIdFiles) {
    IdentifierState& state = GetIdentifierState();
    std::lock_guard lock(state.mutex);
    state.machineIdFiles = std::move(machineIdFiles);
    state.cached.clear();
}

void SystemInfo::ResetForTests() {
    ResetForTests(SystemMachineIdFiles());
}

}  // namespace engine
