#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// Counts a number up in the text beside it, on game time. A count gives way to the next one, and to whoever writes
/// something else into the text.
class CountIncreaseTextAnim : public Component {
public:
    void PlayAnim(int fromValue, int toValue, float duration);
    /// Stops the count and shows `value`, even if that is what the count had just reached.
    void SetText(std::string value);

private:
    void ShowStep(int value);
    std::string& Shown() const;

    std::string lastWritten;

    ENGINE_COMPONENT(CountIncreaseTextAnim, Component, ())
};

}  // namespace brimhold
