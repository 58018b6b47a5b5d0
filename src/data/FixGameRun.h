#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Lets a developer start a level scene on its own: with no application object about, it makes one from `managers`.
/// In a normal run it removes its own object.
class FixGameRun : public Component {
public:
    /// The template of everything that the first scene holds. A name and not a reference, so that a normal run never
    /// builds it.
    std::string managers;

    /// Whether this run began in a level scene.
    static bool IsFIxGameRun();

private:
    void OnCreate() override;

    ENGINE_COMPONENT(FixGameRun, Component, (managers))
};

}  // namespace brimhold
