#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

/// How values pass from one key to the next.
enum class Interpolation {
    Step,    ///< holds each key's value until the next key
    Linear,  ///< straight lines between keys
    Smooth,  ///< a curve through the keys, level at the first and last key
};

/// A value at a moment of a clip.
template <class T>
struct Keyframe {
    float time;
    T value;
};

/// Values over time given by keys (float for alpha, vec3 for positions, Euler angles and
/// scales). Before the first key it holds the first value, after the last the last.
template <class T>
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    /// Keys in any order; they are sorted by time.
    KeyframeCurve(std::vector<Keyframe<T>> keys, Interpolation interpolation)
        : keys_(std::move(keys)), interpolation_(interpolation) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    bool empty() const { return keys_.empty(); }
    /// The time of the last key.
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    /// The value at time t (a curve without keys gives T{}).
    T evaluate(float t) const {
        if (keys_.empty()) return T{};
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const auto& k) { return v < k.time; });
        const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
        const Keyframe<T>& a = keys_[i];
        const Keyframe<T>& b = keys_[i + 1];
        const float h = b.time - a.time;
        const float s = h > 0.0f ? (t - a.time) / h : 1.0f;
        switch (interpolation_) {
        case Interpolation::Step: return a.value;
        case Interpolation::Linear: return a.value + (b.value - a.value) * s;
        case Interpolation::Smooth: break;
        }
        // Cubic Hermite with tangents through the neighbouring keys (Catmull-Rom on uneven times).
        const T ma = tangent(i) * h;
        const T mb = tangent(i + 1) * h;
        const float s2 = s * s, s3 = s2 * s;
        return a.value * (2 * s3 - 3 * s2 + 1) + ma * (s3 - 2 * s2 + s) + b.value * (-2 * s3 + 3 * s2) + mb * (s3 - s2);
    }

private:
    std::vector<Keyframe<T>> keys_;
    Interpolation interpolation_ = Interpolation::Linear;

    T tangent(std::size_t i) const {
        if (i == 0 || i + 1 >= keys_.size()) return keys_[i].value * 0.0f;
        const float span = keys_[i + 1].time - keys_[i - 1].time;
        return span > 0.0f ? (keys_[i + 1].value - keys_[i - 1].value) * (1.0f / span) : keys_[i].value * 0.0f;
    }
};

} // namespace eng
