// Fuzz target: the Shift-JIS conversion both ways. Decoding gives valid UTF-8, and text that went
// through CP932 once comes back the same from a second round.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cp932.h"

namespace {

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = platform::Cp932ToUtf8(bytes);
    if (!ValidUtf8(utf8)) std::abort();
    // Each bad byte came out as U+FFFD, which CP932 lacks: it goes back as '?'.
    std::string expected = utf8;
    for (size_t at; (at = expected.find("\xEF\xBF\xBD")) != std::string::npos;) expected.replace(at, 3, "?");
    if (platform::Cp932ToUtf8(platform::Utf8ToCp932(utf8)) != expected) std::abort();

    // The same bytes taken as UTF-8 text on its way into a file.
    const std::string cp932 = platform::Utf8ToCp932(bytes);
    const std::string back = platform::Cp932ToUtf8(cp932);
    if (!ValidUtf8(back)) std::abort();
    if (platform::Utf8ToCp932(back) != cp932) std::abort();
    return 0;
}
