#pragma once
// The cells of a grid or list view by slot: copies of the view's cell template, each told the
// view's shared context when made and its item when bound; and the base of those views, a
// recycling view over a list of items.
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingView.h"

// What every grid and list cell holds: the item it shows and the view's shared context.
template <class TContext>
class RecycledCell : public engine::Behaviour {
  public:
    // Position of the item shown in the view's list; -1 while the cell holds none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index; }
    // The view's shared state, set when the cell is made.
    TContext* Context() const { return context_; }
    void SetContext(TContext* context) { context_ = context; }

  private:
    int itemIndex_ = -1;
    TContext* context_ = nullptr;
};

template <class TCell>
class RecycledCells {
  public:
    // A copy of `original` under `parent` with its TCell told `context`, or nullptr (no registry
    // installed, no template, or a template without a TCell, whose copy is destroyed).
    template <class TContext>
    engine::GameObject* Make(engine::GameObject* original, engine::RectTransform& parent, TContext& context) {
        const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        if (!registry || !original) return nullptr;
        engine::GameObject* made = engine::ObjectClone::Instantiate(*registry, *original, parent.transform());
        TCell* cell = made->GetComponent<TCell>();
        if (!cell) {
            engine::Destroy(made);
            return nullptr;
        }
        cell->SetContext(&context);
        bySlot_.emplace_back(cell);
        return made;
    }
    // The cell of `slot` shows items[index].
    template <class TItemData>
    void Bind(int slot, int index, const std::vector<TItemData>& items) {
        TCell* cell = At(slot);
        if (!cell) return;
        cell->SetItemIndex(index);
        cell->UpdateContent(items[static_cast<std::size_t>(index)]);
    }
    TCell* At(int slot) const { return bySlot_[static_cast<std::size_t>(slot)].Get(); }
    const std::vector<engine::ObjectRef<TCell>>& All() const { return bySlot_; }

  private:
    std::vector<engine::ObjectRef<TCell>> bySlot_;
};

template <class TCell, class TItemData, class TContext>
class RecycledItemsView : public engine::RecyclingView {
  public:
    const std::vector<TItemData>& Items() const { return items_; }
    TContext& Context() { return context_; }
    // The cell showing item `index`, or nullptr.
    TCell* CellShowing(int index) const {
        const int slot = SlotOf(index);
        return slot < 0 ? nullptr : cells_.At(slot);
    }

  protected:
    // The view shows `items` from now on.
    void SetItems(std::vector<TItemData> items) {
        items_ = std::move(items);
        SetItemCount(static_cast<int>(items_.size()));
    }
    // The object the cells are copied from.
    virtual engine::GameObject* CellTemplate() const = 0;
    const RecycledCells<TCell>& Cells() const { return cells_; }

    engine::GameObject* CreateCell(engine::RectTransform& parent) override {
        return cells_.Make(CellTemplate(), parent, context_);
    }
    void BindCell(int slot, int index) override { cells_.Bind(slot, index, items_); }

  private:
    std::vector<TItemData> items_;
    RecycledCells<TCell> cells_;
    TContext context_;
};
