// Form variables and JSON as they come from a peer: any bytes decode to something, and what was decoded comes back
// whole from its own encoding.

#include "Expect.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    using fuzz::expect;

    const core::Value form = core::decodeForm(text);
    expect(core::decodeForm(core::encodeForm(form)) == form, "decoding a form's encoding gives the form");
    expect(core::percentDecode(core::percentEncode(text)) == text, "percent decoding undoes percent encoding");

    if (const auto json = core::tryParseJson(text)) {
        const std::string once = core::toJson(*json);
        const auto again = core::tryParseJson(once);
        expect(again.has_value(), "written JSON parses");
        expect(core::toJson(*again) == once, "written JSON is written again as it was");
    }
    return 0;
}
