/*
 * Delivers log entries to stderr and to the registered callbacks. The logging functions all end in
 * Write, which copies the callback list and echo flag under a mutex and releases it before any
 * output. Exceptions are first reduced to a readable type name and a message. The lock does not
 * cover delivery, so callbacks can run at the same time when several threads log.
 */
#include "engine/log/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    // Each callback is stored with its id. Ids count up from 1 and are not given out again after a
    // removal, so an old id does not remove a newer callback.
    std::vector<std::pair<int, LogCallback>> callbacks;
    int nextId = 1;
    bool echo = true;
};

Sinks& GetSinks() {
    static Sinks sinks;
    return sinks;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. On failure the raw
    // name is returned instead.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only for a value outside the enumerators.
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string_view stack) {
    Sinks& sinks = GetSinks();
    std::vector<LogCallback> callbacks;
    bool echo;
    {
        // Only the copying is locked. A callback may therefore log, or add and remove callbacks,
        // without deadlocking on this non-recursive mutex. One removed by another thread in the
        // meantime can still receive this entry.
        std::lock_guard lock(sinks.mutex);
        callbacks.reserve(sinks.callbacks.size());
        for (auto& [id, cb] : sinks.callbacks)
            callbacks.push_back(cb);
        echo = sinks.echo;
    }
    const std::string text(message);
    const std::string stackText(stack);
    // ToString returns views of whole string literals, so data() ends in the null character that
    // %s needs.
    if (echo) std::fprintf(stderr, "[%s] %s\n", ToString(type).data(), text.c_str());
    for (auto& cb : callbacks)
        cb(text, stackText, type);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception_ptr& exception) {
    std::string type;
    std::string message = DescribeException(exception, &type);
    Write(LogType::Exception, type + ": " + message, type);
}

void Debug::LogException(const std::exception& exception) {
    // typeid on a reference to a polymorphic class gives the dynamic type, so the derived
    // exception is named.
    std::string type = Demangle(typeid(exception).name());
    Write(LogType::Exception, type + ": " + exception.what(), type);
}

int Debug::AddLogCallback(LogCallback callback) {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    int id = sinks.nextId++;
    sinks.callbacks.emplace_back(id, std::move(callback));
    return id;
}

void Debug::RemoveLogCallback(int id) {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    // An unknown id removes nothing.
    std::erase_if(sinks.callbacks, [id](auto& entry) { return entry.first == id; });
}

void Debug::SetEchoToStderr(bool echo) {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.echo = echo;
}

std::string DescribeException(const std::exception_ptr& exception, std::string* typeName) {
    try {
        // Rethrowing gives access to the exception's type and message. The pointer must not be
        // null: rethrow_exception is undefined for that.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        if (typeName) *typeName = Demangle(typeid(e).name());
        return e.what();
    } catch (...) {
        if (typeName) *typeName = "unknown";
        return "unknown exception";
    }
}

}  // namespace engine
