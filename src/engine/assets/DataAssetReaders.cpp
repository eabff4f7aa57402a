/*
 * Builds a data asset from JSON by finding the reader registered under its "type" name in one
 * process-wide table. Read and ListedDependencies both start from ParseDocument, so a document is
 * held to the same form whichever asks. A reader must be registered before Read meets its type. It
 * takes the fields through a FieldReader, which afterwards tells which ones were left unread; any
 * such field fails the load.
 */
#include "engine/assets/DataAssetReaders.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/assets/AssetLoadError.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Never freed, so the table can be used while other static objects are built or destroyed.
// std::less<> allows lookups by string_view without making a string.
std::map<std::string, DataAssetReader, std::less<>>& Readers() {
    static auto& readers = *new std::map<std::string, DataAssetReader, std::less<>>;
    return readers;
}

std::string Named(const std::string& address) {
    return "The data asset '" + address + "'";
}

// The document of a data asset, its form checked.
Json ParseDocument(std::string_view bytes, const std::string& address) {
    // The false turns off the parser's exceptions; a discarded value comes back instead, and the
    // error can name the asset.
    Json document = Json::parse(bytes, nullptr, false);
    if (document.is_discarded()) throw AssetLoadError(Named(address) + " is not JSON");
    if (!document.is_object()) throw AssetLoadError(Named(address) + " is not a JSON object");
    // Rejecting unknown keys makes a misspelt "fields" an error instead of an asset read with no
    // fields.
    for (const auto& item : document.items())
        if (item.key() != "type" && item.key() != "dependencies" && item.key() != "fields")
            throw AssetLoadError(Named(address) + " has the unknown key '" + item.key() + "'");
    if (!document.contains("type") || !document["type"].is_string())
        throw AssetLoadError(Named(address) + " names no \"type\"");
    if (document.contains("fields") && !document["fields"].is_object())
        throw AssetLoadError(Named(address) + ": \"fields\" is not an object");
    if (document.contains("dependencies")) {
        const Json& list = document["dependencies"];
        // Turns false at the first entry that is not a string, which also ends the loop; an empty
        // list passes.
        bool texts = list.is_array();
        for (std::size_t i = 0; texts && i < list.size(); ++i)
            texts = list[i].is_string();
        if (!texts) throw AssetLoadError(Named(address) + ": \"dependencies\" is not a list of addresses");
    }
    return document;
}

}  // namespace

// Pairs the two lists by index: the object at i belongs to the location at i. The type must match
// as well as the address, because the result is an untyped pointer that the caller has to cast.
std::shared_ptr<void> DataAssetSource::Dependency(std::string_view address, AssetType type) const {
    for (std::size_t i = 0; i < location_.dependencies.size() && i < dependencies_.size(); ++i) {
        const ResourceLocation& dependency = *location_.dependencies[i];
        if (dependency.address == address && dependency.type == type) return dependencies_[i];
    }
    throw AssetLoadError(Named(location_.address) + " refers to the " + std::string(AssetTypeName(type)) +
                         " '" + std::string(address) + "', which it does not list among its dependencies");
}

// Registering a name again replaces its earlier reader.
void DataAssetReaders::Register(std::string typeName, DataAssetReader reader) {
    Readers()[std::move(typeName)] = std::move(reader);
}

bool DataAssetReaders::IsRegistered(std::string_view typeName) {
    return Readers().find(typeName) != Readers().end();
}

std::shared_ptr<DataAsset> DataAssetReaders::Read(const ResourceLocation& location, std::string_view bytes,
                                                  const std::vector<std::shared_ptr<void>>& dependencies) {
    const Json document = ParseDocument(bytes, location.address);
    const std::string typeName = document["type"].get<std::string>();
    const auto found = Readers().find(typeName);
    if (found == Readers().end())
        throw AssetLoadError(Named(location.address) + " names the type '" + typeName +
                             "', for which no reader is registered");
    static const ComponentRegistry noComponents;
    static const Json noFields = Json::object();
    // Both arms are const objects, so this binds without a copy and document must outlive the
    // reader. The contains check is needed, as a const json may not be indexed by an absent key.
    const Json& fields = document.contains("fields") ? document["fields"] : noFields;
    const FieldReader reader(fields, nullptr, noComponents, Named(location.address) + " (" + typeName + ")");
    std::shared_ptr<DataAsset> asset;
    // Template errors become AssetLoadError, the type the other failures here use; anything else a
    // reader throws passes through unchanged.
    try {
        asset = found->second(DataAssetSource(location, reader, dependencies));
    } catch (const TemplateError& error) {
        throw AssetLoadError(error.what());
    }
    if (!asset) throw AssetLoadError(Named(location.address) + ": its reader made nothing");
    // Meaningful only after the reader has run. The set is sorted, so with "tint" and "alpha" both
    // unread the message names "alpha".
    const std::set<std::string> unread = reader.Unread();
    if (!unread.empty())
        throw AssetLoadError(Named(location.address) + " has the field '" + *unread.begin() + "', which " +
                             typeName + " does not have");
    return asset;
}

// Needs no registered reader, and keeps the order and any duplicates of the document's list.
std::vector<std::string> DataAssetReaders::ListedDependencies(std::string_view bytes,
                                                              const std::string& address) {
    const Json document = ParseDocument(bytes, address);
    std::vector<std::string> addresses;
    if (document.contains("dependencies"))
        for (const Json& item : document["dependencies"])
            addresses.push_back(item.get<std::string>());
    return addresses;
}

void DataAssetReaders::ResetForTests() {
    Readers().clear();
}

}  // namespace engine
