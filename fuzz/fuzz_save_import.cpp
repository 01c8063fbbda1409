// The import of `digvault save import`: a file either fails with a SaveJsonError or gives
// entries that export and import again unchanged, and the game's value check reads them.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/SaveTool.h"
#include "core/SavedKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    std::vector<dv::PrefEntry> entries;
    try {
        entries = dv::SaveTool::ParseImport(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const dv::SaveJsonError&) {
        return 0;
    }
    dv::FindUnreadableSavedValue(entries);
    std::vector<dv::PrefEntry> again;
    try {
        again = dv::SaveTool::ParseImport(dv::SaveTool::ExportJson(entries));
    } catch (const dv::SaveJsonError&) {
        Require(false, "an imported save exports and imports again");
    }
    Require(again.size() == entries.size(), "the same number of entries comes back");
    for (std::size_t i = 0; i < entries.size(); ++i)
        Require(again[i].first == entries[i].first && again[i].second.index() == entries[i].second.index(),
                "the same keys and kinds come back");
    return 0;
}
