#pragma once
// A two-dimensional array indexed [x, y], x outside and y inside, as the map grids are laid out.
#include <cstddef>
#include <vector>

template <class T>
class Grid2D {
  public:
    Grid2D() = default;
    Grid2D(int sizeX, int sizeY, T fill = T{})
        : sizeX_(sizeX), sizeY_(sizeY), cells_(static_cast<std::size_t>(sizeX) * sizeY, fill) {}

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_; }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * sizeY_ + y; }

    int sizeX_ = 0;
    int sizeY_ = 0;
    std::vector<T> cells_;
};
