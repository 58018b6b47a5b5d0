#include "engine/render/Outline.h"

namespace engine {

ENGINE_REGISTER(Outline)

}  // namespace engine
