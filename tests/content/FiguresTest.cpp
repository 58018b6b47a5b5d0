/*
 * Checks the model and rig of each unit template. ForEachFigure loads every template directly
 * under the units folder and hands its name, model and rig to the test's callback, so a new unit
 * is covered as soon as its file exists.
 */
#include <filesystem>

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Assets.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

constexpr int MostUnitTriangles = 340;
constexpr int MostEliteTriangles = 600;

class FiguresTest : public EngineTest {
protected:
    static void ForEachFigure(const std::function<void(const std::string&, const Model&, const Rig&)>& check) {
        for (const std::filesystem::path path : Assets::List("Templates/Units", ".yaml")) {
            // The listing can reach into subfolders, and a template from one of those is not a
            // unit of its own, so it is passed over.
            if (path.parent_path() != "Templates/Units") continue;
            const std::string name = path.stem();
            SCOPED_TRACE(name);
            // The Animator may sit on an inactive child. The ModelRenderer must be on the same
            // object as the Animator, because both are used without a check.
            const auto animator = Templates::Named("Units/" + name)->GetInChildren<Animator>(Include::Inactive);
            check(name, animator->object->Get<ModelRenderer>()->model.Get(), *animator->CurrentRig());
        }
    }
};

// A limb whose bone is missing is not an error to the renderer: it just stays behind in the air.
TEST_F(FiguresTest, EveryLimbHasItsBoneInTheUnitsRig) {
    ForEachFigure([](const std::string&, const Model& model, const Rig& rig) {
        for (const Model::Limb& limb : model.limbs) EXPECT_TRUE(rig.skeleton.Find(limb.bone)) << limb.bone;
    });
}

TEST_F(FiguresTest, OnlyElitesAreCostlyToDraw) {
    ForEachFigure([](const std::string& name, const Model& model, const Rig&) {
        // Names are compared with the template's file name. An elite that is not listed here is
        // held to the 340 triangles of a common unit.
        const bool isElite = name == "Ogre" || name == "MummyLord" || name == "YetiKing";
        EXPECT_LE(model.triangleCount, isElite ? MostEliteTriangles : MostUnitTriangles);
    });
}

}  // namespace
}  // namespace brimhold
