#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace brimhold {

/// A picture or text that design data may recolour. It remembers its template's colour for data that gives none.
class Tintable {
public:
    Tintable() = default;
    explicit Tintable(Ref<Graphic> graphic) : graphic(graphic), templateColor(graphic->color) {}

    /// `Color::Clear` stands for none.
    void Tint(Color color) const { graphic->color = color == Color::Clear ? templateColor : color; }

private:
    Ref<Graphic> graphic;
    Color templateColor;
};

}  // namespace brimhold
