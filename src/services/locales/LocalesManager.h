#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "services/locales/Language.h"

namespace brimhold {

/// The texts that players read: an entity's name and description, and a table of keyed texts for each language.
/// The game ships in one language and does not load the table, so `Locale` gives each key back.
class LocalesManager {
public:
    static constexpr std::string_view Path = "Language/Languages";
    static constexpr std::string_view SaveKey = "LanguageKey";

    static inline StaticEvent<> OnChangeLanguage;

    /// Empty, and logged, when the entity or its text is missing.
    static std::string LocaleNameEntity(int id);
    static std::string LocaleDescriptionEntity(int id);

    /// Loads the table and the chosen language, which is saved from then on.
    static void Initialization();
    /// The text in the current language, or the key when it has none.
    static std::string Locale(const std::string& key, const std::vector<std::string>& strings = {});
    /// The same with each "&" replaced by the next of the strings, or by nothing when they have run out.
    static std::string LocaleWithParams(const std::string& key, const std::vector<std::string>& strings);

    static Language CurrentLanguage();
    static void SetLanguage(Language language, bool callEvent);
    static void Save();
};

}  // namespace brimhold
