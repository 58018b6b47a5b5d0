/*
 * Registers the component and offers Play as an operation.
 */
#include "devtools/gallery/CountShowcase.h"

namespace brimhold {

ENGINE_REGISTER(CountShowcase)
ENGINE_OPERATIONS(CountShowcase, Play)

}  // namespace brimhold
