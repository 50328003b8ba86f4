// Fuzz target: the lab's document reader, JSON text in, a checked document or one error line out.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "lab/shot_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    lab::ShotDocument doc;
    std::string error;
    const bool read = lab::ReadShotDocument(json, doc, error);
    if (!read && (error.empty() || error.find('\n') != std::string::npos)) std::abort();
    return 0;
}
