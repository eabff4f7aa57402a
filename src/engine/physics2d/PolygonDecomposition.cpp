/*
 * Turns point lists into convex, counter-clockwise shapes for the physics engine. Decompose
 * validates and cleans a path, makes it counter-clockwise, then either cuts a convex ring into
 * fans or clips a concave one into triangles and merges them again. ConvexHull is a separate route
 * that wraps loose points and ignores their order. Between the steps, pieces are lists of indices
 * into the cleaned points, so shared edges can be recognised by index and not by comparing
 * coordinates.
 */
#include "engine/physics2d/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

constexpr float kWeldSquared = PolygonDecomposition::kWeldDistance * PolygonDecomposition::kWeldDistance;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when a -> b -> c turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}

bool Welded(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() <= kWeldSquared;
}

// A turn that is not clearly left or right (collinear within rounding).
bool Flat(Vector2 a, Vector2 b, Vector2 c) {
    // Dividing the turn by both lengths would give the sine of the angle, so the tolerance does
    // not depend on size. Edges of length 2 and 3 allow a turn of up to 0.000006. A zero-length
    // edge counts as flat.
    const float scale = (b - a).magnitude() * (c - b).magnitude();
    return std::fabs(Turn(a, b, c)) <= 1e-6f * scale;
}

float SignedArea(std::span<const Vector2> p) {
    float twice = 0.0f;
    // Shoelace sum, positive for counter-clockwise rings. The unit square from (0,0) over (1,0)
    // gives 0 + 1 + 1 + 0 = 2, halved to 1.
    for (std::size_t i = 0; i < p.size(); ++i)
        twice += Cross(p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

// Side of c against the line a -> b: -1, 0 (within rounding) or 1.
int Side(Vector2 a, Vector2 b, Vector2 c) {
    const float turn = Cross(b - a, c - a);
    const float scale = (b - a).magnitude() * (c - a).magnitude();
    if (std::fabs(turn) <= 1e-6f * scale) return 0;
    return turn > 0.0f ? 1 : -1;
}

// The segments cross at one point inside both (touching and overlapping are not crossings).
bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // A product below zero means the two ends lie strictly on opposite sides. An end on the other
    // line gives 0, so a seam that touches is not reported.
    return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects a counter-clockwise triangle. Points on its border count as inside.
    return Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && Side(c, a, p) >= 0;
}

// Consecutive welded points and flat corners (collinear points, zero-width spikes) removed; a
// point welded to an earlier one (the two ends of a seam) takes its exact place.
std::vector<Vector2> Clean(std::span<const Vector2> path) {
    std::vector<Vector2> points;
    for (Vector2 p : path) {
        // Taking the exact earlier coordinates makes both ends of a seam coincide, so rounding
        // cannot turn a touching seam into a crossing one.
        for (Vector2 earlier : points)
            if (Welded(earlier, p)) {
                p = earlier;
                break;
            }
        if (points.empty() || !Welded(points.back(), p)) points.push_back(p);
    }
    // A path that repeats its first point at the end loses the repeat, because rings here close by
    // themselves.
    while (points.size() > 1 && Welded(points.back(), points.front()))
        points.pop_back();
    bool changed = true;
    // Removing a point gives its neighbours a new corner, which may be flat in turn, so passes
    // repeat until one removes nothing. Each change drops a point, so the loop ends.
    while (changed && points.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const std::size_t n = points.size();
            if (Flat(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return points;
}

bool CrossesItself(const std::vector<Vector2>& p) {
    const std::size_t n = p.size();
    // Starting at i + 2 skips the edge that shares a corner with edge i. It also keeps i + 1 below
    // n, so that index needs no wrap.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // adjacent through the closing edge
            if (Crosses(p[i], p[i + 1], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

bool IsConvex(const std::vector<Vector2>& p, const std::vector<int>& ring) {
    const std::size_t n = ring.size();
    // Expects counter-clockwise order, where a right turn is a dent. Collinear corners pass.
    for (std::size_t i = 0; i < n; ++i)
        if (Side(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]) < 0) return false;
    return true;
}

// Triangles (counter-clockwise index triples) by ear clipping; false when no ear is left.
bool Triangulate(const std::vector<Vector2>& p, std::vector<std::vector<int>>& triangles) {
    std::vector<int> ring(p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        ring[i] = static_cast<int>(i);
    // Each round cuts one ear, a left-turning corner whose triangle holds no other point, and
    // shortens the ring by one. A ring of n points therefore gives at most n - 2 triangles.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n && !clipped; ++k) {
            const int a = ring[(k + n - 1) % n], b = ring[k], c = ring[(k + 1) % n];
            // A right-turning or flat corner cannot be an ear.
            if (Side(p[a], p[b], p[c]) <= 0) continue;
            bool blocked = false;
            for (int o : ring) {
                if (o == a || o == b || o == c) continue;
                // Points of a seam sit on the corners; they do not block.
                if (Welded(p[o], p[a]) || Welded(p[o], p[b]) || Welded(p[o], p[c])) continue;
                if (InTriangle(p[o], p[a], p[b], p[c])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        // With no ear left the ring cannot be finished; the caller then discards the triangles
        // made so far.
        if (!clipped) return false;
    }
    // The last three points may be collinear; they add no triangle then, and the split still
    // succeeds.
    if (Side(p[ring[0]], p[ring[1]], p[ring[2]]) > 0) triangles.push_back(ring);
    return true;
}

// Joins neighbouring pieces across their shared edge while the union stays convex and small.
void MergePieces(const std::vector<Vector2>& p, std::vector<std::vector<int>>& pieces) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t x = 0; x < pieces.size() && !merged; ++x) {
            const std::vector<int>& a = pieces[x];
            for (std::size_t e = 0; e < a.size() && !merged; ++e) {
                // Both pieces run counter-clockwise, so a shared edge appears in opposite
                // directions: from -> to here, to -> from in the neighbour. For {0,1,2} and
                // {0,2,3} the edge 2 -> 0 matches 0 -> 2, and the union becomes {0,1,2,3}.
                const int from = a[e], to = a[(e + 1) % a.size()];
                for (std::size_t y = 0; y < pieces.size() && !merged; ++y) {
                    if (y == x) continue;
                    const std::vector<int>& b = pieces[y];
                    const auto at = std::find(b.begin(), b.end(), to);
                    if (at == b.end() || b[(at - b.begin() + 1) % b.size()] != from) continue;
                    // The two ends of the shared edge are in both pieces and count once in the
                    // union: two triangles give 3 + 3 - 2 = 4 points.
                    if (a.size() + b.size() - 2 > static_cast<std::size_t>(ColliderShape2D::kMaxPoints))
                        continue;
                    // a from `to` round to `from`, then b's points strictly between `from` and `to`.
                    std::vector<int> joined;
                    for (std::size_t i = 0; i < a.size(); ++i)
                        joined.push_back(a[(e + 1 + i) % a.size()]);
                    const std::size_t start = static_cast<std::size_t>(at - b.begin());
                    for (std::size_t i = 2; i < b.size(); ++i)
                        joined.push_back(b[(start + i) % b.size()]);
                    if (!IsConvex(p, joined)) continue;
                    pieces[x] = std::move(joined);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(y));
                    merged = true;
                }
            }
        }
    }
}

// A convex ring split into fans of at most kMaxPoints points around its first point.
void SplitConvex(std::size_t count, std::vector<std::vector<int>>& pieces) {
    constexpr std::size_t kMax = ColliderShape2D::kMaxPoints;
    if (count <= kMax) {
        std::vector<int> all(count);
        for (std::size_t i = 0; i < count; ++i)
            all[i] = static_cast<int>(i);
        pieces.push_back(std::move(all));
        return;
    }
    // Each fan holds point 0 and up to kMax - 1 consecutive others, and the next fan starts at the
    // last point of this one so no gap opens. If kMax were 8, 12 points would give 0,1..7 and
    // 0,7..11.
    for (std::size_t start = 1; start < count - 1;) {
        const std::size_t end = std::min(start + kMax - 2, count - 1);
        std::vector<int> fan{0};
        for (std::size_t i = start; i <= end; ++i)
            fan.push_back(static_cast<int>(i));
        pieces.push_back(std::move(fan));
        start = end;
    }
}

}  // namespace

bool PolygonDecomposition::ConvexHull(std::span<const Vector2> points, ColliderShape2D& hull) {
    std::array<Vector2, ColliderShape2D::kMaxPoints> unique{};
    int count = 0;
    for (Vector2 p : points) {
        // The buffer holds kMaxPoints distinct points; input after that is not read.
        if (count == ColliderShape2D::kMaxPoints) break;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool welded = false;
        for (int i = 0; i < count && !welded; ++i)
            welded = Welded(unique[i], p);
        if (!welded) unique[count++] = p;
    }
    if (count < 3) return false;
    // Sorted by x, then y (insertion sort: at most kMaxPoints points).
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && (unique[j].x < unique[j - 1].x ||
                                  (unique[j].x == unique[j - 1].x && unique[j].y < unique[j - 1].y));
             --j)
            std::swap(unique[j], unique[j - 1]);
    // Monotone chain; a turn that is not strictly left drops the middle point.
    std::array<Vector2, 2 * ColliderShape2D::kMaxPoints> chain{};
    int size = 0;
    // The lower side, left to right. The sort order guarantees that chain[0] is a hull corner.
    for (int i = 0; i < count; ++i) {
        while (size >= 2 && Turn(chain[size - 2], chain[size - 1], unique[i]) <= 0.0f)
            --size;
        chain[size++] = unique[i];
    }
    // The upper side, back from right to left. The bound `lower` stops this pass from popping
    // points of the finished lower side. The unit square leaves (0,0), (1,0), (1,1) after the
    // first pass, and this one adds (0,1) and then (0,0) again.
    for (int i = count - 2, lower = size + 1; i >= 0; --i) {
        while (size >= lower && Turn(chain[size - 2], chain[size - 1], unique[i]) <= 0.0f)
            --size;
        chain[size++] = unique[i];
    }
    --size;  // the first point closes the chain
    if (size < 3) return false;
    const std::span<const Vector2> ring(chain.data(), static_cast<std::size_t>(size));
    // The hull argument is written only past this test, so a failed call leaves it as it was.
    if (SignedArea(ring) < kMinArea) return false;
    hull = ColliderShape2D::Polygon(ring);
    return true;
}

PolygonDecomposition::Result PolygonDecomposition::Decompose(std::span<const Vector2> path) {
    Result result;
    if (path.empty()) return result;
    if (path.size() < 3) {
        result.error = "a polygon needs at least 3 points, got " + std::to_string(path.size());
        return result;
    }
    // Checked before any geometry, because comparisons with NaN are false and would let such
    // points pass the later tests.
    for (Vector2 p : path)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            result.error = "a point is not a finite number";
            return result;
        }
    std::vector<Vector2> points = Clean(path);
    if (points.size() >= 3 && CrossesItself(points)) {
        result.error = "the path crosses itself";
        return result;
    }
    // Cleaning may leave fewer than 3 points, for example when all are collinear; area 0 then
    // leads to the refusal below.
    const float area = points.size() >= 3 ? SignedArea(points) : 0.0f;
    if (std::fabs(area) < kMinArea) {
        result.error = "the points enclose no area";
        return result;
    }
    // The convexity test, ear clipping and merging all read a left turn as convex, so a clockwise
    // path is turned round first.
    if (area < 0.0f) std::reverse(points.begin(), points.end());

    std::vector<int> ring(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> pieces;
    if (IsConvex(points, ring)) {
        SplitConvex(points.size(), pieces);
    } else {
        if (!Triangulate(points, pieces)) {
            result.error = "the path cannot be split into convex pieces (it overlaps itself)";
            return result;
        }
        MergePieces(points, pieces);
    }
    for (const std::vector<int>& piece : pieces) {
        std::vector<Vector2> corners;
        for (int index : piece)
            corners.push_back(points[index]);
        // Slivers below the minimum area are left out without an error.
        if (SignedArea(corners) >= kMinArea) result.pieces.push_back(ColliderShape2D::Polygon(corners));
    }
    return result;
}

}  // namespace engine
