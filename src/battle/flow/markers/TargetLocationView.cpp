/*
 * Registers the view with the engine and exposes `Show` as an operation.
 */
#include "battle/flow/markers/TargetLocationView.h"

#include "engine/scene/Operation.h"

namespace brimhold {

ENGINE_REGISTER(TargetLocationView)
ENGINE_OPERATIONS(TargetLocationView, Show)

}  // namespace brimhold
