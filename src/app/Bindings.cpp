#include "app/Bindings.h"

namespace brimhold {

void BindLayers() {
    BindErrorReports();
    BindSaveStore();
    BindWindows();
}

}  // namespace brimhold
