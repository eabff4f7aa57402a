/*
 * Reads, checks, indexes and writes the list of assets. LoadFile passes a file's text to Parse,
 * where ReadEntry checks the JSON form of each entry, and the constructor then checks what the
 * entries mean together, so a catalogue built in code meets the same rules. Every broken rule they
 * find throws AssetCatalogueError, and no partly checked catalogue comes out. The address and
 * label maps hold positions in entries_ and not pointers, so the entries must keep their order
 * once indexed.
 */
#include "engine/assets/AssetCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/assets/CatalogueHash.h"
#include "engine/assets/DependencyHash.h"
#include "engine/platform/FileUtil.h"

namespace engine {

using nlohmann::json;

namespace {

// The unsigned cast lets the bytes of UTF-8 text from 0x80 up pass; as a signed char they would be
// negative and count as below 0x20.
bool HasControlCharacter(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// A relative path of named parts that stays under its root.
bool IsSafeFile(std::string_view file) {
    // The empty test comes first because front() needs at least one character.
    if (file.empty() || file.front() == '/' || HasControlCharacter(file) ||
        file.find('\\') != std::string_view::npos)
        return false;
    // Start may equal the size so that a trailing slash is seen: "a/" yields "a" and then an empty
    // part, which is refused. After a last part without a slash, start becomes size + 1 and the
    // loop ends.
    std::size_t start = 0;
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string_view::npos) end = file.size();
        const std::string_view part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Depth-first walk of the dependencies; throws on the first cycle or too deep a chain.
void CheckNoCycle(const std::vector<AssetEntry>& entries,
                  const std::map<std::string, std::size_t, std::less<>>& byAddress) {
    // Open entries are on the path being walked, Done ones have their final depth.
    enum class Mark { None, Open, Done };
    std::vector<Mark> marks(entries.size(), Mark::None);
    // The longest chain below each entry: for a -> b -> c, c has 0, b has 1 and a has 2.
    std::vector<int> depths(entries.size(), 0);
    struct Frame {
        std::size_t entry;
        std::size_t next = 0;
    };
    for (std::size_t start = 0; start < entries.size(); ++start) {
        if (marks[start] != Mark::None) continue;
        // An explicit stack instead of recursion, as depth is only checked on the way back up and
        // a long chain could otherwise exhaust the call stack.
        std::vector<Frame> stack{{start}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            const std::vector<std::string>& dependencies = entries[frame.entry].dependencies;
            if (frame.next == dependencies.size()) {
                // Every dependency is Done by now, so its depth is final. A chain of exactly
                // kMaxDependencyDepth still passes.
                for (const std::string& dependency : dependencies)
                    depths[frame.entry] =
                        std::max(depths[frame.entry], depths[byAddress.find(dependency)->second] + 1);
                if (depths[frame.entry] > AssetCatalogue::kMaxDependencyDepth)
                    throw AssetCatalogueError("Asset " + Quoted(entries[frame.entry].address) +
                                              " has dependencies nested more than " +
                                              std::to_string(AssetCatalogue::kMaxDependencyDepth) + " deep");
                marks[frame.entry] = Mark::Done;
                stack.pop_back();
                continue;
            }
            // The lookup is used unchecked: the constructor has already made sure that every
            // dependency is listed. `next` moves on before the descent, so the walk resumes at the
            // following dependency.
            const std::size_t dependency = byAddress.find(dependencies[frame.next++])->second;
            // Reaching an Open entry means the path has come back to itself; an entry that depends
            // on itself is caught here too.
            if (marks[dependency] == Mark::Open)
                throw AssetCatalogueError("Asset " + Quoted(entries[frame.entry].address) +
                                          " is part of a dependency cycle through " +
                                          Quoted(entries[dependency].address));
            // Done entries are not walked again, so a dependency shared by many costs one visit.
            if (marks[dependency] == Mark::None) {
                marks[dependency] = Mark::Open;
                // The push can reallocate the stack, so `frame` must not be used after it.
                stack.push_back({dependency});
            }
        }
    }
}

std::vector<std::string> ReadNames(const json& entry, const char* key, const std::string& where) {
    std::vector<std::string> names;
    // A missing key means an empty list. The test is also needed because operator[] on a const
    // json object requires the key to exist.
    if (!entry.contains(key)) return names;
    const json& list = entry[key];
    if (!list.is_array()) throw AssetCatalogueError(where + ": \"" + key + "\" is not a list");
    for (const json& name : list) {
        if (!name.is_string())
            throw AssetCatalogueError(where + ": \"" + key + "\" holds a value that is no text");
        names.push_back(name.get<std::string>());
    }
    return names;
}

AssetEntry ReadEntry(const json& node, std::size_t index, const std::string& sourceName) {
    // Names the entry by position until its address is read, then by both.
    std::string where = sourceName + ", entry " + std::to_string(index);
    if (!node.is_object()) throw AssetCatalogueError(where + " is not an object");
    // Unknown keys are refused so that a misspelt optional key, such as "label", is reported and
    // not silently ignored.
    static const std::set<std::string, std::less<>> kKeys = {
        "address", "type", "file", "labels", "dependencies", "size", "sha256", "dependencyHash"};
    for (const auto& item : node.items())
        if (!kKeys.count(item.key()))
            throw AssetCatalogueError(where + ": unknown key " + Quoted(item.key()));
    for (const char* key : {"address", "type", "file", "sha256"})
        if (!node.contains(key) || !node[key].is_string())
            throw AssetCatalogueError(where + " needs a \"" + key + "\" text");
    AssetEntry entry;
    entry.address = node["address"].get<std::string>();
    where += " (" + Quoted(entry.address) + ")";
    const std::string typeName = node["type"].get<std::string>();
    const std::optional<AssetType> type = ParseAssetType(typeName);
    if (!type) throw AssetCatalogueError(where + ": unknown type " + Quoted(typeName));
    entry.type = *type;
    entry.file = node["file"].get<std::string>();
    entry.sha256 = node["sha256"].get<std::string>();
    // The parser stores whole numbers from zero up as unsigned, so -1 and 1.5 both fail here.
    if (!node.contains("size") || !node["size"].is_number_unsigned())
        throw AssetCatalogueError(where + " needs a \"size\" of zero or more bytes");
    entry.size = node["size"].get<std::uint64_t>();
    entry.labels = ReadNames(node, "labels", where);
    entry.dependencies = ReadNames(node, "dependencies", where);
    // When left out, the hash stays empty and the constructor fills it in.
    if (node.contains("dependencyHash")) {
        if (!node["dependencyHash"].is_string())
            throw AssetCatalogueError(where + ": \"dependencyHash\" must be a text");
        entry.dependencyHash = node["dependencyHash"].get<std::string>();
    }
    return entry;
}

}  // namespace

AssetCatalogue::AssetCatalogue(std::vector<AssetEntry> entries) : entries_(std::move(entries)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const AssetEntry& entry = entries_[i];
        const std::string where = "Asset " + Quoted(entry.address);
        if (entry.address.empty() || HasControlCharacter(entry.address))
            throw AssetCatalogueError("Asset entry " + std::to_string(i) +
                                      " needs an address without control characters");
        // emplace leaves an existing address alone and reports false, which reveals the duplicate.
        if (!byAddress_.emplace(entry.address, i).second)
            throw AssetCatalogueError(where + " is listed twice");
        if (!IsSafeFile(entry.file))
            throw AssetCatalogueError(where + ": the file " + Quoted(entry.file) +
                                      " is not a relative path of named parts under the content root");
        if (!IsSha256Hex(entry.sha256))
            throw AssetCatalogueError(where + ": \"sha256\" must be 64 lower-case hexadecimal digits");
        for (const std::string& label : entry.labels) {
            if (label.empty() || HasControlCharacter(label))
                throw AssetCatalogueError(where + " has an empty label or one with control characters");
            // Entries are visited in order, so positions in each list ascend and a repeat within
            // one entry can only be the last: for entry 3 with labels "a", "a", the second finds 3
            // at the back.
            std::vector<std::size_t>& holders = byLabel_[label];
            if (!holders.empty() && holders.back() == i)
                throw AssetCatalogueError(where + " carries the label " + Quoted(label) + " twice");
            holders.push_back(i);
        }
    }
    // A second pass, since a dependency may be listed after the entry that names it and byAddress_
    // must be complete.
    for (AssetEntry& entry : entries_) {
        for (const std::string& dependency : entry.dependencies)
            if (!byAddress_.count(dependency))
                throw AssetCatalogueError("Asset " + Quoted(entry.address) + " depends on " +
                                          Quoted(dependency) + ", which the catalogue does not list");
        // A hash that was given must match the computed one; an empty one is accepted and
        // replaced.
        std::string hash = DependencyHash(entry.dependencies);
        if (!entry.dependencyHash.empty() && entry.dependencyHash != hash)
            throw AssetCatalogueError("Asset " + Quoted(entry.address) +
                                      ": \"dependencyHash\" is not the hash of its dependencies; rebuild the "
                                      "catalogue with the content packer");
        entry.dependencyHash = std::move(hash);
    }
    // Waits until all addresses are known, as a label may equal the address of a later entry.
    for (const auto& [label, holders] : byLabel_)
        if (byAddress_.count(label))
            throw AssetCatalogueError("The label " + Quoted(label) +
                                      " is also an address; a key must name one or the other");
    // Comes last because the walk relies on every dependency being found in byAddress_.
    CheckNoCycle(entries_, byAddress_);
}

AssetCatalogue AssetCatalogue::Parse(std::string_view text, const std::string& sourceName) {
    // With exceptions turned off, bad text gives a discarded value, reported below as this class's
    // own error.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw AssetCatalogueError("Asset catalogue " + sourceName + " is not valid JSON");
    if (!document.is_object())
        throw AssetCatalogueError("Asset catalogue " + sourceName + " is not an object");
    for (const auto& item : document.items())
        if (item.key() != "version" && item.key() != "entries")
            throw AssetCatalogueError("Asset catalogue " + sourceName + ": unknown key " +
                                      Quoted(item.key()));
    // The type is tested before the value is read, so "1" as a text or 1.0 is refused like a wrong
    // version.
    if (!document.contains("version") || !document["version"].is_number_integer() ||
        document["version"].get<std::int64_t>() != kVersion)
        throw AssetCatalogueError("Asset catalogue " + sourceName + " needs \"version\": " +
                                  std::to_string(kVersion) + "; rebuild it with the content packer");
    if (!document.contains("entries") || !document["entries"].is_array())
        throw AssetCatalogueError("Asset catalogue " + sourceName + " needs an \"entries\" list");
    std::vector<AssetEntry> entries;
    entries.reserve(document["entries"].size());
    // The size before the push is the position of the entry being read, counted from 0.
    for (const json& node : document["entries"])
        entries.push_back(ReadEntry(node, entries.size(), sourceName));
    // The constructor does not know the source, so its errors get the name added here. ReadEntry's
    // errors already carry it and stay outside the try.
    try {
        return AssetCatalogue(std::move(entries));
    } catch (const AssetCatalogueError& error) {
        throw AssetCatalogueError("Asset catalogue " + sourceName + ": " + error.what());
    }
}

AssetCatalogue AssetCatalogue::LoadFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = FileUtil::ReadAllBytes(path, &error);
    if (!text) throw AssetCatalogueError("Asset catalogue " + Quoted(path) + " cannot be read: " + error);
    return Parse(*text, Quoted(path));
}

