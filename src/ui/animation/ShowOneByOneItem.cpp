/*
 * Registers the item component and lists its two operations.
 */
#include "ui/animation/ShowOneByOneItem.h"

namespace brimhold {

ENGINE_REGISTER(ShowOneByOneItem)
ENGINE_OPERATIONS(ShowOneByOneItem, Show, Hide)

}  // namespace brimhold
