// The driving surface of a road part as a triangle mesh.
#include "stage_construction/road/RoadSurface.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::Vector3;

// Each branch gets its own strip: pairs of vertices, left then right, at even fractions of the
// centre line, with two triangles between each pair and the next. A straight needs one step, hence
// two pairs. Points are worked out along the path and then brought into the part's frame.
RoadSurface RoadSurface::Of(const RoadParts& part) {
    RoadSurface surface;
    const Engine::Transform& frame = part.GetTransform();
    const float halfWidth = part.Width() / 2.f;
    for (int branch = 0; branch < part.BranchCount(); ++branch) {
        const RoadPath path = part.Path(branch);
        int steps = 1;
        if (path.IsArc()) {
            const float radius = glm::length(path.Start() - path.CircleCenter());
            const float degrees = radius > 0.f ? glm::degrees(path.Length() / radius) : 0.f;
            // Rounding up keeps every step within the limit: a 32 degree arc gives 6.4, so 7 steps
            // of about 4.6 degrees.
            steps = std::max(1, static_cast<int>(std::ceil(degrees / MAX_STEP_DEGREES)));
        }
        // Vertices of earlier branches are already in the list, so this branch's indices count
        // from here.
        const int first = static_cast<int>(surface._vertices.size());
        for (int i = 0; i <= steps; ++i) {
            const Vector3 centre = path.PointAt(static_cast<float>(i) / static_cast<float>(steps));
            const Vector3 right = path.RotationAt(centre) * Engine::VECTOR3_RIGHT * halfWidth;
            surface._vertices.push_back(frame.InverseTransformPoint(centre - right));
            surface._vertices.push_back(frame.InverseTransformPoint(centre + right));
        }
        for (int i = 0; i < steps; ++i) {
            // Pairs take two slots: with first 0 and i 1, left is 2 and the triangles are 2, 4, 3
            // and 3, 4, 5.
            const int left = first + 2 * i;
            // Left, ahead-left, right; then right, ahead-left, ahead-right: both face up.
            surface._indices.insert(surface._indices.end(),
                                    {left, left + 2, left + 1, left + 1, left + 2, left + 3});
        }
    }
    return surface;
}

}  // namespace Assets::MainGame::InGame::Stages
