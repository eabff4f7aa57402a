/*
 * Finds touching pairs of colliders in which at least one is a trigger and reports them to the
 * contact tracker. Build collects the trigger pieces with their boxes and sorts them into a
 * uniform grid; FindOverlaps then tests pieces that share a cell and, through TestSolids, runs the
 * solid fixtures against the same grid. Build has to come first, with no body moved and no shape
 * rebuilt in between, because the pieces hold boxes and pointers taken at that moment. The grid
 * lies in flat arrays: cellStart_ bounds each cell's slice of refs_, whose entries index pieces_.
 */
#include "engine/physics2d/TriggerGrid2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/PhysicsSettings2D.h"
#include "engine/physics2d/TriggerPiece2D.h"

namespace engine {
namespace {

// Boxes grow by this much (world units) so that shapes Box2D counts as touching (closer than its
// tolerance) are never lost between boxes that only just miss.
constexpr float kBoxMargin = 1e-3f;
// Cells are this many times a piece's mean size (measured best on the battle arena)...
constexpr float kCellPerPieceSize = 4.0f;
// ...with at most this many cells per piece; a sparse world gets larger cells.
constexpr int kCellsPerPiece = 4;

// Sizes a buffer, growing its capacity by at least half, so that a count that creeps up step by
// step does not allocate at every step.
void Fit(std::vector<int>& buffer, std::size_t size) {
    // With a capacity of 100, a request for 101 reserves 150. Old values stay in the buffer, so
    // callers must overwrite or clear what they read.
    if (size > buffer.capacity()) buffer.reserve(std::max(size, buffer.capacity() + buffer.capacity() / 2));
    buffer.resize(size);
}

void Grow(b2AABB& box) {
    box.lowerBound -= b2Vec2(kBoxMargin, kBoxMargin);
    box.upperBound += b2Vec2(kBoxMargin, kBoxMargin);
}

// Box2D's test of a sensor contact, with the shapes in the order its contact would hold them
// (a polygon before a circle).
bool Touching(const b2Shape& a, int childA, const b2Transform& poseA, const b2Shape& b, int childB,
              const b2Transform& poseB) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() != b2Shape::e_circle)
        return b2TestOverlap(&b, childB, &a, childA, poseB, poseA);
    return b2TestOverlap(&a, childA, &b, childB, poseA, poseB);
}

}  // namespace

namespace {

// The cell of a coordinate along one axis, clamped to the grid (clamped as a float first, so
// that far query boxes convert safely).
int CellOf(float coordinate, float origin, float inverseCell, int cells) {
    const float cell = (coordinate - origin) * inverseCell;
    // Negated so that NaN also lands in cell 0. With origin 0, inverse cell 0.5 and 5 cells, 3
    // gives 1.5 and so cell 1, while 100 is clamped to cell 4.
    if (!(cell > 0.0f)) return 0;
    if (cell >= static_cast<float>(cells - 1)) return cells - 1;
    return static_cast<int>(cell);
}

}  // namespace

int TriggerGrid2D::CellX(float x) const {
    return CellOf(x, origin_.x, inverseCell_, width_);
}

int TriggerGrid2D::CellY(float y) const {
    return CellOf(y, origin_.y, inverseCell_, height_);
}

TriggerGrid2D::Range TriggerGrid2D::RangeOf(const b2AABB& box) const {
    const float right = origin_.x + static_cast<float>(width_) * cellSize_;
    const float top = origin_.y + static_cast<float>(height_) * cellSize_;
    // Clamping alone would put a box beyond the grid into the border cells. Such a box, or one
    // with NaN bounds, gets a range whose ends run backwards, so loops over it do nothing.
    if (!(box.upperBound.x >= origin_.x && box.lowerBound.x <= right && box.upperBound.y >= origin_.y &&
          box.lowerBound.y <= top))
        return Range{0, -1, 0, -1, true};
    return Range{CellX(box.lowerBound.x), CellX(box.upperBound.x), CellY(box.lowerBound.y),
                 CellY(box.upperBound.y), false};
}

