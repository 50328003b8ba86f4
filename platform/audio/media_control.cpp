// The media-control command interpreter over one MIDI sequencer.
#include "platform/audio/media_control.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/audio/file_case.h"

namespace platform {
namespace {

// Each byte is passed to tolower as unsigned char, because a negative char value would be outside
// the range tolower accepts.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Splits on blanks; a double-quoted word may hold blanks (file names).
std::vector<std::string> Words(const std::string& command) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < command.size()) {
        while (i < command.size() && std::isspace(static_cast<unsigned char>(command[i]))) ++i;
        if (i >= command.size()) break;
        std::string word;
        // An opening quote with no closing one takes the rest of the command as the word. Setting
        // i to end + 1 then moves past the end and stops the loop. For example, `open "my
        // song.mid" alias m` gives open, my song.mid, alias, m.
        if (command[i] == '"') {
            size_t end = command.find('"', i + 1);
            if (end == std::string::npos) end = command.size();
            word = command.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < command.size() && !std::isspace(static_cast<unsigned char>(command[i]))) word += command[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Only s is lower-cased, so tail must already be lower case. For example, "TUNE.MID" matches
// ".mid".
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && Lower(s.substr(s.size() - tail.size())) == tail;
}

} // namespace

MediaCommandInterpreter::~MediaCommandInterpreter() {
    // The sequencer is closed only if an alias is still open, so a sequencer that was never opened
    // is left untouched.
    if (!open_.empty()) sequencer_.Close();
}

int MediaCommandInterpreter::Send(const std::string& command, std::string* answer, int capacity) {
    std::vector<std::string> words = Words(command);
    std::string reply;
    // An empty command or an unknown verb falls through with this code.
    int result = kMediaUnknownCommand;
    if (!words.empty()) {
        const std::string verb = Lower(words[0]);
        if (verb == "open")
            result = Open(words);
        else if (verb == "play")
            result = Play(words);
        else if (verb == "status")
            result = Status(words, reply);
        else if (verb == "close")
            result = Close(words);
    }
    if (answer) {
        // On failure the answer is emptied even if a reply was built. Otherwise it is cut to leave
        // room for a terminator: with capacity 5, "playing" becomes "play".
        if (result != kMediaOk || capacity <= 0)
            reply.clear();
        else if (static_cast<int>(reply.size()) > capacity - 1)
            reply.resize(capacity - 1);
        *answer = reply;
    }
    return result;
}

// open NAME [alias A] [type T] [wait] [notify], options in any order.
int MediaCommandInterpreter::Open(const std::vector<std::string>& words) {
    if (words.size() < 2) return kMediaMissingParameter;
    const std::string& file = words[1];
    std::string alias, type;
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string option = Lower(words[i]);
        if (option == "alias" || option == "type") {
            // Both alias and type need a following word. The wait, notify and shareable options
            // are accepted and have no effect.
            if (i + 1 >= words.size()) return kMediaMissingParameter;
            (option == "alias" ? alias : type) = words[++i];
        } else if (option != "wait" && option != "notify" && option != "shareable") {
            return kMediaBadParameter;
        }
    }
    // Without an explicit type, only a .mid or .rmi name counts as a sequencer. Any other name
    // leaves type empty, and the next line rejects it.
    if (type.empty()) type = EndsWithNoCase(file, ".mid") || EndsWithNoCase(file, ".rmi") ? "sequencer" : "";
    if (Lower(type) != "sequencer") return kMediaUnsupportedType;
    // The alias defaults to the file name and is stored lower-cased. So after `open Song.MID`,
    // later commands can name it "song.mid" in any case.
    if (alias.empty()) alias = file;
    alias = Lower(alias);
    // Reusing the same alias is reported as alias-in-use before the busy check for a different
    // alias.
    if (open_.count(alias)) return kMediaAliasInUse;
    if (!open_.empty()) return kMediaDeviceBusy;
    if (!sequencer_.Open(ResolveNoCase(file))) return kMediaCannotOpenFile;
    open_[alias] = file;
    return kMediaOk;
}

// play A [from 0] [wait] [notify]: the tune always starts from its beginning.
int MediaCommandInterpreter::Play(const std::vector<std::string>& words) {
    if (words.size() < 2) return kMediaMissingParameter;
    if (!open_.count(Lower(words[1]))) return kMediaNoSuchDevice;
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string option = Lower(words[i]);
        if (option == "from") {
            if (i + 1 >= words.size()) return kMediaMissingParameter;
            // Only the literal "0" is accepted here, so "00" or "5" is a bad parameter.
            if (words[++i] != "0") return kMediaBadParameter;
        } else if (option != "wait" && option != "notify") {
            return kMediaBadParameter;
        }
    }
    return sequencer_.PlayFromStart() ? kMediaOk : kMediaCannotPlay;
}

// status A mode: "playing" or "stopped".
int MediaCommandInterpreter::Status(const std::vector<std::string>& words, std::string& reply) {
    if (words.size() < 3) return kMediaMissingParameter;
    if (!open_.count(Lower(words[1]))) return kMediaNoSuchDevice;
    // The command must be exactly three words, for example `status m mode`.
    if (Lower(words[2]) != "mode" || words.size() > 3) return kMediaBadParameter;
    reply = sequencer_.IsPlaying() ? "playing" : "stopped";
    return kMediaOk;
}

// close A, or close all.
int MediaCommandInterpreter::Close(const std::vector<std::string>& words) {
    if (words.size() < 2) return kMediaMissingParameter;
    const std::string alias = Lower(words[1]);
    if (alias == "all") {
        // `close all` succeeds even when nothing is open.
        if (!open_.empty()) sequencer_.Close();
        open_.clear();
        return kMediaOk;
    }
    // erase returns the number of entries removed. Because at most one alias is open, removing it
    // always means the sequencer's single tune is closed.
    if (!open_.erase(alias)) return kMediaNoSuchDevice;
    sequencer_.Close();
    return kMediaOk;
}

} // namespace platform
