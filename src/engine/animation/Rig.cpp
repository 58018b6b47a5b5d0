/*
 * Keeps one rig for each name used in the run, and reads it from its content file when it is first
 * asked for.
 */
#include "engine/animation/Rig.h"

#include <map>

#include "engine/animation/RigReader.h"
#include "engine/base/PerRun.h"
#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

// Elements of a map stay in place when others are added, so animators and players can hold on to
// their rigs.
PerRun<std::map<std::string, Rig, std::less<>>> rigs;

}  // namespace

ParameterBits Rig::TriggerBits() const {
    ParameterBits bits = 0;
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].kind == AnimationParameter::Kind::Trigger) bits |= BitOf(i);
    return bits;
}

const Rig& Rig::Named(std::string_view name) {
    if (const auto known = rigs->find(name); known != rigs->end()) return known->second;
    // Read in full before it is stored, so a file that throws leaves no entry behind.
    Rig rig = ReadRig(ContentFiles::LoadExtended(Folder, name));
    rig.name = name;
    return rigs->emplace(name, std::move(rig)).first->second;
}

}  // namespace engine