// Collects the pieces, picks the cell size from them, then runs two counting sorts: pieces by
// layer, and piece references by cell in that layer order.
void TriggerGrid2D::Build(const std::vector<Collider2D*>& colliders) {
    pieces_.clear();
    b2Vec2 low(b2_maxFloat, b2_maxFloat);
    b2Vec2 high(-b2_maxFloat, -b2_maxFloat);
    float extents = 0.0f;
    for (Collider2D* collider : colliders) {
        if (!collider->isTrigger_ || collider->triggerPieces_.empty() || !collider->isSimulated()) continue;
        const b2Body* body = collider->body_;
        const b2Transform& pose = body->GetTransform();
        const int layer = collider->gameObject()->layer();
        const bool dynamic = body->GetType() == b2_dynamicBody;
        for (const TriggerPiece2D& trigger : collider->triggerPieces_) {
            Piece piece{{},    &trigger.shape(),         collider, body, pose,
                        layer, collider->includeLayers_, dynamic,  0};
            trigger.shape().ComputeAABB(&piece.box, pose, 0);
            Grow(piece.box);
            // The bounds join boxes that are already grown, so the pieces lie inside the grid,
            // margin included.
            low = b2Min(low, piece.box.lowerBound);
            high = b2Max(high, piece.box.upperBound);
            extents += std::max(piece.box.upperBound.x - piece.box.lowerBound.x,
                                piece.box.upperBound.y - piece.box.lowerBound.y);
            pieces_.push_back(piece);
        }
    }
    visit_ = 0;
    // Returning here avoids dividing by a count of zero below. The cell arrays keep their old
    // contents, which is why FindOverlaps checks pieces_ before reading them.
    if (pieces_.empty()) {
        width_ = height_ = 0;
        return;
    }

    const int count = static_cast<int>(pieces_.size());
    const float spanX = high.x - low.x;
    const float spanY = high.y - low.y;
    // Size means the longer side of a box: a mean of 0.5 gives cells of 2. The lower limit keeps
    // the inverse finite.
    cellSize_ = std::max(kCellPerPieceSize * extents / static_cast<float>(count), 1e-3f);
    const float maxCells = static_cast<float>(kCellsPerPiece * count + 64);
    const float cells = (spanX / cellSize_ + 1.0f) * (spanY / cellSize_ + 1.0f);
    // The cell count falls roughly with the square of the cell size, hence the root. 100 pieces
    // allow 464 cells; an estimate of 1856 is four times that, so the cell size doubles.
    if (cells > maxCells) cellSize_ *= std::sqrt(cells / maxCells);
    inverseCell_ = 1.0f / cellSize_;
    origin_ = low;
    width_ = std::max(1, static_cast<int>(spanX * inverseCell_) + 1);
    height_ = std::max(1, static_cast<int>(spanY * inverseCell_) + 1);

    // By layer first, so that each cell lists its pieces in runs of one layer.
    std::array<int, GameObject::kLayerCount + 1> layerStart{};
    for (const Piece& piece : pieces_)
        ++layerStart[piece.layer + 1];
    // Turns counts into first slots. For pieces in layers 2, 0, 2, layer 0 starts at 0 and layer 2
    // at 1, so byLayer_ becomes 1, 0, 2. The placing loop advances these slots, so they are no
    // longer starts afterwards.
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
        layerStart[layer + 1] += layerStart[layer];
    Fit(byLayer_, pieces_.size());
    for (int i = 0; i < count; ++i)
        byLayer_[layerStart[pieces_[i].layer]++] = i;

    const int cellCount = width_ * height_;
    // The extra entry lets the last cell find its end in the same way as the others, at
    // cellStart_[cell + 1].
    Fit(cellStart_, cellCount + 1);
    std::fill(cellStart_.begin(), cellStart_.end(), 0);
    // A piece counts once in each cell its box reaches, so refs_ can be longer than pieces_.
    for (const Piece& piece : pieces_) {
        const Range r = RangeOf(piece.box);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                ++cellStart_[y * width_ + x + 1];
    }
    for (int cell = 0; cell < cellCount; ++cell)
        cellStart_[cell + 1] += cellStart_[cell];
    // Filling moves a separate cursor per cell, because cellStart_ must keep the slice bounds for
    // FindOverlaps.
    Fit(cursor_, cellCount);
    std::copy(cellStart_.begin(), cellStart_.end() - 1, cursor_.begin());
    Fit(refs_, cellStart_[cellCount]);
    // Going in byLayer_ order is what makes the references of a cell lie in runs of one layer; in
    // plain piece order a layer could be split over several runs.
    for (int index : byLayer_) {
        const Range r = RangeOf(pieces_[index].box);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                refs_[cursor_[y * width_ + x]++] = index;
    }
}

