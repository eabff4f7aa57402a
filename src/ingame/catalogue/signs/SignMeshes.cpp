/*
 * Builds flat fan and rectangle meshes on the CPU and hands them to a ColoredMeshRenderer. Setup
 * stores the shape, settles the renderer, sets colour and sorting order and then rebuilds; SetSize
 * replaces the whole mesh from the stored centre and the new size, while a colour change leaves
 * the mesh alone. The static builders depend on each other's vertex order, so vertices and indices
 * must be changed together.
 */
#include "ingame/catalogue/signs/SignMeshes.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "ingame/core/MathMisc.h"

namespace {

// rot(angle)(0, r) about the view axis, counter-clockwise.
engine::Vector3 RotatedOnView(float angle, float r) {
    const engine::Vector3 d = MathMisc::AngleToDirection(angle + 90.0f);
    return engine::Vector3(d.x * r, d.y * r, 0.0f);
}

// Reuses the given or an existing renderer before adding one, so repeated setups keep the same
// component.
engine::ColoredMeshRenderer* RendererOf(engine::Behaviour& owner, engine::ColoredMeshRenderer* given) {
    if (given) return given;
    if (auto* found = owner.gameObject()->GetComponent<engine::ColoredMeshRenderer>()) return found;
    return owner.gameObject()->AddComponent<engine::ColoredMeshRenderer>();
}

}  // namespace

void EnemyAttackTriangleFan::Awake() {
    meshRenderer = RendererOf(*this, meshRenderer);
}

// The range is capped before it is divided, so n is at most 18. A range of 90 gives 45 / 10 = 4,
// and a range of 30 gives 1, raised to 2.
int EnemyAttackTriangleFan::NumOneSideFan(float range) {
    const float half = std::min(range, 360.0f) / 2.0f;
    return std::max(static_cast<int>(half / baseFanAngle), 2);
}

std::vector<engine::Vector3> EnemyAttackTriangleFan::BuildVertices(engine::Vector3 centre, float outer,
                                                                   float inner, int n, float angle) {
    // Two runs of n + 1 pairs, one for each side of the axis. Even indices are outer vertices and
    // odd ones inner; the pair on the axis is stored twice, once in each run.
    std::vector<engine::Vector3> vertices(static_cast<std::size_t>(4 * n + 4));
    for (int j = 0; j <= n; ++j) {
        vertices[2 * j] = centre + RotatedOnView(angle * j, outer);
        vertices[2 * j + 1] = centre + RotatedOnView(angle * j, inner);
    }
    for (int k = 0; k <= n; ++k) {
        // The second run starts at the far edge on the other side and ends on the axis: with n = 4
        // and angle = 11.25 it goes from 315 to 360 degrees.
        const float a = 360.0f - angle * n + angle * k;
        vertices[2 * n + 2 + 2 * k] = centre + RotatedOnView(a, outer);
        vertices[2 * n + 3 + 2 * k] = centre + RotatedOnView(a, inner);
    }
    return vertices;
}

// Makes two triangles for each of the 2n slices. The first run joins pair i to pair i + 1; the
// second is shifted by one pair, so no quad bridges the end of the first run and the start of the
// second.
std::vector<int> EnemyAttackTriangleFan::BuildTriangles(int n) {
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(12 * n));
    for (int i = 0; i < 2 * n; ++i) {
        const int a = 2 + 2 * i;
        if (i < n) {
            // Here a is the outer vertex of the slice's far pair. Slice 0 has a = 2 and gives 0,
            // 3, 1 and 3, 0, 2.
            triangles.insert(triangles.end(), {a - 2, a + 1, a - 1, a + 1, a - 2, a});
        } else {
            // Here a is the outer vertex of the near pair. With n = 2, slice 2 has a = 6 and gives
            // 7, 9, 6 and 9, 8, 6; the last slice reaches index 4n + 3, the final vertex.
            triangles.insert(triangles.end(), {a + 1, a + 3, a, a + 3, a + 2, a});
        }
    }
    return triangles;
}

void EnemyAttackTriangleFan::Setup(engine::Vector3 centre, float outer, float inner, float range,
                                   engine::Color color, int sortingOrder) {
    centerPosition = centre;
    maxR = outer;
    minR = inner;
    baseColor = color;
    // The slice count and angle have to be set before Rebuild, which reads both. The angle divides
    // half the capped range evenly, so the slices end exactly at its edge.
    numOneSideFan = NumOneSideFan(range);
    fanAngle = std::min(range, 360.0f) / 2.0f / static_cast<float>(numOneSideFan);
    meshRenderer = RendererOf(*this, meshRenderer);
    meshRenderer->SetColor(color);
    meshRenderer->SetSortingOrder(sortingOrder);
    Rebuild();
    isStable = true;
}

// Before Setup the slice count is 0, so a rebuild then yields four vertices and no triangles, and
// nothing is visible.
void EnemyAttackTriangleFan::SetSize(float outer, float inner) {
    maxR = outer;
    minR = inner;
    Rebuild();
}

void EnemyAttackTriangleFan::SetMeshColor(engine::Color col) {
    if (!isStable) return;
    baseColor = col;
    if (meshRenderer) meshRenderer->SetColor(col);
}

void EnemyAttackTriangleFan::Rebuild() {
    if (!meshRenderer) return;
    meshRenderer->SetMesh(BuildVertices(centerPosition, maxR, minR, numOneSideFan, fanAngle),
                          BuildTriangles(numOneSideFan));
}

void EnemyAttackTriangleRect::Awake() {
    meshRenderer = RendererOf(*this, meshRenderer);
}

// The order is lower left, upper left, lower right, upper right. Rebuild's index list relies on
// it.
std::vector<engine::Vector3> EnemyAttackTriangleRect::BuildVertices(engine::Vector3 c, float w, float h) {
    return {{c.x - w / 2, c.y - h / 2, c.z},
            {c.x - w / 2, c.y + h / 2, c.z},
            {c.x + w / 2, c.y - h / 2, c.z},
            {c.x + w / 2, c.y + h / 2, c.z}};
}

void EnemyAttackTriangleRect::Setup(engine::Vector3 centre, float w, float h, engine::Color color,
                                    int sortingOrder) {
    centerPosition = centre;
    width = w;
    height = h;
    baseColor = color;
    meshRenderer = RendererOf(*this, meshRenderer);
    meshRenderer->SetColor(color);
    meshRenderer->SetSortingOrder(sortingOrder);
    Rebuild();
}

void EnemyAttackTriangleRect::SetSize(float w, float h) {
    width = w;
    height = h;
    Rebuild();
}

void EnemyAttackTriangleRect::SetSizeAndCenter(engine::Vector3 center, float w, float h) {
    // The centre is stored first because SetSize rebuilds at once, so the move and the resize cost
    // one rebuild.
    centerPosition = center;
    SetSize(w, h);
}

// Unlike the fan, this needs no finished Setup: the colour is stored in any case and shown if a
// renderer is there.
void EnemyAttackTriangleRect::SetMeshColor(engine::Color col) {
    baseColor = col;
    if (meshRenderer) meshRenderer->SetColor(col);
}

// Both triangles share the diagonal from vertex 0, lower left, to vertex 3, upper right.
void EnemyAttackTriangleRect::Rebuild() {
    if (meshRenderer) meshRenderer->SetMesh(BuildVertices(centerPosition, width, height), {0, 3, 1, 0, 3, 2});
}
