#pragma once

// Small synthesis toolkit for the sound generator: oscillators, noise, filters, envelopes and
// a room reverb, all deterministic so that every build writes the same clips.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// A mono clip being built, in floats of about -1 to 1.
struct Sound {
    explicit Sound(float seconds, int rate = kRate)
        : rate(rate), samples(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))), 0.0f) {}
    int rate;
    std::vector<float> samples;

    float dt() const { return 1.0f / static_cast<float>(rate); }
    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
};

/// Adds `f(t)` to the clip from `start` for `length` seconds (clipped to the clip's end);
/// t runs from 0 at `start`.
template <class F>
void add(Sound& s, float start, float length, F&& f) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(s.rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(s.rate));
    const std::size_t last = std::min(s.samples.size(), first + count);
    for (std::size_t i = first; i < last; ++i) s.samples[i] += f(static_cast<float>(i - first) * s.dt());
}

/// White noise from a fixed seed (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float white() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    /// Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (white() * 0.5f + 0.5f) * (hi - lo); }
    /// Deep rumbling noise (integrated white noise with a leak).
    float brown() {
        brown_ = brown_ * 0.995f + white() * 0.06f;
        return brown_;
    }

private:
    std::uint32_t state_;
    float brown_ = 0.0f;
};

/// First-order low-pass; `highpass` gives the complement.
class OnePole {
public:
    OnePole() = default;
    explicit OnePole(float cutoff) { setCutoff(cutoff); }
    void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(kRate)); }
    float lowpass(float x) { return y_ += a_ * (x - y_); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

/// Second-order filter (the usual cookbook forms), retunable per sample for sweeps.
class Biquad {
public:
    enum class Kind { Lowpass, Highpass, Bandpass };
    Biquad(Kind kind, float hz, float q) : kind_(kind) { tune(hz, q); }

    void tune(float hz, float q) {
        hz = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(kRate));
        const float w = kTwoPi * hz / static_cast<float>(kRate);
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        float b0, b1, b2;
        switch (kind_) {
        case Kind::Lowpass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
        case Kind::Highpass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
        case Kind::Bandpass: default: b0 = alpha; b1 = 0; b2 = -alpha; break;
        }
        const float a0 = 1 + alpha;
        b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
        a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
    }
    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return y;
    }

private:
    Kind kind_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline Biquad lowpass(float hz, float q = 0.707f) { return {Biquad::Kind::Lowpass, hz, q}; }
inline Biquad highpass(float hz, float q = 0.707f) { return {Biquad::Kind::Highpass, hz, q}; }
inline Biquad bandpass(float hz, float q) { return {Biquad::Kind::Bandpass, hz, q}; }

