/*
 * Checks a slot that holds one installed service per interface, and the ways to fill it: Set, a
 * Scope that puts back the earlier service, and an Installation that takes out only its own. The
 * slot outlives a single test and is shared by the tests of the same interface, so each of them
 * leaves it empty. Services are passed by reference, which leaves their lifetime to the caller, or
 * as a shared pointer, which the slot keeps alive.
 */
#include "engine/services/Installed.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

class Greeter final : public IGreeter {
  public:
    explicit Greeter(int value) : value_(value) {}
    int Greet() const override { return value_; }

  private:
    int value_;
};

// A separate interface has a slot of its own, so the default below leaves IGreeter alone, whose
// empty slot must answer null.
class IFallbackGreeter : public IGreeter {};

class FallbackGreeter final : public IFallbackGreeter {
  public:
    int Greet() const override { return -1; }
};

}  // namespace

// The specialization must stand before the first use of the slot for this interface and belongs to
// the engine namespace, so the unnamed namespace is closed around it.
template <>
struct engine::InstalledDefault<IFallbackGreeter> {
    static IFallbackGreeter* Get() {
        // Built on the first call and kept until the program ends, so the returned pointer stays
        // valid.
        static FallbackGreeter fallback;
        return &fallback;
    }
};

namespace {

TEST(Installed, AScopeInstallsForItsLifetimeAndPutsBackWhatWasThere) {
    EXPECT_EQ(engine::Installed<IGreeter>::Get(), nullptr);
    Greeter outer(1);
    Greeter inner(2);
    {
        engine::Installed<IGreeter>::Scope first(outer);
        EXPECT_EQ(engine::Installed<IGreeter>::Get()->Greet(), 1);
        {
            engine::Installed<IGreeter>::Scope second(std::make_shared<Greeter>(3));
            EXPECT_EQ(engine::Installed<IGreeter>::Get()->Greet(), 3);
            // Two scopes in one block end in reverse order: this one puts back 3, then the second
            // puts back 1.
            engine::Installed<IGreeter>::Scope third(inner);
            EXPECT_EQ(engine::Installed<IGreeter>::Get()->Greet(), 2);
        }
        EXPECT_EQ(engine::Installed<IGreeter>::Get()->Greet(), 1);
    }
    EXPECT_FALSE(engine::Installed<IGreeter>::IsInstalled());
}

TEST(Installed, AnInterfaceWithADefaultAnswersItUntilOneIsInstalled) {
    EXPECT_EQ(engine::Installed<IFallbackGreeter>::Get()->Greet(), -1);
    // A default answers Get but does not count as installed.
    EXPECT_FALSE(engine::Installed<IFallbackGreeter>::IsInstalled());
    class Installed42 final : public IFallbackGreeter {
        // Greet is private here and can still be called through the interface, since access is
        // checked against the static type.
        int Greet() const override { return 42; }
    } installed;
    engine::Installed<IFallbackGreeter>::Scope scope(installed);
    EXPECT_EQ(engine::Installed<IFallbackGreeter>::Get()->Greet(), 42);
}

TEST(Installed, RemoveTakesOutOnlyTheServiceItNames) {
    Greeter first(1);
    Greeter second(2);
    engine::Installed<IGreeter>::Set(first);
    engine::Installed<IGreeter>::Set(second);
    // The slot holds the second greeter, so naming the first changes nothing.
    engine::Installed<IGreeter>::Remove(&first);  // a later installation stays
    EXPECT_EQ(engine::Installed<IGreeter>::Get(), &second);
    engine::Installed<IGreeter>::Remove(&second);
    EXPECT_EQ(engine::Installed<IGreeter>::Get(), nullptr);
}

TEST(Installed, AnInstallationRemovesItsServiceAtItsEndUnlessALaterOneTookTheSlot) {
    Greeter first(1);
    Greeter later(2);
    {
        engine::Installed<IGreeter>::Installation installation;
        installation.Install(first);
        EXPECT_EQ(engine::Installed<IGreeter>::Get(), &first);
    }
    EXPECT_FALSE(engine::Installed<IGreeter>::IsInstalled());
    {
        engine::Installed<IGreeter>::Installation installation;
        installation.Install(first);
        // Replaces the service while the installation is alive, so its end finds a different one
        // in the slot and leaves it.
        engine::Installed<IGreeter>::Set(later);
    }
    EXPECT_EQ(engine::Installed<IGreeter>::Get(), &later) << "the later installation stays";
    // The later service was put in by Set and has no scope to remove it, so it is cleared by hand.
    engine::Installed<IGreeter>::Reset();
    engine::Installed<IGreeter>::Installation installation;
    installation.Install(first);
    installation.Reset();
    EXPECT_FALSE(engine::Installed<IGreeter>::IsInstalled());
    engine::Installed<IGreeter>::Set(later);
    // The installation gave up its service in the first Reset, so this one must not touch what was
    // set since.
    installation.Reset();
    EXPECT_EQ(engine::Installed<IGreeter>::Get(), &later) << "a reset installation removes nothing";
    // Without this the slot would point at a destroyed local in the next test.
    engine::Installed<IGreeter>::Reset();
}

TEST(Installed, ASharedServiceLivesWhileItIsInstalled) {
    std::weak_ptr<Greeter> watched;
    {
        auto greeter = std::make_shared<Greeter>(5);
        watched = greeter;
        engine::Installed<IGreeter>::Scope scope(greeter);
        // From here on only the installation keeps the greeter alive; the weak pointer then shows
        // that it is let go when the scope ends.
        greeter.reset();
        EXPECT_EQ(engine::Installed<IGreeter>::Get()->Greet(), 5);
    }
    EXPECT_TRUE(watched.expired());
}

}  // namespace
