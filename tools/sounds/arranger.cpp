// Styles that play a part from the chords: walking and bossa bass, swing and bossa comping,
// string pads, arpeggios, drum kits, and held chords for endings.
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace soundgen {
namespace {

// Xorshift generator seeded from the tune, so the same seed gives the same arrangement.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Returns 0..n-1 by modulo, so n must be positive; Below(4) picks one of four patterns.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // True for percent of the 100 equally likely values, so Chance(25) is true when Below(100)
    // gives 0..24.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    uint32_t s_;
};

// State a style carries from one section to the next, per part.
struct Carry {
    // Keys of the last chord struck by this part. Voice measures the next voicing's movement
    // against it, and it stays empty until the first strike.
    std::vector<int> voicing;
    // Key of the last bass note. Each new root is placed near it, and it starts at 40.
    int lastBass = 40;
};

// Everything a style reads and writes for one part in one section. Beats in spans and in out count
// from the section's start.
struct Context {
    const std::vector<ChordSpan>& spans;
    const Chord* nextChord; // the first chord of the following section, or null at the end
    int bars;
    int beatsPerBar;
    bool firstSection;
    bool lastSection;
    Rng& rng;
    Carry& carry;
    std::vector<Note>& out;
};

// Finds the key with pitch class pc closest to near. It first takes the highest such key at or
// below near, then moves an octave up if that lies more than 6 below. Example: pc 7 and near 40
// first give 31, which is 9 below, so the result is 43.
int Nearest(int pc, int near) {
    int k = near - ((near - pc) % 12 + 12) % 12;
    if (near - k > 6) k += 12;
    return k;
}

// Shifts the key by octaves into low..high; every range used in this file spans at least an
// octave.
int Fit(int key, int low, int high) {
    while (key < low) key += 12;
    while (key > high) key -= 12;
    return key;
}

// Adds a jitter of -4..+4 to base and holds the result to 1..127; base 96 gives 92 to 100.
int Velocity(Rng& rng, int base) { return std::clamp(base + rng.Below(9) - 4, 1, 127); }

// Chord tones stacked from each inversion, the one closest to the last voicing chosen.
std::vector<int> Voice(const Chord& chord, const std::vector<int>& previous, int low, int high, bool withRoot,
                       size_t maxVoices) {
    std::vector<int> intervals = chord.intervals;
    // When the root is left out, only chords of four or more tones lose their first interval;
    // triads keep it.
    if (!withRoot && intervals.size() >= 4) intervals.erase(intervals.begin());
    // While there are more than maxVoices intervals, the fifth (interval 7) is removed first, then
    // the last-listed interval each time.
    while (intervals.size() > maxVoices) {
        auto fifth = std::find(intervals.begin(), intervals.end(), 7);
        intervals.erase(fifth != intervals.end() ? fifth : intervals.end() - 1);
    }
    std::vector<int> pcs;
    for (int i : intervals) pcs.push_back((chord.root + i) % 12);
    std::vector<int> best;
    double bestScore = 1e9;
    // With no earlier voicing to follow, candidates are pulled toward the middle of the range.
    const double centre = previous.empty() ? (low + high) / 2.0
                                           : std::accumulate(previous.begin(), previous.end(), 0.0) / previous.size();
    for (size_t r = 0; r < pcs.size(); ++r) {
        // For each rotation and each starting key in the octave from low, stacks the pitch classes
        // upward, each on the next key with its class.
        for (int base = low; base < low + 12; ++base) {
            std::vector<int> v;
            int k = base;
            for (size_t j = 0; j < pcs.size(); ++j) {
                const int pc = pcs[(r + j) % pcs.size()];
                while (((k % 12) + 12) % 12 != pc) ++k;
                v.push_back(k);
                ++k;
            }
            // Keeps a stack only if it starts exactly on base and its top fits under high.
            // Example: classes 4, 7, 10 from base 52 give 52, 55, 58.
            if (v.front() != base || v.back() > high) continue;
            double score = 0;
            // With the same voice count, the score is the total semitones the voices move;
            // otherwise it is twice the distance of the stack's mean from the centre. Strict
            // less-than keeps the first of equal scores.
            if (previous.size() == v.size())
                for (size_t j = 0; j < v.size(); ++j) score += std::abs(v[j] - previous[j]);
            else
                score = std::fabs(std::accumulate(v.begin(), v.end(), 0.0) / v.size() - centre) * 2;
            if (score < bestScore) {
                bestScore = score;
                best = v;
            }
        }
    }
    // Empty when no stack fits in low..high.
    return best;
}

// Uses the chord's bass class when it is non-negative, else its root.
int BassPc(const Chord& c) { return c.bass >= 0 ? c.bass : c.root; }

// Returns the first span whose half-open range holds beat, allowing 1e-9 for rounding; past every
// span it returns the last chord. Arrange only runs a style when the section has chords.
const Chord& ChordAt(const Context& c, double beat) {
    for (const ChordSpan& s : c.spans)
        if (beat >= s.beat - 1e-9 && beat < s.beat + s.length - 1e-9) return s.chord;
    return c.spans.back().chord;
}

// Writes one note per beat for each span: the root, a randomly chosen middle, and a last note
// leading to the next chord. The line always ends up with exactly beats notes, e.g. 1+2+1 for four
// beats.
void Walking(Context& c) {
    for (size_t i = 0; i < c.spans.size(); ++i) {
        const ChordSpan& span = c.spans[i];
        const Chord* next = i + 1 < c.spans.size() ? &c.spans[i + 1].chord : c.nextChord;
        // Span length rounded to whole beats, at least 1.
        const int beats = std::max(1, static_cast<int>(std::lround(span.length)));
        const int root = Fit(Nearest(BassPc(span.chord), c.carry.lastBass), 31, 50);
        std::vector<int> line{root};
        // The chord's second interval, or its only one for a one-tone chord.
        const int third = root + span.chord.intervals[1 % span.chord.intervals.size()];
        const int fifth = root + 7;
        // A seventh an octave down, below the root; with fewer than four tones this is the root
        // itself.
        const int seventh = root + (span.chord.intervals.size() > 3 ? span.chord.intervals[3] : 12) - 12;
        if (beats == 4) {
            switch (c.rng.Below(4)) {
            case 0: line.insert(line.end(), {third, fifth}); break;
            case 1: line.insert(line.end(), {root + 2, third}); break;
            case 2: line.insert(line.end(), {seventh, root - 5}); break;
            default: line.insert(line.end(), {root + 12, fifth}); break;
            }
        } else if (beats == 3) {
            line.push_back(c.rng.Chance(50) ? third : fifth);
        }
        while (static_cast<int>(line.size()) < beats - 1) line.push_back(fifth);
        if (beats > 1) {
            if (next) {
                // Lead into the next root by a half step, or from its fifth.
                const int target = Nearest(BassPc(*next), line.back());
                const int pick = c.rng.Below(3);
                line.push_back(pick == 0 ? target - 1 : pick == 1 ? target + 1 : target - 5);
            } else {
                line.push_back(fifth);
            }
        }
        for (int b = 0; b < beats; ++b) {
            // Folds the note into 28..55. Each note lasts 0.92 beat, and the span's first beat
            // gets the louder base.
            const int key = Fit(line[b], 28, 55);
            c.out.push_back({span.beat + b, 0.92, key, Velocity(c.rng, b == 0 ? 96 : 84)});
        }
        // The approach note, not the root, becomes the reference for placing the next span's root.
        c.carry.lastBass = line.back();
    }
}

// Plays half notes: the root on even halves and its fifth on odd ones, one per two beats of the
// span (rounded, at least one).
void TwoFeel(Context& c) {
    for (const ChordSpan& span : c.spans) {
        const int root = Fit(Nearest(BassPc(span.chord), c.carry.lastBass), 31, 50);
        const int halves = std::max(1, static_cast<int>(std::lround(span.length / 2)));
        for (int h = 0; h < halves; ++h) {
            const int key = h % 2 == 0 ? root : Fit(root + 7, 28, 55);
            c.out.push_back({span.beat + 2 * h, 1.85, key, Velocity(c.rng, h == 0 ? 92 : 80)});
        }
        c.carry.lastBass = root;
    }
}

void BossaBass(Context& c) {
    // Each row is (offset in the bar, length, interval above the root): the root on 0 and 3.5, the
    // fifth on 1.5 and 2, in every bar whatever the spans.
    const double steps[][3] = {{0, 1.45, 0}, {1.5, 0.45, 7}, {2, 1.45, 7}, {3.5, 0.45, 0}};
    for (int bar = 0; bar < c.bars; ++bar)
        for (const auto& s : steps) {
            const double beat = bar * c.beatsPerBar + s[0];
            // The chord is looked up for each hit, so a change inside the bar is followed.
            const Chord& chord = ChordAt(c, beat);
            const int root = Fit(Nearest(BassPc(chord), c.carry.lastBass), 33, 48);
            c.out.push_back(
                {beat, s[1], Fit(root + static_cast<int>(s[2]), 28, 52), Velocity(c.rng, s[0] == 0 ? 90 : 78)});
            // Only root hits move lastBass, so the fifths do not pull the next root.
            if (s[2] == 0) c.carry.lastBass = root;
        }
}

// Voices the chord sounding at beat close to the part's previous voicing, stores it for the next
// strike, and writes each key with its own jittered velocity.
void Strike(Context& c, double beat, double length, int low, int high, bool root, size_t voices, int velocity) {
    const Chord& chord = ChordAt(c, beat);
    c.carry.voicing = Voice(chord, c.carry.voicing, low, high, root, voices);
    for (int key : c.carry.voicing) c.out.push_back({beat, length, key, Velocity(c.rng, velocity)});
}

void SwingComp(Context& c) {
    // Rhythms for a whole bar and for half a bar, as (beat, length).
    static const std::vector<std::vector<std::pair<double, double>>> whole = {
        {{0, 0.9}, {1.5, 0.45}}, {{1.5, 0.45}, {3.5, 0.4}}, {{0, 1.8}, {2.5, 0.45}},
        {{1, 0.8}, {2.5, 1.2}},  {{0, 0.45}, {2, 0.9}},
    };
    static const std::vector<std::vector<std::pair<double, double>>> half = {
        {{0, 0.9}},
        {{0.5, 1.2}},
        {{1.5, 0.45}},
        {{0, 0.45}, {1, 0.8}},
    };
    for (const ChordSpan& span : c.spans) {
        // Spans of four beats or more take a whole-bar rhythm, shorter ones a half-bar rhythm.
        // Hits at or past the span's end are dropped.
        const auto& choices = span.length >= 4 ? whole : half;
        for (const auto& [b, len] : choices[c.rng.Below(static_cast<int>(choices.size()))])
            if (b < span.length) Strike(c, span.beat + b, len, 52, 74, false, 4, 66);
    }
}

void BossaComp(Context& c) {
    // The two patterns alternate by bar, even bars first.
    const std::vector<double> hits[2] = {{0, 1.5, 3}, {1, 2.5}};
    for (int bar = 0; bar < c.bars; ++bar)
        for (double b : hits[bar % 2]) Strike(c, bar * c.beatsPerBar + b, 0.45, 52, 70, false, 4, 64);
}

void Pad(Context& c) {
    // Each chord is held for its span less 0.05 beat, ending just before the next span starts.
    for (const ChordSpan& span : c.spans) Strike(c, span.beat, span.length - 0.05, 55, 79, true, 4, 52);
}

void Arpeggio(Context& c) {
    for (const ChordSpan& span : c.spans) {
        std::vector<int> v = Voice(span.chord, c.carry.voicing, 60, 84, true, 4);
        c.carry.voicing = v;
        std::vector<int> order = v;
        // Adds the inner notes back down without the top and bottom: voices a b c d give a b c d c
        // b.
        for (int i = static_cast<int>(v.size()) - 2; i > 0; --i) order.push_back(v[i]);
        // Plays eighth notes, two per beat. A four-beat span gives 8 steps: a b c d c b a b.
        const int steps = static_cast<int>(std::lround(span.length * 2));
        for (int s = 0; s < steps; ++s)
            c.out.push_back({span.beat + s * 0.5, 0.45, order[s % order.size()], Velocity(c.rng, s % 2 ? 54 : 62)});
    }
}

void HoldBass(Context& c) {
    for (const ChordSpan& span : c.spans) {
        const int root = Fit(Nearest(BassPc(span.chord), c.carry.lastBass), 28, 48);
        c.out.push_back({span.beat, span.length - 0.05, root, Velocity(c.rng, 88)});
        c.carry.lastBass = root;
    }
}

void HoldChord(Context& c) {
    for (const ChordSpan& span : c.spans) Strike(c, span.beat, span.length - 0.05, 52, 76, true, 5, 64);
}

// General MIDI percussion keys.
enum Drum { Kick = 36, SideStick = 37, Snare = 38, ClosedHat = 42, PedalHat = 44, Crash = 49, Ride = 51 };

// In a later section's first bar, a crash replaces the downbeat ride. The hats fall on offsets 1
// and 3, soft kicks on 0 and 2, and a side stick comes at random. The last bar adds a
// snare-and-kick pickup unless this is the final section.
void SwingKit(Context& c) {
    for (int bar = 0; bar < c.bars; ++bar) {
        const double at = bar * c.beatsPerBar;
        const bool opening = bar == 0 && !c.firstSection;
        const std::pair<double, int> ride[] = {{0, 70}, {1, 80}, {1.5, 56}, {2, 70}, {3, 80}, {3.5, 56}};
        for (const auto& [b, v] : ride)
            if (!(opening && b == 0)) c.out.push_back({at + b, 0.4, Ride, Velocity(c.rng, v)});
        if (opening) c.out.push_back({at, 1, Crash, Velocity(c.rng, 72)});
        c.out.push_back({at + 1, 0.2, PedalHat, Velocity(c.rng, 58)});
        c.out.push_back({at + 3, 0.2, PedalHat, Velocity(c.rng, 58)});
        c.out.push_back({at, 0.3, Kick, Velocity(c.rng, 40)});
        c.out.push_back({at + 2, 0.3, Kick, Velocity(c.rng, 34)});
        if (c.rng.Chance(25)) c.out.push_back({at + 3, 0.2, SideStick, Velocity(c.rng, 50)});
        if (bar == c.bars - 1 && !c.lastSection) {
            // A short pickup into the next section.
            c.out.push_back({at + 2.5, 0.2, Snare, Velocity(c.rng, 52)});
            c.out.push_back({at + 3.5, 0.2, Snare, Velocity(c.rng, 66)});
            c.out.push_back({at + 3.5, 0.2, Kick, Velocity(c.rng, 56)});
        }
    }
}

void BossaKit(Context& c) {
    const std::vector<double> clave[2] = {{0, 1.5, 3}, {1, 2.5}};
    for (int bar = 0; bar < c.bars; ++bar) {
        const double at = bar * c.beatsPerBar;
        // Eighth-note hats across the bar, with the off-beats softer.
        for (int e = 0; e < c.beatsPerBar * 2; ++e)
            c.out.push_back({at + e * 0.5, 0.2, ClosedHat, Velocity(c.rng, e % 2 ? 38 : 52)});
        for (double b : clave[bar % 2]) c.out.push_back({at + b, 0.2, SideStick, Velocity(c.rng, 62)});
        for (const auto& [b, v] : {std::pair{0.0, 62}, {1.5, 44}, {2.0, 60}, {3.5, 44}})
            c.out.push_back({at + b, 0.3, Kick, Velocity(c.rng, v)});
        if (bar == 0 && !c.firstSection) c.out.push_back({at, 1, Crash, Velocity(c.rng, 58)});
    }
}

// One crash and one kick at the section's first beat, whatever its length.
void HoldKit(Context& c) {
    c.out.push_back({0, 2, Crash, Velocity(c.rng, 70)});
    c.out.push_back({0, 0.5, Kick, Velocity(c.rng, 70)});
}

using Style = void (*)(Context&);

// Linear lookup by name; anything else, including "rest", gives null.
Style FindStyle(const std::string& name) {
    static const std::pair<const char*, Style> styles[] = {
        {"walking", Walking},     {"twofeel", TwoFeel},   {"bossabass", BossaBass}, {"comp", SwingComp},
        {"bossacomp", BossaComp}, {"pad", Pad},           {"arp", Arpeggio},        {"holdbass", HoldBass},
        {"holdchord", HoldChord}, {"swingkit", SwingKit}, {"bossakit", BossaKit},   {"holdkit", HoldKit},
    };
    for (const auto& [n, s] : styles)
        if (name == n) return s;
    return nullptr;
}

} // namespace

