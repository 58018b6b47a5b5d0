/*
 * Stores each object's local pose and derives the world pose from its ancestors when it is asked
 * for. A setter only marks the pose stale, together with those of everything below, and the next
 * reading computes it. `Link` moves an object between lists and keeps the rule that it stands
 * among its parent's children, or among the roots of a scene, or in neither.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Divides axis by axis and takes the fallback where the divisor is 0: (6, 5, 4) by (2, 0, 4) with
// fallback (1, 1, 1) gives (3, 1, 1).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    }
    return value;
}

}  // namespace

ENGINE_REGISTER(Transform)

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkWorldStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this solves parent * local = rotation.
    // Normalizing keeps rounding errors from building up over many calls.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3{})
        SetRotation(LookRotation(direction));
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const WorldPose& pose = World();
    // Scales, then rotates, then moves; `ToLocal` undoes these in reverse. Unrotated at x = 5 with
    // scale 2, local x = 1 becomes 7, and (7 - 5) / 2 leads back to 1.
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const WorldPose& pose = World();
    return DivideOr(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale, {});
}

Mat4 Transform::WorldMatrix() const {
    const WorldPose& pose = World();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    // The columns are the rotated local axes, so scaling them applies the scale before the
    // rotation, as `ToWorld` does.
    for (int axis = 0; axis < Vec3::length(); ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

void Transform::ComputeWorld() const {
    // Asking the parent brings its pose up to date first, and so on upwards. A current pose
    // therefore never hangs below a stale one, which is what lets `MarkWorldStale` stop early.
    world.position = parent ? parent->ToWorld(localPosition) : localPosition;
    world.rotation = parent ? parent->Rotation() * localRotation : localRotation;
    world.scale = parent ? parent->WorldScale() * localScale : localScale;
    // This counts computations, not real changes, so two versions can stand for equal poses.
    ++world.version;
    worldIsStale = false;
}

void Transform::MarkWorldStale() {
    // Everything below a stale transform is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const Ref<Transform>& child : children) child->MarkWorldStale();
}

Ref<Transform> Transform::Root() {
    return parent ? parent->Root() : this;
}

Ref<Transform> Transform::Find(std::string_view path) {
    Ref<Transform> at = this;
    // Empty parts and "." stay in place, so "View//Label" means "View/Label", and a leading slash
    // does not lead to the root.
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            // Above a root this becomes null, which ends the walk with an empty result.
            at = at->parent;
        } else if (!name.empty() && name != ".") {
            const auto isNamed = [name](const Ref<Transform>& child) { return child->object->name == name; };
            // Among children with the same name, the first in sibling order wins.
            const auto child = std::ranges::find_if(at->children, isNamed);
            at = child == at->children.end() ? nullptr : *child;
        }
        if (!at) break;
    }
    return at;
}

bool Transform::IsWithin(Ref<Transform> ancestor) const {
    return ancestor == this || (parent && parent->IsWithin(ancestor));
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent == parent || object->IsBeingDestroyed()) return;
    // An object counts as within itself, so it is refused as its own parent too. A ring of parents
    // would make every walk up to the root endless.
    if (newParent && newParent->IsWithin(this)) throw std::logic_error(object->Path() + " cannot go under itself");
    if (object->IsTemplate() || (newParent && newParent->object->IsTemplate())) {
        throw std::logic_error("A template can only be copied, not joined: " + object->Path());
    }

    // This must be a copy: the next computation overwrites the cached pose.
    const WorldPose before = World();
    // A child holds no scene of its own, so it is read from the root before the link is cut.
    // `Link` uses it only when there is no new parent.
    Link(newParent.Get(), Root()->scene);
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // World scale 6 under a parent of scale 3 gives local scale 2. Where the parent's scale is
        // 0 no value could restore it, so that axis keeps its local scale.
        SetLocalScale(parent ? DivideOr(before.scale, parent->WorldScale(), localScale) : before.scale);
    }
    OnParentChanged(keep);
    // The new ancestors may be switched on or off differently, and this object's activity depends
    // on them.
    Lifecycle::RefreshActivity(*object);
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    RemoveFirst(siblings, this);
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and the
    // highest useful index is 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, CountOf(siblings)), this);
}

std::vector<Ref<Transform>>& Transform::Siblings() const {
    // This holds for the root of a template, which stands in no list and so has no sibling order.
    if (!parent && !scene) throw std::logic_error("The object is in no scene");
    return parent ? parent->children : scene->roots;
}

void Transform::Link(Transform* newParent, Scene* newScene) {
    // This must come before the two fields change, because `Siblings` uses them to find the old
    // list. An object in no list yet skips it.
    if (parent || scene) RemoveFirst(Siblings(), this);
    parent = newParent;
    scene = newParent ? nullptr : newScene;
    if (parent || scene) Siblings().emplace_back(this);
    MarkWorldStale();
}

}  // namespace engine
