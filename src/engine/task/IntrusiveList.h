#pragma once
// Minimal intrusive doubly linked list. A hook unlinks itself on destruction, so a node that
// goes away while listed never leaves a dangling pointer behind. Main thread only.
#include <cstddef>

namespace engine {

class ListHook {
  public:
    ListHook() = default;
    ListHook(const ListHook&) = delete;
    ListHook& operator=(const ListHook&) = delete;
    ~ListHook() { Unlink(); }

    bool IsLinked() const { return list_ != nullptr; }
    void Unlink();

  private:
    template <class T>
    friend class IntrusiveList;
    friend class IntrusiveListBase;
    ListHook* prev_ = nullptr;
    ListHook* next_ = nullptr;
    class IntrusiveListBase* list_ = nullptr;
};

class IntrusiveListBase {
  public:
    IntrusiveListBase() = default;
    IntrusiveListBase(const IntrusiveListBase&) = delete;
    IntrusiveListBase& operator=(const IntrusiveListBase&) = delete;
    ~IntrusiveListBase() { Clear(); }

    bool Empty() const { return head_ == nullptr; }
    std::size_t Size() const { return size_; }

    void PushBack(ListHook* hook) {
        hook->Unlink();
        hook->list_ = this;
        hook->prev_ = tail_;
        hook->next_ = nullptr;
        if (tail_)
            tail_->next_ = hook;
        else
            head_ = hook;
        tail_ = hook;
        ++size_;
    }

    ListHook* PopFrontHook() {
        ListHook* h = head_;
        if (h) Remove(h);
        return h;
    }

    ListHook* FrontHook() const { return head_; }

    // Moves every node of `other` to the end of this list, keeping their order.
    void SpliceBack(IntrusiveListBase& other) {
        while (ListHook* h = other.PopFrontHook())
            PushBack(h);
    }

    void Remove(ListHook* hook) {
        if (hook->prev_)
            hook->prev_->next_ = hook->next_;
        else
            head_ = hook->next_;
        if (hook->next_)
            hook->next_->prev_ = hook->prev_;
        else
            tail_ = hook->prev_;
        hook->prev_ = hook->next_ = nullptr;
        hook->list_ = nullptr;
        --size_;
    }

    void Clear() {
        while (PopFrontHook()) {
        }
    }

  private:
    ListHook* head_ = nullptr;
    ListHook* tail_ = nullptr;
    std::size_t size_ = 0;
};

inline void ListHook::Unlink() {
    if (list_) list_->Remove(this);
}

// T derives from ListHook.
template <class T>
class IntrusiveList : public IntrusiveListBase {
  public:
    void PushBack(T* node) { IntrusiveListBase::PushBack(node); }
    T* PopFront() { return static_cast<T*>(PopFrontHook()); }
    T* Front() const { return static_cast<T*>(FrontHook()); }
};

}  // namespace engine
