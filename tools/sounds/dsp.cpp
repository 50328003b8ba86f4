// Noise, filters, partials and envelopes for the effect recipes.
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Xorshift32 step; the constructor keeps the state non-zero, since a zero state would stay zero.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1..1: a state of 0 gives -1 and 2^31 gives 0.
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

// Moves Next from -1..1 into 0..1, then scales that into lo..hi.
double Noise::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

Biquad Biquad::LowPass(double hz, double q) {
    const double w = 2 * M_PI * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    // Every coefficient is divided by a0, so Run treats the output's leading coefficient as 1.
    const double a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const double w = 2 * M_PI * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    const double w = 2 * M_PI * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// The last two inputs and outputs live in the object, so each stream needs its own filter and call
// order matters.
float Biquad::Run(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Rounds to the nearest sample; 0.02 s is 882.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

void AddPartial(Signal& s, double at, double f0, double f1, double glide, double amp, double decay, double attack) {
    double phase = 0;
    const int start = Samples(at);
    // Runs to the signal's end unless the envelope dies first. Phase is summed per sample, so a
    // gliding frequency stays continuous.
    for (int i = start; i < static_cast<int>(s.size()); ++i) {
        const double t = double(i - start) / kRate;
        const double env = amp * std::exp(-t / decay) * (attack > 0 ? std::min(1.0, t / attack) : 1.0);
        // Stops once the envelope falls below 1e-5 after the attack, so the quiet start of a slow
        // attack does not end it.
        if (env < 1e-5 && t > attack) break;
        // Example: f0 210, f1 120 and glide 0.02 give 210 at the start and about 153 after 0.02 s;
        // glide 0 uses f1 at once.
        const double f = f1 + (f0 - f1) * (glide > 0 ? std::exp(-t / glide) : 0.0);
        phase += 2 * M_PI * f / kRate;
        s[i] += static_cast<float>(env * std::sin(phase));
    }
}

// The filter is taken by value, so each burst starts from rest and the caller's filter is
// unchanged.
void AddNoiseBurst(Signal& s, double at, Biquad filter, Noise& noise, double amp, double decay, double length,
                   double attack) {
    const int start = Samples(at);
    // The burst is clipped at the signal's end.
    const int end = std::min<int>(s.size(), start + Samples(length));
    for (int i = start; i < end; ++i) {
        const double t = double(i - start) / kRate;
        const double env = amp * (t < attack ? t / attack : std::exp(-(t - attack) / decay));
        s[i] += static_cast<float>(env * filter.Run(noise.Next()));
    }
}

void Normalize(Signal& s, double peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent signal is left as it is.
    if (top > 0)
        for (float& v : s) v = static_cast<float>(v * peak / top);
}

void FadeEdges(Signal& s, double inSeconds, double outSeconds) {
    const int in = std::min<int>(s.size(), Samples(inSeconds));
    const int out = std::min<int>(s.size(), Samples(outSeconds));
    for (int i = 0; i < in; ++i) s[i] *= float(i) / in;
    // The last sample is scaled by 0, the one before it by 1/out.
    for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / out;
}

} // namespace soundgen

namespace soundgen {

// Four parallel feedback combs, each with a one-pole damper, are summed at a quarter each, then
// passed through two all-passes in series; only wet times the result is added to s.
void AddRoom(Signal& s, double wet, double seconds) {
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    Signal out(s.size(), 0.0f);
    for (double ms : combMs) {
        const int d = Samples(ms / 1000);
        // Gain that falls 60 dB over seconds, since seconds/delay trips multiply to 10^-3. For
        // 29.7 ms and 1.2 s, g is about 0.84.
        const double g = std::pow(10.0, -3.0 * (ms / 1000) / seconds);
        std::vector<float> line(d, 0.0f);
        float damp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // The ring buffer holds d samples, so reading before writing returns the value written
            // d samples ago.
            const float y = line[i % d];
            damp = 0.7f * y + 0.3f * damp; // the walls swallow the highs first
            line[i % d] = static_cast<float>(s[i] + g * damp);
            out[i] += y * 0.25f;
        }
    }
    for (double ms : {5.0, 1.7}) {
        const int d = Samples(ms / 1000);
        std::vector<float> line(d, 0.0f);
        for (size_t i = 0; i < out.size(); ++i) {
            const float delayed = line[i % d];
            const float in = out[i];
            // All-pass with gain 0.7 spreads the echoes in time.
            const float y = -0.7f * in + delayed;
            line[i % d] = in + 0.7f * y;
            out[i] = y;
        }
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(wet * out[i]);
}

} // namespace soundgen
