/*
 * Passes two kinds of failure on to analytics as custom events: exceptions from
 * `DelegateExtensions::OnError`, with their message, and the codes of failed saves from the backup
 * file store.
 */
#include "app/Bindings.h"
#include "core/DelegateExtensions.h"
#include "save/backends/FileSaveLoadDataManagerOneDataWithBackup.h"
#include "services/analytics/Analytics.h"

namespace brimhold {

void BindErrorReports() {
    DelegateExtensions::OnError.Add([](const std::exception& exception) {
        Analytics::CustomEvent("SafeInvokeError", {{"Exception", exception.what()}});
    });
    FileSaveLoadDataManagerOneDataWithBackup::OnSaveError.Add([](std::string_view code) {
        Analytics::CustomEvent("SaveError", {{"event", code}});
    });
}

}  // namespace brimhold
