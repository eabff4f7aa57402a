#pragma once
// A mesh of coloured triangles in the object's local space (x, y; z is the object's), drawn among
// the world sprites by its sorting layer and order. One colour tints the whole mesh. Set the
// vertices and triangles (three indices each) in code or on the template.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class ColoredMeshRenderer : public Behaviour, private WorldSubmitter {
  public:
    ~ColoredMeshRenderer() override;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
    // In place, keeping the triangles (the count must stay).
    std::vector<Vector3>& MutableVertices() { return vertices_; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SubmitWorldSprites(SpriteDrawList& list) override;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Color color_ = Color::white;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    WorldGeometry world_;
    CallbackId submitter_ = 0;
};

}  // namespace engine
