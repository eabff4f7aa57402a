#pragma once
// Base of the generated key objects: a table entry (Table, Key) whose text takes named
// arguments. OutGameTextBase and InGameTextBase name the two string tables.
#include <string>
#include <utility>
#include <vector>

class GameTextBase {
  public:
    virtual ~GameTextBase() = default;

    // The table entry's key; empty on creation.
    std::string Key;

    // The text of Key in Table, in the selected language.
    std::string GetLocalizedString() const;

  protected:
    // Name of the string table; empty here.
    virtual std::string Table() const { return {}; }

    // The text with each {Name} placeholder replaced by the value stored under Name. Throws
    // std::invalid_argument when a name appears twice.
    std::string GetLocalizedString(const std::vector<std::pair<std::string, std::string>>& args) const;
};

class OutGameTextBase : public GameTextBase {
  protected:
    std::string Table() const override;
};

class InGameTextBase : public GameTextBase {
  protected:
    std::string Table() const override;
};
