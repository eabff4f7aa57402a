#pragma once
// A fixed-length, zero-filled array that the bullet jobs read and write one index per worker.
// Unlike std::vector<bool>, neighbouring elements never share storage.
#include <cstddef>
#include <memory>

template <class T>
class PooledBulletArray {
  public:
    PooledBulletArray() = default;
    explicit PooledBulletArray(int count)
        : data_(std::make_unique<T[]>(static_cast<std::size_t>(count))), count_(count) {}

    T& operator[](int i) { return data_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return data_[static_cast<std::size_t>(i)]; }
    int Length() const { return count_; }
    bool IsCreated() const { return static_cast<bool>(data_); }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + count_; }

  private:
    std::unique_ptr<T[]> data_;
    int count_ = 0;
};
