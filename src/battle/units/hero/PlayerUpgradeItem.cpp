/*
 * Registers the component, which is plain data read through the getters in its header.
 */
#include "battle/units/hero/PlayerUpgradeItem.h"

namespace brimhold {

ENGINE_REGISTER(PlayerUpgradeItem)

}  // namespace brimhold
