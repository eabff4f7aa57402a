#pragma once
// Every popup the client can open, keyed by its category, composed from the libraries that hold
// popups (RegisterOutGameUiPopups, RegisterOutGameCommonPopups, RegisterStartupPopups): each entry
// names the component type on its template's root and makes the parameter record it opens with
// when nothing in particular is asked (the developer option and the sweep of every popup).
// Registering a popup also registers its component type with the fields its templates set.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

struct PopupTableEntry {
    PopupDefinition::PopupCategory category;
    std::string controllerType;
    std::function<std::shared_ptr<OutGamePopupParamBase>()> sampleParam;
};

class PopupTable {
  public:
    using SampleParam = std::function<std::shared_ptr<OutGamePopupParamBase>()>;

    // The component types go to `registry`, which must outlive the table's registrations.
    explicit PopupTable(engine::ComponentRegistry& registry) : registry_(registry) {}

    // The popup's component type T under typeName with its fields, and the category's entry with
    // its sample record. Throws std::logic_error naming a category registered twice.
    template <class T>
    void Register(PopupDefinition::PopupCategory category, std::string typeName,
                  engine::ComponentFields<T> fields, SampleParam sample) {
        Add(category, typeName, std::move(sample));
        registry_.Register<T>(std::move(typeName), std::move(fields));
    }
    // A further category whose template holds a type registered before.
    void Add(PopupDefinition::PopupCategory category, std::string typeName, SampleParam sample);

    std::span<const PopupTableEntry> Entries() const { return entries_; }
    // nullptr for a category without a popup.
    const PopupTableEntry* Find(PopupDefinition::PopupCategory category) const;
    // By the category's member name; nullptr when none is registered under it.
    const PopupTableEntry* Find(std::string_view name) const;

  private:
    engine::ComponentRegistry& registry_;
    std::vector<PopupTableEntry> entries_;
};
