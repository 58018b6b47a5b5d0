/*
 * Builds the error for using an empty `Ref`.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the `*` that ends the pointer type's name.
    name.pop_back();
    throw std::logic_error("Used an empty reference to " + name);
}

}  // namespace engine
