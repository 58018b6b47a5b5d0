/*
 * Registers the component, whose colour lookups are inline in the header.
 */
#include "menus/buildings/BuildingsWindowContentRarityColor.h"

namespace brimhold {

ENGINE_REGISTER(BuildingsWindowContentRarityColor)

}  // namespace brimhold
