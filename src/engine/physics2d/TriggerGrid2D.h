#pragma once
// The overlaps of trigger colliders (internal): a uniform grid over the pieces of the simulated
// triggers, built from their bodies' poses when it is built. A step builds it before the bodies
// move (where Box2D would have updated its contacts) and reports to the contact tracker every
// pair Box2D would have found touching: a trigger with a trigger or with a solid collider's
// fixture, on two bodies of which one is dynamic, on layers the collision matrix lets meet, with
// the same exact overlap test. Pairs the matrix ignores are tested only where a piece's include
// mask names the other's layer. Queries build it anew
// when the world changed since. Nothing is allocated once its buffers have grown.
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Body;
class b2Shape;

namespace engine {

class Collider2D;
class ContactTracker2D;

class TriggerGrid2D {
  public:
    struct Piece {
        b2AABB box;
        const b2Shape* shape;
        Collider2D* collider;
        const b2Body* body;
        b2Transform pose;
        int layer;
        // The collider's include mask (layers met beyond the matrix).
        std::uint32_t include;
        bool dynamic;
        std::uint32_t visit;
    };

    // Bins the pieces of the simulated triggers among `colliders` at their bodies' poses.
    void Build(const std::vector<Collider2D*>& colliders);
    // Reports the touching pairs of triggers among themselves and with the solid colliders among
    // `colliders` (TriggersTouch, once per touching pair of pieces).
    void FindOverlaps(const std::vector<Collider2D*>& colliders, ContactTracker2D& contacts);

    // Calls visit(piece) for each piece whose box overlaps `box`, each once, until it returns
    // false.
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit) {
        if (pieces_.empty()) return;
        const Range range = RangeOf(box);
        if (range.empty) return;
        ++visit_;
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x) {
                const int cell = y * width_ + x;
                for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                    Piece& piece = pieces_[refs_[i]];
                    if (piece.visit == visit_) continue;
                    piece.visit = visit_;
                    if (!b2TestOverlap(piece.box, box)) continue;
                    if (!visit(piece)) return;
                }
            }
    }

  private:
    struct Range {
        int x0, x1, y0, y1;
        bool empty;
    };
    Range RangeOf(const b2AABB& box) const;
    int CellX(float x) const;
    int CellY(float y) const;
    // Pieces a and b of the cell (x, y): tested there when it holds the corner of their boxes'
    // overlap, so a pair sharing several cells is tested once.
    void TestPair(const Piece& a, const Piece& b, int x, int y, ContactTracker2D& contacts) const;
    void TestSolids(const std::vector<Collider2D*>& colliders, ContactTracker2D& contacts);

    std::vector<Piece> pieces_;
    // Piece indices by layer, then by cell (each piece in every cell its box covers).
    std::vector<int> byLayer_;
    std::vector<int> cellStart_;
    std::vector<int> cursor_;
    std::vector<int> refs_;
    b2Vec2 origin_{0.0f, 0.0f};
    float cellSize_ = 1.0f;
    float inverseCell_ = 1.0f;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t visit_ = 0;
};

}  // namespace engine
