#pragma once
// Minimal intrusive doubly linked list (circular, around a sentinel). A hook unlinks itself on
// destruction, so a node that goes away while listed never leaves a dangling pointer behind.
// Linking, unlinking and moving a whole list are constant time; Size walks the list. Main thread
// only.
#include <cstddef>

namespace engine {

class ListHook {
  public:
    ListHook() = default;
    // A moved hook starts unlinked: only nodes that are not listed are moved.
    ListHook(ListHook&&) noexcept {}
    ListHook(const ListHook&) = delete;
    ListHook& operator=(const ListHook&) = delete;
    ~ListHook() { Unlink(); }

    bool IsLinked() const { return next_ != nullptr; }
    void Unlink() {
        if (!next_) return;
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = nullptr;
    }

  private:
    friend class IntrusiveListBase;
    ListHook* prev_ = nullptr;
    ListHook* next_ = nullptr;
};

class IntrusiveListBase {
  public:
    IntrusiveListBase() { head_.prev_ = head_.next_ = &head_; }
    IntrusiveListBase(const IntrusiveListBase&) = delete;
    IntrusiveListBase& operator=(const IntrusiveListBase&) = delete;
    ~IntrusiveListBase() { Clear(); }

    bool Empty() const { return head_.next_ == &head_; }
    std::size_t Size() const {
        std::size_t size = 0;
        for (const ListHook* h = head_.next_; h != &head_; h = h->next_)
            ++size;
        return size;
    }

    void PushBack(ListHook* hook) {
        hook->Unlink();
        hook->prev_ = head_.prev_;
        hook->next_ = &head_;
        head_.prev_->next_ = hook;
        head_.prev_ = hook;
    }

    ListHook* PopFrontHook() {
        if (Empty()) return nullptr;
        ListHook* h = head_.next_;
        h->Unlink();
        return h;
    }

    ListHook* FrontHook() const { return Empty() ? nullptr : head_.next_; }

    // Moves every node of `other` to the end of this list, keeping their order.
    void SpliceBack(IntrusiveListBase& other) {
        if (&other == this || other.Empty()) return;
        ListHook* first = other.head_.next_;
        ListHook* last = other.head_.prev_;
        other.head_.prev_ = other.head_.next_ = &other.head_;
        first->prev_ = head_.prev_;
        head_.prev_->next_ = first;
        last->next_ = &head_;
        head_.prev_ = last;
    }

    void Clear() {
        while (PopFrontHook()) {
        }
    }

  private:
    ListHook head_;
};

// T derives from Hook, a ListHook (a class with two hooks names the one this list uses).
template <class T, class Hook = ListHook>
class IntrusiveList : public IntrusiveListBase {
  public:
    void PushBack(T* node) { IntrusiveListBase::PushBack(static_cast<Hook*>(node)); }
    T* PopFront() { return Node(PopFrontHook()); }
    T* Front() const { return Node(FrontHook()); }

  private:
    static T* Node(ListHook* hook) { return hook ? static_cast<T*>(static_cast<Hook*>(hook)) : nullptr; }
};

}  // namespace engine
