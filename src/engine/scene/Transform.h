#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Scene;

/// Which of its two poses an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. Every object has exactly one. Scales multiply axis by axis, so
/// nothing is ever sheared.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Points +z at a world position; keeps its rotation when it stands on that very point.
    void LookAt(Vec3 point);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis whose scale is 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;
    /// Differs from an earlier reading whenever the world pose may have changed in between.
    std::uint32_t PoseVersion() const { return World().version; }

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root();
    /// Walk a copy when the loop can re-parent or make objects.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    /// Follows a path of names such as "View/Label" or "../Shadow"; empty when it leads nowhere.
    Ref<Transform> Find(std::string_view path);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(Ref<Transform> ancestor) const;

    /// Makes it the last child of `newParent`, or with none a root of the scene it is in.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class SceneGraph;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    /// Called when a change of parent is complete.
    virtual void OnParentChanged(Keep) {}

    const WorldPose& World() const {
        if (worldIsStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void MarkWorldStale();

    std::vector<Ref<Transform>>& Siblings() const;
    /// Joins the children of `newParent`, or without one the roots of `newScene`, or without both nothing.
    void Link(Transform* newParent, Scene* newScene);

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool worldIsStale = true;

    Transform* parent = nullptr;
    Scene* scene = nullptr;  ///< Set on roots only.
    std::vector<Ref<Transform>> children;

    ENGINE_COMPONENT(Transform, Component, (localPosition, localRotation, localScale))
};

}  // namespace engine