/// A phase accumulator with band-limited saw and square (polyBLEP) and plain sine.
class Osc {
public:
    explicit Osc(float phase = 0.0f) : phase_(phase) {}
    float sine(float hz) {
        const float v = std::sin(kTwoPi * phase_);
        advance(hz);
        return v;
    }
    float saw(float hz) {
        const float inc = hz / static_cast<float>(kRate);
        const float v = 2.0f * phase_ - 1.0f - blep(phase_, inc);
        advance(hz);
        return v;
    }
    float square(float hz) {
        const float inc = hz / static_cast<float>(kRate);
        float v = phase_ < 0.5f ? 1.0f : -1.0f;
        v += blep(phase_, inc);
        v -= blep(std::fmod(phase_ + 0.5f, 1.0f), inc);
        advance(hz);
        return v;
    }
    float triangle(float hz) {
        const float v = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
        advance(hz);
        return v;
    }

private:
    float phase_;
    void advance(float hz) {
        phase_ += hz / static_cast<float>(kRate);
        if (phase_ >= 1.0f) phase_ -= 1.0f;  // frequencies stay far below the sample rate
    }
    static float blep(float t, float dt) {
        if (dt <= 0.0f) return 0.0f;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
};

// --- envelopes ---------------------------------------------------------------------------

/// 1 at t = 0, falling by e every `tau` seconds.
inline float decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

/// A linear rise over `attack` seconds, then an exponential fall.
inline float strike(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

/// Rises over `attack`, holds 1, falls over `release` to end at `length`.
inline float swell(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) return 0.0f;
    float e = 1.0f;
    if (t < attack) e = t / attack;
    if (t > length - release) e = std::min(e, (length - t) / release);
    return e * e * (3.0f - 2.0f * e);  // smooth corners
}

/// Linear sweep from a to b over `length`, held after.
inline float sweep(float t, float length, float a, float b) {
    return a + (b - a) * std::clamp(t / length, 0.0f, 1.0f);
}

/// Exponential (musical) sweep from a to b over `length`.
inline float glide(float t, float length, float a, float b) {
    return a * std::pow(b / a, std::clamp(t / length, 0.0f, 1.0f));
}

// --- whole-clip processing ----------------------------------------------------------------

/// Short fades at both ends so that no clip starts or stops with a click.
inline void fadeEdges(Sound& s, float inSeconds = 0.002f, float outSeconds = 0.01f) {
    const auto in = std::min(s.samples.size(), static_cast<std::size_t>(inSeconds * static_cast<float>(s.rate)));
    const auto out = std::min(s.samples.size(), static_cast<std::size_t>(outSeconds * static_cast<float>(s.rate)));
    for (std::size_t i = 0; i < in; ++i) s.samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) s.samples[s.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

/// Scales the clip so that its loudest sample sits at `peak`.
inline void normalize(Sound& s, float peak = 0.89f) {
    float m = 0.0f;
    for (float v : s.samples) m = std::max(m, std::fabs(v));
    if (m <= 1e-9f) return;
    for (float& v : s.samples) v *= peak / m;
}

/// Gentle saturation, for growls and stings.
inline void saturate(Sound& s, float drive) {
    for (float& v : s.samples) v = std::tanh(v * drive) / std::tanh(drive);
}

/// A small room: four parallel damped combs and two all-passes (Schroeder), mixed in at `wet`.
/// `size` scales the delays (1 is a living room, 2 a hall).
inline void reverb(Sound& s, float wet, float size = 1.0f, float feedback = 0.78f) {
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float damp = 0.0f;
        float process(float x, float fb) {
            const float y = line[pos];
            damp = y * 0.6f + damp * 0.4f + 1e-20f;  // keeps decaying tails out of slow denormals
            line[pos] = x + damp * fb;
            if (++pos == line.size()) pos = 0;
            return y;
        }
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
        float process(float x) {
            const float b = line[pos];
            line[pos] = x + b * 0.5f;
            if (++pos == line.size()) pos = 0;
            return b - x * 0.5f;
        }
    };
    auto len = [&](float ms) { return std::max<std::size_t>(1, static_cast<std::size_t>(ms * size * 0.001f * static_cast<float>(s.rate))); };
    Comb combs[] = {{std::vector<float>(len(29.7f))}, {std::vector<float>(len(37.1f))},
                    {std::vector<float>(len(41.1f))}, {std::vector<float>(len(43.7f))}};
    AllPass passes[] = {{std::vector<float>(len(5.0f))}, {std::vector<float>(len(1.7f))}};
    for (float& v : s.samples) {
        float r = 0.0f;
        for (auto& c : combs) r += c.process(v, feedback);
        r *= 0.25f;
        for (auto& p : passes) r = p.process(r);
        v = v * (1.0f - wet) + r * wet;
    }
}

// --- sources ------------------------------------------------------------------------------

/// A voiced sound: a band-limited pulse at f0 through three formant resonances, with breath.
/// Call once per sample with the pitch, the formant frequencies and the breathiness.
class Voice {
public:
    explicit Voice(std::uint32_t seed) : noise_(seed) {}
    float next(float f0, float f1, float f2, float f3, float breath) {
        f1_.tune(f1, 9.0f);
        f2_.tune(f2, 11.0f);
        f3_.tune(f3, 13.0f);
        const float source = glottis_.saw(f0) * (1.0f - breath) + noise_.white() * breath;
        // scaled so that a full voice peaks near full scale
        return (f1_.process(source) * 1.0f + f2_.process(source) * 0.6f + f3_.process(source) * 0.3f) * 5.0f;
    }

private:
    Osc glottis_;
    Noise noise_;
    Biquad f1_ = bandpass(700, 9), f2_ = bandpass(1200, 11), f3_ = bandpass(2600, 13);
};

/// A struck resonant body: decaying sine partials at the given ratios of a base frequency.
/// Each partial is a damped two-pole recursion, far cheaper than a sine per sample.
inline void addPartials(Sound& s, float start, float base, const std::vector<float>& ratios, float tau, float gain) {
    const float rate = static_cast<float>(s.rate);
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const float f = base * ratios[k];
        if (f >= 0.45f * rate) continue;
        const float kt = tau / (1.0f + 0.6f * static_cast<float>(k));
        const float g = gain / (1.0f + static_cast<float>(k));
        const float w = kTwoPi * f / rate;
        const float r = std::exp(-1.0f / (kt * rate));
        const float a1 = 2.0f * r * std::cos(w), a2 = r * r;
        float y1 = 0.0f, y0 = r * std::sin(w);  // r^n sin(wn) at n = 0 and 1
        add(s, start, kt * 6.0f, [&](float t) {
            const float out = y1 * g * std::min(1.0f, t / 0.0008f);
            const float next = a1 * y0 - a2 * y1;
            y1 = y0;
            y0 = next;
            return out;
        });
    }
}

} // namespace synth
