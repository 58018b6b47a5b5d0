/*
 * Builds the choices for a sound field by putting an empty name before the clips' names.
 */
#include "battle/spells/records/SpellSoundData.h"

#include "engine/audio/AudioClip.h"

namespace brimhold {

std::vector<std::string> SpellSoundData::GetFilteredTypeList() {
    std::vector<std::string> names = AudioClip::AllNames();
    names.emplace(names.begin());
    return names;
}

}  // namespace brimhold
