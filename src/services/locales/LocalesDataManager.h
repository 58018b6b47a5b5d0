#pragma once

#include <string>

#include "core/Prelude.h"
#include "services/locales/Language.h"

namespace brimhold {

/// One text in every language.
struct LocalesData {
    /// A note for translators.
    std::string Description;
    OrderedMap<Language, std::string> Data;

    ENGINE_RECORD(LocalesData, (Description, Data))
};

/// The text table as translators work on it, by key.
struct LocalesDataManager {
    OrderedMap<std::string, LocalesData> LocalesDatas;

    /// Adds blank texts under a key made of the present second, unless that key exists.
    void AddItem();

    ENGINE_RECORD(LocalesDataManager, (LocalesDatas))
};

}  // namespace brimhold
