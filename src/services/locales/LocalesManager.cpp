/*
 * Finds texts by language and key, and keeps the chosen language in the save. `Initialization`
 * loads both and has to come first; until then a key is returned as its own text. `Locale` and
 * `LocaleWithParams` call each other, one to find the text and one to fill it in. Names and
 * descriptions of entities come from the entity data instead.
 */
#include "services/locales/LocalesManager.h"

#include <unordered_map>

#include "core/ApplicationLoader.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/platform/Assets.h"
#include "save/SaveLoadDataManager.h"

namespace brimhold {
namespace {

using Texts = std::unordered_map<std::string, std::optional<std::string>>;

struct State {
    OrderedMap<Language, Texts> locales;
    Language currentLanguage = Language::En;
};
PerRun<State> state;

// The member pointers choose the two fields to try, so names and descriptions share one set of
// checks.
std::string EntityText(int id, std::string EntityData::*preferred, std::string EntityData::*fallback) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity) {
        Log::Error("EntityData null");
        return {};
    }
    const std::string& text = (entity->*preferred).empty() ? entity->*fallback : entity->*preferred;
    if (text.empty()) Log::Error("EntityData Id: {} has no locale", id);
    return text;
}

}  // namespace

std::string LocalesManager::LocaleNameEntity(int id) {
    return EntityText(id, &EntityData::LocaleName, &EntityData::ItemNameShort);
}

std::string LocalesManager::LocaleDescriptionEntity(int id) {
    return EntityText(id, &EntityData::LocaleDescription, &EntityData::ItemDescrition);
}

void LocalesManager::Initialization() {
    if (const std::optional<std::string> table = Assets::Read(fmt::format("{}.json", Path))) {
        state->locales = EasyDeserializer::Deserialize<OrderedMap<Language, Texts>>(*table);
    } else {
        Log::Error("There is no text table {}", Path);
    }
    // An unknown saved name falls back to English. No event is raised, so earlier listeners are
    // not told of the loaded language.
    SetLanguage(EnumFromName<Language>(SaveLoadDataManager::Load(SaveKey)).value_or(Language::En), false);
    ApplicationLoader::SaveEvent.AddUnique(&Save);
}

std::string LocalesManager::Locale(const std::string& key, const std::vector<std::string>& strings) {
    const Texts* texts = state->locales.Find(CurrentLanguage());
    // A missing key shows up as itself, while a key whose text is null gives an error and an empty
    // text.
    if (!texts || !texts->contains(key)) return key;
    // The other method calls back without strings, so the recursion ends after one round.
    if (!strings.empty()) return LocaleWithParams(key, strings);

    const std::optional<std::string>& text = texts->at(key);
    if (!text) Log::Error("Locale with key: {} has no locale", key);
    return text.value_or("");
}

std::string LocalesManager::LocaleWithParams(const std::string& key, const std::vector<std::string>& strings) {
    std::string text;
    auto next = strings.begin();
    for (const char character : Locale(key)) {
        if (character != '&') {
            text += character;
        } else if (next != strings.end()) {
            // Values fill the marks in order: "& of &" with 3 and 5 gives "3 of 5", and with 3
            // alone "3 of ". A `&` inside a value is kept, since values are not scanned.
            text += *next++;
        }
    }
    return text;
}

Language LocalesManager::CurrentLanguage() {
    return state->currentLanguage;
}

void LocalesManager::SetLanguage(Language language, bool callEvent) {
    // Set before the event, so listeners already read the new language.
    state->currentLanguage = language;
    if (callEvent) OnChangeLanguage.Raise();
}

void LocalesManager::Save() {
    // Saved by name, so enumerators can be reordered, but renaming one loses the player's choice.
    SaveLoadDataManager::Save(SaveKey, EnumName(CurrentLanguage()));
}

}  // namespace brimhold
