/*
 * Registers the canvas markers, which carry no behaviour of their own.
 */
#include "ui/canvas/CanvasMarkers.h"

namespace brimhold {

ENGINE_REGISTER(MainCanvas)
ENGINE_REGISTER(GameCanvas)
ENGINE_REGISTER(CanvasOverlay)
ENGINE_REGISTER(CanvasCamera)

}  // namespace brimhold
