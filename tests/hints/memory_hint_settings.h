// Section Tip kept in memory, for the hint tests and the hint reader's fuzzer.
#pragma once
#include <cstdlib>
#include <map>
#include <string>

#include "app/hint_file.h"

namespace hintstest {

// A missing key reads as its default; a written key reads back as written.
class MemorySettings final : public app::HintSettings {
public:
    int ReadInt(const std::string& key, int defaultValue) override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : std::atoi(it->second.c_str());
    }
    std::string ReadString(const std::string& key, const std::string& defaultValue) override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void WriteString(const std::string& key, const std::string& text) override { values[key] = text; }
    std::map<std::string, std::string> values;
};

} // namespace hintstest
