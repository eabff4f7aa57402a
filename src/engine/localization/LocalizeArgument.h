#pragma once
// Formatting arguments of localized texts: a value (text, integer or real number), or a set of
// named values that placeholders of the form {Name} read.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Named values in the order given; names are unique (NamedArguments::FromPairs checks).
class NamedArguments {
  public:
    NamedArguments() = default;
    // Throws std::invalid_argument when a name appears twice.
    static NamedArguments FromPairs(const std::vector<std::pair<std::string, std::string>>& pairs);

    // Throws std::invalid_argument when the name is already present.
    void Add(std::string name, std::string value);
    // nullptr when absent.
    const std::string* Find(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

using LocalizeArgument = std::variant<std::string, std::int64_t, double, NamedArguments>;

}  // namespace engine
