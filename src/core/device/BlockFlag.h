#pragma once
// An input block that several users may hold at once: each Set(true) is matched by a Set(false)
// of the same user, and the block stays up while any user still holds it, so the first user to
// finish does not release the others. A Set(false) with nobody holding it does nothing.
class BlockFlag {
  public:
    void Set(bool hold) {
        if (hold) {
            ++holders_;
        } else if (holders_ > 0) {
            --holders_;
        }
    }
    bool IsSet() const { return holders_ > 0; }
    explicit operator bool() const { return IsSet(); }
    int holders() const { return holders_; }
    void Clear() { holders_ = 0; }

  private:
    int holders_ = 0;
};
