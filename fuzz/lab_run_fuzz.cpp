// Fuzz target: the lab's whole run, a document in, the layout, the shot (the computer's when it
// has no aim), its resolution and the output. The work per input is bounded by the run itself
// (the abnormal-position stop ends a jammed motion) and by the runner's per-input time limit
// (tools/fuzz.sh), so a shot that never comes to rest is reported as a hang.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "lab/shot_document.h"
#include "lab/shot_output.h"
#include "lab/shot_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    lab::ShotDocument doc;
    std::string error;
    if (!lab::ReadShotDocument(json, doc, error)) return 0;
    const std::string out = lab::WriteShotResult(lab::RunShot(doc));
    // The output is one JSON document.
    if (nlohmann::json::parse(out, nullptr, false).is_discarded()) std::abort();
    return 0;
}
