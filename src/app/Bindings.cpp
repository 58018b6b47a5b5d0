#include "app/Bindings.h"

namespace brimhold {

void BindLayers() {
    BindErrorReports();
    BindSaveStore();
    BindQuests();
    BindWindows();
    BindLevelFlow();
    BindMenus();
}

}  // namespace brimhold
