#pragma once
// One string table: texts by key and language code. File format (JSON):
//   {"entries": {"KEY_...": {"ja": "...", "en": "..."}, ...}}
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StringTable {
  public:
    explicit StringTable(std::string name) : name_(std::move(name)) {}

    // Throws std::runtime_error naming the table when the text is not a table of that format.
    static StringTable Parse(std::string name, std::string_view json);

    const std::string& name() const { return name_; }
    void Set(const std::string& key, const std::string& language, std::string text);
    // nullopt when the key is absent or has no text in that language.
    std::optional<std::string> Find(std::string_view key, std::string_view language) const;
    bool Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    std::size_t size() const { return entries_.size(); }

  private:
    std::string name_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> entries_;
};

}  // namespace engine
