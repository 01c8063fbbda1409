// List JSON of every element type the save keeps: no text makes a reader fail, a list
// the damage check takes whole reads back whole, and what the game writes reads back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/JsonHelper.h"

namespace {

template <typename T>
void ReadAs(std::string_view text) {
    using dv::JsonHelper;
    using dv::fuzz::Require;
    const auto list = JsonHelper::FromJson<T>(text, T{});
    if (JsonHelper::IsWholeList<T>(text)) Require(list.has_value(), "a whole list reads");
    if (!list) return;
    const std::string written = JsonHelper::ToJson(*list);
    Require(JsonHelper::IsWholeList<T>(written), "what the game writes is a whole list");
    Require(JsonHelper::FromJson<T>(written, T{}) == list, "what the game writes reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<bool>(text);
    ReadAs<int>(text);
    ReadAs<double>(text);
    ReadAs<std::string>(text);
    return 0;
}
