#pragma once

#include "core/Prelude.h"

namespace brimhold {

enum class ViewObjectType { None, Resource, Damage, Tip };
ENGINE_ENUM(ViewObjectType, None, Resource, Damage, Tip)

/// A floating view, such as a damage number or a tip, that an `OldObjectPool` can keep by its kind.
class ViewPoolObject : public Component {
public:
    ViewObjectType type = ViewObjectType::None;

    /// Called before the view is parked.
    virtual void ResetComponent() {}

    ENGINE_COMPONENT(ViewPoolObject, Component, (type))
};

}  // namespace brimhold
