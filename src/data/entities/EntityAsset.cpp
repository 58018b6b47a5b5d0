/*
 * Copies one entity's fields onto another one by one, so a new field of `EntityData` is carried
 * over only once it is listed here.
 */
#include "data/entities/EntityAsset.h"

namespace brimhold {

EntityAsset& EntityAsset::Clone(const EntityAsset& from, EntityAsset& to) {
    to.Entity.Enabled = from.Entity.Enabled;
    to.Entity.Components = from.Entity.Components;
    to.Entity.ItemNameShort = from.Entity.ItemNameShort;
    to.Entity.ItemDescrition = from.Entity.ItemDescrition;
    to.Entity.Sprite = from.Entity.Sprite;
    return to;
}

}  // namespace brimhold
