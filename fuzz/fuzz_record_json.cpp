// Record JSON, as the auto-sale mode is saved: no text makes the reader fail, and what
// the game writes reads back the same.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/AutoSale.h"
#include "core/JsonHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::JsonHelper;
    using dv::fuzz::Require;
    const auto sale = JsonHelper::FromRecordJson<dv::AutoSale>({reinterpret_cast<const char*>(data), size});
    if (!sale) return 0;
    Require(JsonHelper::FromRecordJson<dv::AutoSale>(JsonHelper::ToRecordJson(*sale)) == sale,
            "what the game writes reads back");
    return 0;
}
