#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Shows off a figure in the gallery: sets each of its animator's parameters in turn, round and round.
class ClipParade : public Component {
public:
    std::vector<std::string> parameters;
    float secondsEach = 3;

private:
    void OnStart() override;
    Routine Parade();

    ENGINE_COMPONENT(ClipParade, Component, (parameters, secondsEach))
};

}  // namespace brimhold
