// UTF-8 text from the repository as the shipped files hold it: Shift-JIS (code page 932), CR LF.
#include "shift_jis_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace datagen {
namespace {

// The whole of `in` through iconv; false at the first byte it cannot convert, whose offset is kept.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out, size_t& badAt) {
    // iconv_open reports failure as (iconv_t)-1; badAt 0 then makes the caller name the first
    // line.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        badAt = 0;
        return false;
    }
    out.clear();
    // iconv's POSIX signature takes char** for the input; it only advances src and counts left
    // down.
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    bool ok = true;
    while (left > 0) {
        char buffer[4096];
        char* dst = buffer;
        size_t room = sizeof buffer;
        // E2BIG only means the 4096-byte buffer is full: what was produced is appended and the
        // loop goes on with a fresh buffer. Any other error leaves src on the first byte that
        // could not be converted.
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, size_t(dst - buffer));
        if (r == size_t(-1) && errno != E2BIG) {
            ok = false;
            badAt = size_t(src - in.data());
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

std::string LineAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    // Counts the LFs before the offset: an offset in the third line passes two LFs and gives "3".
    // The clamp keeps the iterator inside the text.
    return std::to_string(1 + std::count(text.begin(), text.begin() + long(offset), '\n'));
}

} // namespace

bool ToShiftJis(std::string_view utf8, std::string& out, std::string& error) {
    size_t badAt = 0;
    if (!Convert("CP932", "UTF-8", utf8, out, badAt)) {
        error = "line " + LineAt(utf8, badAt) + ": no Shift-JIS code for this text";
        return false;
    }
    std::string back;
    // Converting back catches codes that decode to a different character; the loop below finds the
    // first byte where the two differ and names its line.
    if (!Convert("UTF-8", "CP932", out, back, badAt) || back != utf8) {
        size_t i = 0;
        while (i < back.size() && i < utf8.size() && back[i] == utf8[i]) ++i;
        error = "line " + LineAt(utf8, i) + ": a character reads back as another one in Shift-JIS";
        return false;
    }
    return true;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of an existing CR LF is dropped here and put back before its LF, so "a\r\nb"
        // becomes "a\r\nb\r\n" with no doubled CR.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') out += '\r';
        out += text[i];
    }
    // Empty text stays empty.
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    return out;
}

} // namespace datagen
