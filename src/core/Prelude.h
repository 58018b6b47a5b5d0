#pragma once

// The engine vocabulary that nearly all game code speaks.

#include "engine/base/Event.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace brimhold {

using namespace engine;

}  // namespace brimhold
