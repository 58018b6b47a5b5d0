#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// A map whose stored form is two parallel lists. Content may give those, `{keyData: [1, 2], valueData: [a, b]}`, or
/// write it as any other map. At run time the map is the truth.
template <class Key, class Value>
class SerializedDictionary : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    std::vector<Key> keyData;
    std::vector<Value> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// A repeated key takes its last value, and what lies beyond the shorter list is ignored.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) (*this)[keyData[i]] = valueData[i];
    }
};

using IntStringSerializableDictionary = SerializedDictionary<int, std::string>;
using IntSceneObjectSerializableDictionary = SerializedDictionary<int, Ref<SceneObject>>;

}  // namespace brimhold

template <class Key, class Value>
struct engine::Content<brimhold::SerializedDictionary<Key, Value>> : Content<OrderedMap<Key, Value>> {
    static void Read(brimhold::SerializedDictionary<Key, Value>& map, const ContentNode& node) {
        if (!node.Find("keyData")) return Content<OrderedMap<Key, Value>>::Read(map, node);
        node.AllowOnly({"keyData", "valueData"});
        const auto keys = node.Require("keyData").As<std::vector<std::optional<Key>>>();
        const auto values = node.Require("valueData").As<std::vector<Value>>();
        map.keyData.clear();
        map.valueData.clear();
        // An entry whose key is left empty is skipped.
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!keys[i]) continue;
            map.keyData.push_back(*keys[i]);
            map.valueData.push_back(values[i]);
        }
        map.OnAfterDeserialize();
    }
};
