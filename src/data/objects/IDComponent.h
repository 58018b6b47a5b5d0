#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Names the entity that its object stands for.
class IDComponent : public Component {
public:
    int ID = 0;

    ENGINE_COMPONENT(IDComponent, Component, (ID))
};

/// 0 for an object that is gone or stands for no entity.
int GetID(Ref<SceneObject> object);

}  // namespace brimhold
