/*
 * Empties the lists, lets each shown visual fill them, and puts the flats in painting order.
 */
#include "engine/render/frame/DrawList.h"

#include "engine/base/Faults.h"
#include "engine/render/FlatVisual.h"

namespace engine {

void DrawList::Gather(const View& newView) {
    view = newView;
    limbs.clear();
    scenery.clear();
    ribbons.Clear();
    flats.clear();
    for (Visual* visual : Visual::AllShown()) Guarded([&] { visual->Submit(*this); }, typeid(*visual));

    // Within one order the farthest comes first, so nearer flats cover it; equals keep the order
    // of submission.
    std::ranges::stable_sort(flats, {}, [](const FlatDraw& flat) {
        return std::tuple(flat.visual->onTop, flat.visual->order, -flat.depth);
    });
}

}  // namespace engine
