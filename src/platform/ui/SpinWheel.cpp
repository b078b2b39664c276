/*
 * Draws a piece by weight first and then turns the wheel to a spot inside its sector. A spin fixes
 * the start and end angles, each update eases between them, and the finish reads the winner back
 * from the final angle instead of remembering the draw. The stop angle and `sectorAt` must
 * therefore stay exact inverses of each other. The spinning flag keeps a second spin from starting
 * midway.
 */
#include "platform/ui/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng::ui {

namespace {

// std::fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// Fast at first, slowing to a stop.
float easeOut(float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }

// Returns an error text, or an empty string on success. The wheel's own list is replaced only
// after all checks have passed.
std::string readPieces(SpinWheel& wheel, const nlohmann::json& j) {
    if (!j.is_array()) return "expected a list of pieces";
    std::vector<WheelPiece> pieces;
    for (const auto& p : j) {
        if (!p.is_object()) return "expected a piece {\"label\", \"amount\", \"chance\", \"index\"}";
        WheelPiece piece;
        // The place in the list is the default sector; an "index" key overrides it.
        piece.Index = static_cast<int>(pieces.size());
        for (auto it = p.begin(); it != p.end(); ++it) {
            std::string err;
            if (it.key() == "label") err = detail::readValue(*it, piece.Label);
            else if (it.key() == "amount") err = detail::readValue(*it, piece.Amount);
            else if (it.key() == "chance") err = detail::readValue(*it, piece.Chance);
            else if (it.key() == "index") err = detail::readValue(*it, piece.Index);
            else err = "unknown key '" + it.key() + "' in a piece";
            if (!err.empty()) return err;
        }
        if (!std::isfinite(piece.Chance)) return "a piece's chance must be a number";
        pieces.push_back(piece);
    }
    // Indexes within range and without duplicates give each sector exactly one piece, which the
    // lookup by sector relies on. An empty list skips the loop and is accepted.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].Index < 0 || pieces[i].Index >= static_cast<int>(pieces.size()))
            return "a piece's index must be 0 to " + std::to_string(pieces.size() - 1);
        for (std::size_t k = 0; k < i; ++k)
            if (pieces[k].Index == pieces[i].Index) return "two pieces share index " + std::to_string(pieces[i].Index);
    }
    wheel.pieces = std::move(pieces);
    return "";
}

} // namespace

void SpinWheel::awake() {
    // The mask is active only from the start of a spin to its finish, whatever state the scene
    // gave it.
    if (inputMask) inputMask->setActive(false);
}

float SpinWheel::sectorDegrees() const { return pieces.empty() ? 360.0f : 360.0f / static_cast<float>(pieces.size()); }

// The pointer stays at the top while the wheel turns clockwise: it reads the wheel backwards.
int SpinWheel::sectorAt(float degrees) const {
    // With 8 pieces of 45 degrees, a wheel at 300 reads 60, which is sector 1. The modulo covers
    // rounding: a tiny negative angle plus 360 can round to 360 itself, which would give sector 8
    // instead of 0. It is at least 1, so an empty wheel does not divide by zero.
    return static_cast<int>(std::floor(wrap360(-degrees) / sectorDegrees())) % std::max<int>(1, pieces.size());
}

const WheelPiece* SpinWheel::pieceAt(float degrees) const {
    const int sector = sectorAt(degrees);
    for (const WheelPiece& p : pieces)
        if (p.Index == sector) return &p;
    return nullptr;
}

// Chances are weights and need not add up to 1; `r` runs from 0 to 1. With weights 1, 0 and 3 and
// r = 0.5, the pick is 2: the first piece takes off 1, the second is skipped, and the remaining 1
// is below 3, so the third is drawn. Null means that no piece has a positive chance.
const WheelPiece* SpinWheel::draw(float r) const {
    float total = 0.0f;
    for (const WheelPiece& p : pieces) total += std::max(p.Chance, 0.0f);
    if (total <= 0.0f) return nullptr;
    float pick = r * total;
    const WheelPiece* last = nullptr;
    for (const WheelPiece& p : pieces) {
        if (p.Chance <= 0.0f) continue;
        last = &p;
        if (pick < p.Chance) return &p;
        pick -= p.Chance;
    }
    return last;  // r at the very top of the range
}

void SpinWheel::Spin() {
    // Runs before the spinning test, so the bindings fire on each call, even one that starts no
    // spin.
    onSound.invoke(gameObject().name());
    if (spinning_) return;
    Random& random = engine().random();
    const WheelPiece* piece = draw(std::min(random.value(), 0.999999f));
    if (!piece) {
        Log::warning("spin wheel '" + gameObject().name() + "' has no piece that can be drawn");
        return;
    }
    // Stop somewhere inside the piece, never on its edge.
    const float sector = sectorDegrees();
    // Leaves a fifth of the sector free on both sides: in one of 45 degrees the stop lies 9 to 36
    // degrees in, so rounding cannot tip it into a neighbour.
    const float inside = random.range(0.2f, 0.8f) * sector;
    // Negated because the wheel is read backwards: index 1 with 45 degree sectors and 15 degrees
    // inside gives -60, hence 300, which reads as sector 1 again.
    const float stopAt = wrap360(-(static_cast<float>(piece->Index) * sector + inside));
    from_ = wrap360(angle_);
    // The wrapped difference is never negative, so the wheel only turns forwards. From 350 to a
    // stop at 300 with 3 turns, the end is 350 + 1080 + 310 = 1740, which wraps to 300.
    to_ = from_ + static_cast<float>(std::max(turns, 0)) * 360.0f + wrap360(stopAt - from_);
    elapsed_ = 0.0f;
    spinning_ = true;
    if (inputMask) inputMask->setActive(true);
}

void SpinWheel::update() {
    if (!spinning_) return;
    elapsed_ += engine().time().deltaTime;
    // A duration of zero or less ends the spin at the next update and avoids the division.
    const float t = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    show(from_ + (to_ - from_) * easeOut(t));
    if (t >= 1.0f) finish();
}

void SpinWheel::show(float degrees) {
    angle_ = degrees;
    if (wheel) wheel->transform().setLocalEulerAngles({0.0f, 0.0f, -wrap360(degrees)});
}

void SpinWheel::finish() {
    // The flag and the mask are reset before any callback, so a spin started from one is accepted
    // and keeps its mask on.
    spinning_ = false;
    angle_ = wrap360(to_);
    if (inputMask) inputMask->setActive(false);
    const WheelPiece* piece = pieceAt(angle_);
    if (piece && end_) {
        const WheelPiece won = *piece;  // the callback may start another spin
        end_(won);
    }
    onStopped.invoke(gameObject().name());
}

ENG_REGISTER_COMPONENT(SpinWheel, customField<SpinWheel>("pieces", "list of pieces", readPieces),
                       field("wheel", &SpinWheel::wheel), field("inputMask", &SpinWheel::inputMask),
                       field("duration", &SpinWheel::duration), field("turns", &SpinWheel::turns),
                       PersistentCalls::field("onSound", &SpinWheel::onSound),
                       PersistentCalls::field("onStopped", &SpinWheel::onStopped))

} // namespace eng::ui
