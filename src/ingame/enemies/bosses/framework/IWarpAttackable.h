#pragma once
// A boss that warp attacks move: it keeps the corner it warped to last, so that the next warp
// takes another.
#include <optional>

class IWarpAttackable {
  public:
    enum class WarpPoint : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    virtual ~IWarpAttackable() = default;
    // None before the boss's first warp of its use.
    virtual std::optional<WarpPoint> LatestUsedWarpPoint() const = 0;
    virtual void SetLatestUsedWarpPoint(std::optional<WarpPoint> point) = 0;
};
