#pragma once
// The one form of a service seam: one slot per interface I, holding the installed service or none.
// Get() answers the installed service, else I's default (nullptr unless InstalledDefault<I> is
// specialised). Set() installs a service the slot shares or one the caller keeps alive (a
// reference); Reset() goes back to the default. Tests install with Installed<I>::Scope, which puts
// back what was there before; the test main fails a test that leaves an installation behind. A
// component installs itself with an Installed<I>::Installation member, which removes it again.
// Main thread.
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Specialise for an interface with a default service.
template <class I>
struct InstalledDefault {
    static I* Get() { return nullptr; }
};

namespace installed_detail {
struct Slot {
    const std::type_info* type;
    bool (*isInstalled)();
    void (*reset)();
};
// Every slot that was ever installed, for the test listener.
inline std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}
}  // namespace installed_detail

template <class I>
class Installed {
  public:
    static I* Get() { return service_ ? service_.get() : InstalledDefault<I>::Get(); }
    static bool IsInstalled() { return service_ != nullptr; }
    // The installed service, shared so that it outlives a replacement while in use; null when none
    // is installed.
    static std::shared_ptr<I> Shared() { return service_; }
    // nullptr: back to the default.
    static void Set(std::shared_ptr<I> service) {
        Enlist();
        service_ = std::move(service);
    }
    // The service must outlive its installation.
    static void Set(I& service) { Set(std::shared_ptr<I>(std::shared_ptr<I>(), &service)); }
    static void Reset() { service_.reset(); }
    // Removes the installation only when it is still this service (a later one stays).
    static void Remove(const I* service) {
        if (service_.get() == service) service_.reset();
    }

    // Installs for its own lifetime, then puts back what was installed before.
    class Scope {
      public:
        explicit Scope(std::shared_ptr<I> service) : previous_(std::exchange(service_, nullptr)) {
            Set(std::move(service));
        }
        explicit Scope(I& service) : previous_(std::exchange(service_, nullptr)) { Set(service); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { service_ = std::move(previous_); }

      private:
        std::shared_ptr<I> previous_;
    };

    // A component's own installation, held as a member: Install() sets the service, and Reset() or
    // the destruction removes it while it is still the installed one (as Remove()).
    class Installation {
      public:
        Installation() = default;
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
        ~Installation() { Reset(); }
        // The service must outlive the installation (a member of the service does).
        void Install(I& service) {
            Reset();
            Set(service);
            installed_ = &service;
        }
        void Reset() {
            if (installed_) Remove(std::exchange(installed_, nullptr));
        }

      private:
        I* installed_ = nullptr;
    };

  private:
    static void Enlist() {
        static const bool enlisted = [] {
            installed_detail::Slots().push_back({&typeid(I), &IsInstalled, &Reset});
            return true;
        }();
        (void)enlisted;
    }

    static inline std::shared_ptr<I> service_;
};

}  // namespace engine
