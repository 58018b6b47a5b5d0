/*
 * Reads margins from content, using a pair's first number for left and right, its second for top
 * and bottom.
 */
#include "engine/ui/Margins.h"

#include "engine/content/Content.h"

namespace engine {

void Margins::ReadContent(const ContentNode& node) {
    const bool isPair = node.IsList() && node.Items().size() == 2;
    const Vec4 edges = isPair ? Vec4(node.As<Vec2>(), node.As<Vec2>()) : node.As<Vec4>();
    *this = {edges.x, edges.y, edges.z, edges.w};
}

}  // namespace engine
