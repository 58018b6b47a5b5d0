/*
 * Adds rows to the text table, with an empty text for each language.
 */
#include "services/locales/LocalesDataManager.h"

#include "core/UnixTime.h"

namespace brimhold {

ENGINE_REGISTER(LocalesDataManager)

void LocalesDataManager::AddItem() {
    // Whole seconds, so two calls within one second share a key.
    const std::string key = fmt::format("{:.0f}", std::trunc(UnixTime::TimeSeconds()));
    if (LocalesDatas.contains(key)) return;
    ForEachEnumerator<Language>([&](std::string_view, Language language) { LocalesDatas[key].Data[language] = {}; });
}

}  // namespace brimhold