std::string AssetCatalogue::ToJson() const {
    json list = json::array();
    for (const AssetEntry& entry : entries_) {
        json node = {{"address", entry.address}, {"type", AssetTypeName(entry.type)},  {"file", entry.file},
                     {"labels", entry.labels},   {"dependencies", entry.dependencies}, {"size", entry.size},
                     {"sha256", entry.sha256}};
        // An empty hash is left out; Parse reads the missing key back as empty.
        if (!entry.dependencyHash.empty()) node["dependencyHash"] = entry.dependencyHash;
        list.push_back(std::move(node));
    }
    // The json type sorts object keys and the list keeps entry order, so equal catalogues give
    // equal text. dump throws the JSON library's own error on text that is not valid UTF-8.
    return json{{"version", kVersion}, {"entries", std::move(list)}}.dump(2) + "\n";
}

// The pointer refers into entries_ and is valid only while this catalogue keeps them; nullptr for
// an unknown address.
const AssetEntry* AssetCatalogue::Find(std::string_view address) const {
    auto it = byAddress_.find(address);
    return it == byAddress_.end() ? nullptr : &entries_[it->second];
}

// Results follow catalogue order, since the constructor adds holders in that order. An unknown
// label gives an empty list, and the pointers live as long as those from Find.
std::vector<const AssetEntry*> AssetCatalogue::WithLabel(std::string_view label) const {
    std::vector<const AssetEntry*> found;
    auto it = byLabel_.find(label);
    if (it == byLabel_.end()) return found;
    for (std::size_t index : it->second)
        found.push_back(&entries_[index]);
    return found;
}

}  // namespace engine
