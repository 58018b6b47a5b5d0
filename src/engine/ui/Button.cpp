/*
 * Looks up a button's picture, inactive objects included.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER(Button)

Ref<Image> Button::Face() const {
    return object->GetInChildren<Image>(Include::Inactive);
}

}  // namespace engine
