/*
 * Converts the index between its text and a map from hash to file identity. Parse hands each whole
 * line to ParseLine, which takes the fields off the front one by one, and Line writes the same
 * four fields in the same order, so a change to one needs the other. StoredFileIdentity::Of takes
 * the identities from the file system.
 */
#include "engine/assets/HashNamedCacheIndex.h"

#include <sys/stat.h>

#include <charconv>
#include <stdexcept>

#include "engine/assets/CatalogueHash.h"

namespace engine {

namespace {

// The next field of a line up to the separator (or to the end of the line), taken off the line.
std::string_view TakeField(std::string_view& line, char separator) {
    // Without a separator the whole line is the field and nothing remains: "ab 12" gives "ab" and
    // leaves "12", then gives "12" and leaves an empty line.
    const std::size_t end = line.find(separator);
    const std::string_view field = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return field;
}

template <class Number>
bool ParseNumber(std::string_view field, Number& value) {
    if (field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, so "12x" is refused, as is a number too large for the type.
    return error == std::errc() && end == field.data() + field.size();
}

// One entry line without its line end: "<sha256> <size> <modified ns> <inode>".
bool ParseLine(std::string_view line, std::string& sha256, StoredFileIdentity& identity) {
    const std::string_view hash = TakeField(line, ' ');
    if (!IsSha256Hex(hash)) return false;
    if (!ParseNumber(TakeField(line, ' '), identity.size)) return false;
    if (!ParseNumber(TakeField(line, ' '), identity.modifiedNs)) return false;
    // The last field runs to the end of the line, so a fifth field or a trailing space refuses the
    // line.
    if (line.find(' ') != std::string_view::npos || !ParseNumber(line, identity.inode)) return false;
    sha256 = hash;
    return true;
}

}  // namespace

std::optional<StoredFileIdentity> StoredFileIdentity::Of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    StoredFileIdentity identity;
    identity.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds are widened before the multiplication; 2 s and 5 ns give 2000000005.
    identity.modifiedNs =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    return identity;
}

HashNamedCacheIndex HashNamedCacheIndex::Parse(std::string_view text) {
    HashNamedCacheIndex index;
    if (!text.starts_with(kVersionLine)) return index;
    text.remove_prefix(kVersionLine.size());
    // Only lines with their line end: a cut last line is left out.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string sha256;
        StoredFileIdentity identity;
        // Assignment, not insertion, so that the last line of a hash counts.
        if (ParseLine(text.substr(0, end), sha256, identity)) index.entries_[std::move(sha256)] = identity;
        text.remove_prefix(end + 1);
    }
    return index;
}

std::string HashNamedCacheIndex::Line(std::string_view sha256, const StoredFileIdentity& identity) {
    return std::string(sha256) + " " + std::to_string(identity.size) + " " +
           std::to_string(identity.modifiedNs) + " " + std::to_string(identity.inode) + "\n";
}

std::string HashNamedCacheIndex::ToText() const {
    std::string text(kVersionLine);
    // The map's order gives equal indexes equal text, which the cache relies on when it compares
    // this with the file.
    for (const auto& [sha256, identity] : entries_)
        text += Line(sha256, identity);
    return text;
}

// The pointer leads into the map and is valid only until that entry is erased.
const StoredFileIdentity* HashNamedCacheIndex::Find(std::string_view sha256) const {
    const auto it = entries_.find(sha256);
    return it == entries_.end() ? nullptr : &it->second;
}

void HashNamedCacheIndex::Set(std::string_view sha256, const StoredFileIdentity& identity) {
    // A key with a space or line end would break the line format.
    if (!IsSha256Hex(sha256))
        throw std::invalid_argument("the cache index is keyed by SHA-256 in hexadecimal");
    entries_.insert_or_assign(std::string(sha256), identity);
}

bool HashNamedCacheIndex::Erase(std::string_view sha256) {
    const auto it = entries_.find(sha256);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool HashNamedCacheIndex::EraseAllBut(const std::set<std::string, std::less<>>& keep) {
    return std::erase_if(entries_, [&keep](const auto& entry) { return !keep.count(entry.first); }) > 0;
}

}  // namespace engine
