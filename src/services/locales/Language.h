#pragma once

#include "engine/base/Reflection.h"

namespace brimhold {

/// The enumerators' names are the language keys of the text table.
enum class Language { En, Ua };
ENGINE_ENUM(Language, En, Ua)

}  // namespace brimhold
