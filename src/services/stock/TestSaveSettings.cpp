/*
 * Registers the record of starting progress with the engine; no logic lives here.
 */
#include "services/stock/TestSaveSettings.h"

namespace brimhold {

ENGINE_REGISTER(TestSaveSettings)

}  // namespace brimhold