void TriggerGrid2D::TestPair(const Piece& a, const Piece& b, int x, int y, ContactTracker2D& contacts) const {
    // As in Box2D's own contacts, shapes of one body do not meet and at least one of the two
    // bodies must be dynamic.
    if (a.body == b.body || (!a.dynamic && !b.dynamic)) return;
    // Two pieces can share several cells, so only the cell with the lower left corner of their
    // boxes' overlap tests them. With cells of 2 from origin 0, boxes spanning 0 to 5 and 3 to 9
    // in x share columns 1 and 2; the larger lower bound, 3, picks column 1.
    if (CellX(std::max(a.box.lowerBound.x, b.box.lowerBound.x)) != x ||
        CellY(std::max(a.box.lowerBound.y, b.box.lowerBound.y)) != y)
        return;
    // Sharing a cell does not mean the boxes overlap, so the cheap box test comes before the exact
    // one.
    if (!b2TestOverlap(a.box, b.box) || !Touching(*a.shape, 0, a.pose, *b.shape, 0, b.pose)) return;
    contacts.TriggersTouch(*a.collider, *b.collider);
}

void TriggerGrid2D::FindOverlaps(const std::vector<Collider2D*>& colliders, ContactTracker2D& contacts) {
    if (pieces_.empty()) return;
    const PhysicsSettings2D& settings = PhysicsSettings2D::Get();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int cell = y * width_ + x;
            const int end = cellStart_[cell + 1];
            // Runs of one layer: a pair of runs whose layers do not meet (by the matrix or by an
            // include mask of their pieces) is skipped whole.
            for (int first = cellStart_[cell]; first < end;) {
                const int firstLayer = pieces_[refs_[first]].layer;
                int firstEnd = first;
                // The union of the run's masks can let through runs in which only some pieces
                // meet, so without a matrix match each pair is checked again by its own masks.
                std::uint32_t firstInclude = 0;
                while (firstEnd < end && pieces_[refs_[firstEnd]].layer == firstLayer)
                    firstInclude |= pieces_[refs_[firstEnd++]].include;
                // Starts at the first run itself, since pieces of one layer can meet each other;
                // earlier runs have already been paired with this one. Within a single run j
                // starts after i, so three references give the pairs 0-1, 0-2 and 1-2.
                for (int second = first; second < end;) {
                    const int secondLayer = pieces_[refs_[second]].layer;
                    int secondEnd = second;
                    std::uint32_t secondInclude = 0;
                    while (secondEnd < end && pieces_[refs_[secondEnd]].layer == secondLayer)
                        secondInclude |= pieces_[refs_[secondEnd++]].include;
                    const bool matrix = settings.LayersCollide(firstLayer, secondLayer);
                    if (matrix || settings.Meet(firstLayer, firstInclude, secondLayer, secondInclude))
                        for (int i = first; i < firstEnd; ++i)
                            for (int j = std::max(second, i + 1); j < secondEnd; ++j) {
                                const Piece& a = pieces_[refs_[i]];
                                const Piece& b = pieces_[refs_[j]];
                                if (matrix || settings.Meet(a.layer, a.include, b.layer, b.include))
                                    TestPair(a, b, x, y, contacts);
                            }
                    second = secondEnd;
                }
                first = firstEnd;
            }
        }
    TestSolids(colliders, contacts);
}

// Solids are not in the grid, so each child shape of a solid's fixtures queries it with its own
// box. Pairs of two solids are not looked for here. A pair of colliders may be reported more than
// once, through different pieces or children.
void TriggerGrid2D::TestSolids(const std::vector<Collider2D*>& colliders, ContactTracker2D& contacts) {
    const PhysicsSettings2D& settings = PhysicsSettings2D::Get();
    for (Collider2D* solid : colliders) {
        if (solid->isTrigger_ || solid->fixtures_.empty() || !solid->isSimulated()) continue;
        const b2Body* body = solid->body_;
        const b2Transform& pose = body->GetTransform();
        const bool dynamic = body->GetType() == b2_dynamicBody;
        const int layer = solid->gameObject()->layer();
        const std::uint32_t include = solid->includeLayers_;
        for (const b2Fixture* fixture : solid->fixtures_) {
            const b2Shape& shape = *fixture->GetShape();
            // A chain shape has one child per edge, and both its box and its overlap test work on
            // a single child.
            for (int child = 0; child < shape.GetChildCount(); ++child) {
                b2AABB box;
                shape.ComputeAABB(&box, pose, child);
                Grow(box);
                Query(box, [&](const Piece& piece) {
                    // The same body rules as in TestPair, with the layers checked per piece
                    // because a query does not go by runs.
                    if (!settings.Meet(layer, include, piece.layer, piece.include) || piece.body == body ||
                        (!piece.dynamic && !dynamic))
                        return true;
                    if (Touching(*piece.shape, 0, piece.pose, shape, child, pose))
                        contacts.TriggersTouch(*piece.collider, *solid);
                    return true;
                });
            }
        }
    }
}

}  // namespace engine
