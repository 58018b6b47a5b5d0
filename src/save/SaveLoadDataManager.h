#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Prelude.h"
#include "save/json/EasyDeserializer.h"
#include "save/json/EasySerializer.h"

namespace brimhold {

/// The key/value store in which every feature keeps its progress. Storing changes only memory; the save passes of
/// `ApplicationLoader` write the file. A manager with one record of its own holds a `SavedRecord` instead.
///
/// The forms with a `mainKey` address a key inside that group; an empty `mainKey` means no group.
class SaveLoadDataManager {
public:
    using KeyData = std::pair<std::string_view, std::string_view>;

    /// A text is stored as it is and anything else as JSON. A value that cannot be serialised leaves the old text.
    template <class T>
    static void Save(std::string_view mainKey, std::string_view key, const T& data) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            SaveText(mainKey, key, std::string(data));
        } else if (std::string text = EasySerializer::Serialize(data); !text.empty()) {
            SaveText(mainKey, key, std::move(text));
        }
    }
    template <class T>
    static void Save(std::string_view key, const T& data) {
        Save({}, key, data);
    }
    template <class T>
    static void Save(KeyData keyData, const T& data) {
        Save(keyData.first, keyData.second, data);
    }

    /// The stored text, or the empty text.
    static std::string Load(std::string_view mainKey, std::string_view key);
    static std::string Load(std::string_view key);

    /// A default value when nothing readable is stored; load a `std::optional` to tell.
    template <class T>
    static T Load(std::string_view mainKey, std::string_view key) {
        const std::string text = Load(mainKey, key);
        return text.empty() ? T{} : EasyDeserializer::Deserialize<T>(text);
    }
    template <class T>
    static T Load(std::string_view key) {
        return Load<T>({}, key);
    }
    template <class T>
    static T Load(KeyData keyData) {
        return Load<T>(keyData.first, keyData.second);
    }

    static bool Contains(std::string_view key);
    static void RemoveKey(std::string_view key);
    /// Empties the store. The game's back end renames its files aside, as it does damaged ones, and deletes nothing.
    static void ClearAll();
    /// Writes the file, and unless `isQuitSave` its backup too.
    static void SaveAll(bool isQuitSave);

    /// Adds `key` to the set of keys stored under "KostulSaveKeys".
    static void KostulKeySave(std::string_view key);

    /// Keeps `onComplete` for the next `OnSyncComplete`.
    static void SyncSave(std::function<void()> onComplete);
    /// From now on loading one of these keys gives the synchronised value instead of the stored one.
    static void OnSyncComplete(OrderedMap<std::string, JsonValue> saveData);

private:
    static void SaveText(std::string_view mainKey, std::string_view key, std::string text);
};

}  // namespace brimhold
