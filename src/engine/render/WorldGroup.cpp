#include "engine/render/WorldGroup.h"

namespace engine {

ENGINE_REGISTER(WorldGroup)

}  // namespace engine
