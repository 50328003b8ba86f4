// Fuzz target: the settings-file reader over any file bytes, any section and key, any capacity.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "fuzz/fuzz_files.h"
#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(40);
    const std::string key = in.ConsumeRandomLengthString(40);
    const int capacity = in.ConsumeIntegralInRange<int>(-1, 300);
    const std::string path = fuzz::ScratchFile("dravonel.ini", in.ConsumeRemainingBytesAsString());

    const std::string value = platform::ProfileReadString(path, section, key, "default", capacity);
    // The value and its terminator fit the caller's buffer.
    if (capacity <= 0 ? !value.empty() : value.size() >= size_t(capacity)) std::abort();
    (void)platform::ProfileReadInt(path, section, key, -7);
    return 0;
}