// "rest" counts as known although it finds no style, so Arrange writes no notes for that part.
bool KnownStyle(const std::string& name) { return name == "rest" || FindStyle(name) != nullptr; }

Performance Arrange(const Tune& tune) {
    Performance perf;
    perf.beatsPerBar = tune.beatsPerBar;
    perf.swing = tune.swing;
    perf.tempos.push_back({0, tune.tempo});
    for (const PartSetup& p : tune.parts) perf.tracks.push_back({p, {}});
    // One Carry per part, kept across sections so voicings and bass lines continue through the
    // form.
    std::vector<Carry> carries(tune.parts.size());
    // A single generator serves every part and section, so adding or reordering parts changes all
    // later draws.
    Rng rng(tune.seed);
    double at = 0;
    for (size_t f = 0; f < tune.form.size(); ++f) {
        const Section& section = tune.sections.at(tune.form[f]);
        // A tempo change goes at the section's start beat; zero or less keeps the current tempo.
        if (section.tempo > 0) perf.tempos.push_back({at, section.tempo});
        const Chord* nextChord = nullptr;
        // The next section's first chord, if any, lets walking lines lead into it; the last form
        // entry gets null.
        if (f + 1 < tune.form.size()) {
            const Section& next = tune.sections.at(tune.form[f + 1]);
            if (!next.chords.empty()) nextChord = &next.chords.front().chord;
        }
        for (size_t p = 0; p < tune.parts.size(); ++p) {
            const PartSetup& part = tune.parts[p];
            std::vector<Note> notes;
            // Written lines take precedence over styles.
            if (auto line = section.lines.find(part.name); line != section.lines.end()) {
                notes = line->second;
                // A player leans on the bar's first beat and lets the off-beats fall back a little.
                for (Note& n : notes) {
                    const double inBar = std::fmod(n.beat, tune.beatsPerBar);
                    // In 4/4, beat 4 is a bar's first beat and gets +6; beat 4.5 is off the beat
                    // and gets -4; beat 5 gets 0. Jitter is then added.
                    const int lean = inBar < 1e-6 ? 6 : std::fmod(n.beat, 1.0) > 1e-6 ? -4 : 0;
                    n.velocity = Velocity(rng, n.velocity + lean);
                }
            } else {
                auto styled = section.styles.find(part.name);
                // The section's style for this part, else the part's own.
                const std::string style = styled != section.styles.end() ? styled->second : part.style;
                // Unknown names, "rest", and sections without chords give silence.
                if (Style s = FindStyle(style); s && !section.chords.empty()) {
                    Context c{section.chords,
                              nextChord,
                              section.bars,
                              tune.beatsPerBar,
                              f == 0,
                              f + 1 == tune.form.size(),
                              rng,
                              carries[p],
                              notes};
                    s(c);
                }
            }
            // Notes are timed from the section's start and shifted here by the beats already
            // played.
            for (Note n : notes) {
                n.beat += at;
                perf.tracks[p].notes.push_back(n);
            }
        }
        // Advances by the section's bar count, not by the length of its chords.
        at += section.bars * tune.beatsPerBar;
    }
    perf.lengthBeats = at;
    return perf;
}

} // namespace soundgen
