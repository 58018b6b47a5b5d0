#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace brimhold {

enum class TipType { None, NoInternet, LoadingAd, Connecting, ComingSoon };
ENGINE_ENUM(TipType, None, NoInternet, LoadingAd, Connecting, ComingSoon)

/// A status message that pops up and shrinks away by itself, on real time. In developer mode J shows one.
class Tip : public Component {
public:
    void Show(TipType tipType);
    void Show(TipType tipType, Vec3 position);
    /// Shrinks it away once `showTime` has passed.
    void Hide();

private:
    void OnUpdate() override;

    float showTime = 1.5f;
    Ref<Text> text;
    OrderedMap<TipType, std::string> TipText{{TipType::NoInternet, "No internet"},
                                             {TipType::LoadingAd, "Loading ad..."},
                                             {TipType::Connecting, "Connecting..."},
                                             {TipType::ComingSoon, "Coming Soon"}};

    ENGINE_COMPONENT(Tip, Component, (showTime, text, TipText))
};

}  // namespace brimhold
