#pragma once

// The game's sounds as recipes. To add a clip, write a function that fills a Sound and add a
// row to recipes(): the clip is written to assets/sounds/<name>.wav at build time.

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "Synth.h"

namespace sounds {

using namespace synth;

// --- building blocks shared by several recipes ----------------------------------------------

/// A heavy low impact: a falling sine and a burst of dull noise.
inline void thud(Sound& s, float at, float fromHz, float toHz, float tau, float gain, std::uint32_t seed) {
    Osc body;
    add(s, at, tau * 8.0f, [&](float t) { return body.sine(glide(t, tau * 2.0f, fromHz, toHz)) * gain * strike(t, 0.002f, tau); });
    Noise noise(seed);
    auto dull = lowpass(420.0f);
    add(s, at, tau * 4.0f, [&](float t) { return dull.process(noise.white()) * gain * 1.6f * strike(t, 0.001f, tau * 0.4f); });
}

/// A short bright knock of wood or plastic.
inline void knock(Sound& s, float at, float hz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    auto body = bandpass(hz, 6.0f);
    add(s, at, 0.08f, [&](float t) { return body.process(noise.white()) * gain * 9.0f * decay(t, 0.012f); });
}

/// A metallic click: an impulse and a quick ring.
inline void click(Sound& s, float at, float hz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    auto bright = highpass(2500.0f);
    add(s, at, 0.01f, [&](float t) { return bright.process(noise.white()) * gain * decay(t, 0.0015f); });
    addPartials(s, at, hz, {1.0f, 1.93f, 2.81f}, 0.012f, gain * 0.6f);
}

/// Old wood under strain: stick-slip pulses whose rate follows `rate(t)` through the body's
/// resonances (scaled by `body`: below 1 is a bigger piece of wood).
template <class Rate>
void creak(Sound& s, float at, float length, Rate rate, float body, float gain, std::uint32_t seed) {
    Noise noise(seed);
    std::array<Biquad, 4> modes{bandpass(330 * body, 7), bandpass(760 * body, 9), bandpass(1650 * body, 11), bandpass(2900 * body, 12)};
    const std::array<float, 4> weights{1.0f, 0.8f, 0.45f, 0.2f};
    float phase = 0.0f;
    add(s, at, length, [&](float t) {
        phase += rate(t) * (1.0f + 0.25f * noise.white()) / static_cast<float>(kRate);
        float x = noise.white() * 0.03f;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            x += 1.0f + 0.5f * noise.white();
        }
        float y = 0.0f;
        for (std::size_t k = 0; k < modes.size(); ++k) y += modes[k].process(x) * weights[k];
        return y * gain * 18.0f * swell(t, length, 0.05f, 0.12f);  // 18: a gain of 1 peaks near full scale
    });
}

/// One bark: a falling voiced yelp through a dog's formants.
inline void bark(Sound& s, float at, float pitch, float gain, float rough, std::uint32_t seed) {
    Voice voice(seed);
    Noise jitter(seed + 7);
    add(s, at, 0.26f, [&](float t) {
        const float f0 = glide(t, 0.14f, pitch * 1.25f, pitch * 0.78f) * (1.0f + 0.03f * jitter.white());
        const float f1 = sweep(t, 0.2f, 850.0f, 560.0f);
        return voice.next(f0, f1, 1650.0f, 2900.0f, rough) * gain * strike(t, 0.008f, 0.065f);
    });
}

/// One syllable of laughter: breath ("h") then a voiced vowel.
struct Vowel {
    float f1, f2, f3;
};
inline void laughSyllable(Sound& s, float at, float length, float fromHz, float toHz, Vowel v, float vibrato,
                          float gain, std::uint32_t seed) {
    Voice voice(seed);
    Osc wobble(0.3f);
    add(s, at, length, [&](float t) {
        const float breath = t < 0.035f ? 0.95f : 0.22f;
        const float f0 = glide(t, length, fromHz, toHz) * (1.0f + vibrato * wobble.sine(6.5f));
        return voice.next(f0, v.f1, v.f2, v.f3, breath) * gain * swell(t, length, 0.02f, length * 0.5f);
    });
}

/// A bolt or latch: a click, a knock and a small thud.
inline void latch(Sound& s, float at, float gain, std::uint32_t seed) {
    click(s, at, 2100.0f, gain * 0.7f, seed);
    knock(s, at + 0.012f, 1150.0f, gain * 0.5f, seed + 1);
    thud(s, at + 0.01f, 190.0f, 110.0f, 0.03f, gain * 0.5f, seed + 2);
}

// --- the recipes ------------------------------------------------------------------------------

/// An item set down on a table or the floor.
inline void soundPut(Sound& s) {
    thud(s, 0.0f, 150.0f, 62.0f, 0.055f, 0.9f, 11);
    knock(s, 0.002f, 900.0f, 0.5f, 12);
    knock(s, 0.05f, 1500.0f, 0.12f, 13);  // a small rattle as it settles
    reverb(s, 0.12f, 0.8f);
}

/// Sparks and a crackling hum.
inline void electric(Sound& s) {
    Noise noise(21);
    Osc hum;
    OnePole flicker(9.0f);
    const float length = s.seconds();
    add(s, 0.0f, length, [&](float t) {
        const float f = std::max(0.0f, flicker.lowpass(noise.white() * 4.0f));
        return (hum.saw(100.0f) * 0.25f + hum.sine(50.0f) * 0.1f) * f * swell(t, length, 0.02f, 0.3f);
    });
    Noise when(22);
    for (int i = 0; i < 34; ++i) {
        const float at = std::pow(when.range(0.0f, 1.0f), 1.3f) * (length - 0.15f);
        const float g = when.range(0.25f, 1.0f);
        const float tau = when.range(0.0015f, 0.006f);
        auto hiss = highpass(when.range(1800.0f, 4200.0f));
        Noise burst(100 + static_cast<std::uint32_t>(i));
        add(s, at, tau * 6.0f, [&](float t) { return hiss.process(burst.white()) * g * decay(t, tau); });
    }
    Osc zap;  // one bright arc
    add(s, 0.05f, 0.25f, [&](float t) { return zap.saw(glide(t, 0.25f, 3200.0f, 900.0f)) * 0.08f * decay(t, 0.08f); });
    saturate(s, 1.6f);
}

/// Three gulps from a bottle.
inline void soundDrink(Sound& s) {
    const float starts[] = {0.02f, 0.42f, 0.86f};
    for (int i = 0; i < 3; ++i) {
        const float at = starts[i];
        const float shift = 1.0f + 0.06f * static_cast<float>(i);
        Osc glug;
        add(s, at, 0.12f, [&](float t) { return glug.sine(glide(t, 0.07f, 190.0f * shift, 520.0f * shift)) * 0.8f * strike(t, 0.006f, 0.04f); });
        thud(s, at + 0.01f, 110.0f, 70.0f, 0.04f, 0.45f, 30 + static_cast<std::uint32_t>(i));
        Noise liquid(40 + static_cast<std::uint32_t>(i));
        auto wet = bandpass(700.0f, 2.0f);
        add(s, at + 0.06f, 0.25f, [&](float t) { return wet.process(liquid.white()) * 0.25f * swell(t, 0.25f, 0.03f, 0.15f); });
        for (int b = 0; b < 3; ++b) {  // bubbles rising in the bottle
            Osc bubble;
            const float f = 900.0f + 250.0f * static_cast<float>(b) + 120.0f * static_cast<float>(i);
            add(s, at + 0.13f + 0.05f * static_cast<float>(b), 0.05f,
                [&](float t) { return bubble.sine(glide(t, 0.03f, f, f * 1.5f)) * 0.18f * decay(t, 0.012f); });
        }
    }
    reverb(s, 0.1f, 0.6f);
}

/// A cabinet door on old hinges.
inline void soundCabinet(Sound& s) {
    creak(s, 0.0f, 0.8f, [](float t) { return 80.0f + 140.0f * std::sin(3.9f * t); }, 1.3f, 0.5f, 51);
    knock(s, 0.82f, 700.0f, 0.45f, 52);
    reverb(s, 0.15f, 0.7f);
}

/// A big door swinging open on a long, rising creak.
inline void doorOpen(Sound& s) {
    latch(s, 0.0f, 0.6f, 61);
    creak(s, 0.08f, 1.45f, [](float t) { return 35.0f + 90.0f * std::sin(2.1f * t) + 20.0f * std::sin(9.0f * t); }, 0.85f, 0.55f, 62);
    reverb(s, 0.25f, 1.1f);
}

/// A door pushed shut: the slab, then the latch.
inline void doorClose(Sound& s) {
    thud(s, 0.0f, 95.0f, 48.0f, 0.11f, 1.0f, 71);
    knock(s, 0.004f, 420.0f, 0.5f, 72);
    latch(s, 0.06f, 0.45f, 73);
    reverb(s, 0.22f, 1.1f);
}

/// The house's other doors: a shorter, higher creak that ends against the frame.
inline void soundDoor2(Sound& s) {
    latch(s, 0.0f, 0.5f, 81);
    creak(s, 0.06f, 0.8f, [](float t) { return 70.0f + 110.0f * t + 30.0f * std::sin(14.0f * t); }, 1.05f, 0.5f, 82);
    thud(s, 0.9f, 120.0f, 70.0f, 0.06f, 0.5f, 83);
    reverb(s, 0.22f, 1.0f);
}

/// The dog barking twice.
inline void soundDogVoice(Sound& s) {
    bark(s, 0.03f, 430.0f, 1.0f, 0.3f, 91);
    bark(s, 0.36f, 410.0f, 0.9f, 0.32f, 92);
    saturate(s, 1.8f);
    reverb(s, 0.18f, 1.0f);
}

/// The dog's growl rising into a snarl as it lunges.
inline void soundDogAttack(Sound& s) {
    Voice growl(101);
    Osc roll;
    Noise jitter(102);
    add(s, 0.0f, 1.0f, [&](float t) {
        const float f0 = 88.0f + 25.0f * t + 6.0f * jitter.white();
        const float rolling = 0.55f + 0.45f * roll.sine(23.0f);
        return growl.next(f0, 520.0f + 120.0f * t, 1150.0f, 2500.0f, 0.45f) * rolling * swell(t, 1.0f, 0.15f, 0.05f) * 1.3f;
    });
    bark(s, 0.97f, 560.0f, 1.4f, 0.5f, 103);
    bark(s, 1.22f, 600.0f, 1.2f, 0.55f, 104);
    saturate(s, 2.4f);
    reverb(s, 0.12f, 0.9f);
}

/// Dogs barking far away across the grounds.
inline void soundDogs(Sound& s) {
    Noise when(111);
    for (int i = 0; i < 9; ++i) {
        const bool second = i % 3 == 2;
        const float at = 0.1f + static_cast<float>(i) * 0.37f + when.range(0.0f, 0.12f);
        bark(s, at, second ? 560.0f : 420.0f, second ? 0.5f : 0.8f, 0.3f, 120 + static_cast<std::uint32_t>(i));
    }
    auto far = lowpass(1300.0f);
    for (float& v : s.samples) v = far.process(v);
    reverb(s, 0.55f, 2.2f, 0.84f);
}

/// A boot striking a body.
inline void kickSound(Sound& s) {
    Noise noise(131);
    auto slap = highpass(1200.0f);
    add(s, 0.0f, 0.03f, [&](float t) { return slap.process(noise.white()) * 0.7f * decay(t, 0.005f); });
    thud(s, 0.002f, 140.0f, 45.0f, 0.08f, 1.0f, 132);
    auto cloth = bandpass(2200.0f, 1.2f);
    add(s, 0.0f, 0.12f, [&](float t) { return cloth.process(noise.white()) * 0.25f * decay(t, 0.03f); });
    saturate(s, 1.5f);
    reverb(s, 0.12f, 0.8f);
}

/// A body falling to the floor.
inline void deadman(Sound& s) {
    Noise noise(141);
    auto rustle = bandpass(1600.0f, 0.9f);
    add(s, 0.0f, 0.3f, [&](float t) { return rustle.process(noise.white()) * 0.2f * swell(t, 0.3f, 0.2f, 0.05f); });
    thud(s, 0.24f, 75.0f, 36.0f, 0.24f, 1.0f, 142);
    knock(s, 0.245f, 300.0f, 0.4f, 143);
    thud(s, 0.58f, 90.0f, 50.0f, 0.09f, 0.45f, 144);  // a limb settling
    reverb(s, 0.2f, 1.2f);
}

/// A body thrown onto wooden boards: a heavy thump, the head knocking, a breath knocked out.
inline void soundDropMe(Sound& s) {
    thud(s, 0.0f, 95.0f, 38.0f, 0.2f, 1.0f, 151);
    knock(s, 0.09f, 260.0f, 0.5f, 152);
    Voice gasp(153);
    add(s, 0.12f, 0.45f, [&](float t) {
        return gasp.next(glide(t, 0.45f, 170.0f, 120.0f), 650.0f, 1100.0f, 2500.0f, 0.85f) * 0.25f * swell(t, 0.45f, 0.02f, 0.3f);
    });
    reverb(s, 0.18f, 1.0f);
}

/// A body dragged over rough boards: cloth scraping in three slow pulls, the heels bumping; loops.
inline void soundDrag(Sound& s) {
    Noise noise(181);
    auto scrape = bandpass(900.0f, 0.8f);
    auto rumble = lowpass(220.0f);
    const float pull = 0.8f;
    add(s, 0.0f, s.seconds(), [&](float t) {
        const float phase = std::fmod(t, pull) / pull;
        const float strength = std::sin(3.14159265f * phase);  // silent between pulls, so the loop joins
        return (scrape.process(noise.white()) * 0.5f + rumble.process(noise.brown()) * 0.8f) * strength;
    });
    for (int i = 0; i < 3; ++i) knock(s, 0.1f + pull * static_cast<float>(i), 140.0f, 0.25f, 182 + static_cast<std::uint32_t>(i));
}

/// A man's whistle through the fingers calling the dogs: two long, shrill rising blasts.
inline void soundSvist(Sound& s) {
    Osc tone;
    Noise air(161);
    auto hiss = bandpass(3200.0f, 3.0f);
    const auto blast = [&](float at, float length, float from, float to) {
        add(s, at, length, [&](float t) {
            const float f = glide(t, length * 0.3f, from, to) * (1.0f + 0.01f * tone.sine(6.0f));
            return (tone.sine(f) * 0.8f + hiss.process(air.white()) * 0.15f) * swell(t, length, 0.04f, 0.12f);
        });
    };
    blast(0.02f, 0.55f, 1900.0f, 2900.0f);
    blast(0.75f, 0.9f, 2000.0f, 3100.0f);
    reverb(s, 0.35f, 1.6f);
}

/// The player's last breaths: a choked gasp, a wet rattle, a long sigh that fades out.
inline void soundDeathMe(Sound& s) {
    Voice voice(171);
    Noise rattle(172);
    add(s, 0.0f, 0.35f, [&](float t) {
        return voice.next(glide(t, 0.35f, 210.0f, 260.0f), 700.0f, 1200.0f, 2600.0f, 0.6f) * 0.5f * swell(t, 0.35f, 0.02f, 0.1f);
    });
    add(s, 0.45f, 0.7f, [&](float t) {
        const float shake = 0.5f + 0.5f * std::sin(2.0f * 3.14159265f * 28.0f * t) * (rattle.white() * 0.3f + 0.7f);
        return voice.next(110.0f, 500.0f, 900.0f, 2400.0f, 0.7f) * 0.4f * shake * swell(t, 0.7f, 0.05f, 0.2f);
    });
    add(s, 1.25f, 1.4f, [&](float t) {
        return voice.next(glide(t, 1.4f, 130.0f, 70.0f), 550.0f, 950.0f, 2300.0f, 0.92f) * 0.35f * swell(t, 1.4f, 0.1f, 1.0f);
    });
    reverb(s, 0.2f, 1.2f);
}

/// A laugh: `count` syllables, `spacing` apart, each sliding down to `fall` times the pitch
/// that `pitch(i)` gives, at the loudness `gain(i)`.
template <class Pitch, class Gain>
void laugh(Sound& s, int count, float spacing, float length, Vowel vowel, float fall, float vibrato, Pitch pitch,
           Gain gain, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const float f0 = pitch(static_cast<float>(i));
        laughSyllable(s, 0.04f + static_cast<float>(i) * spacing, length, f0, f0 * fall, vowel, vibrato,
                      gain(static_cast<float>(i)), seed + static_cast<std::uint32_t>(i));
    }
}

/// The grandpa's low, wheezing "heh heh heh".
inline void soundGrandpaLaught1(Sound& s) {
    laugh(s, 6, 0.24f, 0.17f, {620.0f, 1150.0f, 2450.0f}, 0.86f, 0.03f, [](float i) { return 128.0f - 5.0f * i; },
          [](float i) { return 1.0f - 0.1f * i; }, 150);
    Noise noise(159);
    auto wheeze = bandpass(1900.0f, 3.0f);
    add(s, 1.55f, 0.35f, [&](float t) { return wheeze.process(noise.white()) * 0.5f * swell(t, 0.35f, 0.12f, 0.15f); });
    reverb(s, 0.2f, 1.1f);
}

/// The granny's high cackle, "hee hee hee", rising and falling.
inline void soundGrannyLaught1(Sound& s) {
    auto arc = [](float i) { return std::sin(i / 7.0f * 3.1f); };
    laugh(s, 8, 0.17f, 0.12f, {380.0f, 2250.0f, 3000.0f}, 0.86f, 0.05f, [&](float i) { return 315.0f + 73.0f * arc(i); },
          [&](float i) { return 0.8f + 0.2f * arc(i); }, 160);
    reverb(s, 0.2f, 1.1f);
}

/// The granny's slower, mocking "ha... ha... ha".
inline void soundGrannyLaught2(Sound& s) {
    laugh(s, 5, 0.34f, 0.23f, {820.0f, 1320.0f, 2750.0f}, 0.8f, 0.07f, [](float i) { return 265.0f - 14.0f * i; },
          [](float i) { return 1.0f - 0.12f * i; }, 170);
    reverb(s, 0.25f, 1.2f);
}

/// The safe's dial and bolt.
inline void safeclick(Sound& s) {
    click(s, 0.0f, 2900.0f, 0.9f, 181);
    click(s, 0.09f, 2600.0f, 0.8f, 182);
    thud(s, 0.095f, 220.0f, 140.0f, 0.03f, 0.4f, 183);
    reverb(s, 0.08f, 0.5f);
}

/// A metal bolt scraping back, a clank, and a squealing hinge.
inline void openMetal(Sound& s) {
    Noise noise(191);
    auto grit = bandpass(2000.0f, 6.0f);
    Osc judder;
    add(s, 0.0f, 0.36f, [&](float t) {
        grit.tune(sweep(t, 0.36f, 2000.0f, 3400.0f), 6.0f);
        return grit.process(noise.white()) * (0.6f + 0.4f * judder.square(38.0f)) * swell(t, 0.36f, 0.03f, 0.05f) * 0.8f;
    });
    addPartials(s, 0.38f, 420.0f, {1.0f, 2.76f, 5.40f, 8.93f}, 0.35f, 0.8f);
    thud(s, 0.38f, 160.0f, 90.0f, 0.05f, 0.5f, 192);
    Osc squeal;
    Osc wobble;
    add(s, 0.55f, 0.65f, [&](float t) {
        const float f = sweep(t, 0.65f, 1850.0f, 2300.0f) * (1.0f + 0.01f * wobble.sine(7.0f));
        return (squeal.sine(f) + 0.3f * squeal.sine(f * 2.01f)) * 0.12f * swell(t, 0.65f, 0.1f, 0.25f);
    });
    reverb(s, 0.25f, 1.0f);
}

/// The keypad accepting the code: two rising tones and the lock letting go.
inline void openCode(Sound& s) {
    Osc a, b;
    add(s, 0.0f, 0.1f, [&](float t) { return (a.sine(880.0f) + 0.2f * a.sine(1760.0f)) * 0.5f * swell(t, 0.1f, 0.004f, 0.03f); });
    add(s, 0.12f, 0.14f, [&](float t) { return (b.sine(1318.5f) + 0.2f * b.sine(2637.0f)) * 0.5f * swell(t, 0.14f, 0.004f, 0.05f); });
    latch(s, 0.34f, 0.9f, 201);
    thud(s, 0.36f, 150.0f, 75.0f, 0.07f, 0.6f, 202);
    reverb(s, 0.15f, 0.8f);
}

/// A keypad button.
inline void soundBeep(Sound& s) {
    Osc tone;
    const float length = s.seconds() - 0.02f;
    add(s, 0.0f, length, [&](float t) {
        return (tone.sine(1200.0f) + 0.3f * tone.sine(2400.0f) + 0.12f * tone.sine(3600.0f)) * swell(t, length, 0.004f, 0.03f);
    });
}

/// A step on old floorboards; `variant` changes weight, brightness and the board's answer.
inline void footstep(Sound& s, int variant) {
    const float v = static_cast<float>(variant);
    const auto seed = static_cast<std::uint32_t>(210 + 10 * variant);
    thud(s, 0.0f, 105.0f - 6.0f * v, 58.0f, 0.035f, 0.9f, seed);
    Noise noise(seed + 1);
    auto scuff = bandpass(1150.0f + 180.0f * v, 1.6f);
    add(s, 0.0f, 0.09f, [&](float t) { return scuff.process(noise.white()) * 0.45f * strike(t, 0.003f, 0.018f); });
    knock(s, 0.045f, 520.0f + 60.0f * v, 0.2f, seed + 2);  // the toe coming down
    if (variant % 2 == 1)
        creak(s, 0.05f, 0.16f, [](float) { return 140.0f; }, 1.2f, 0.12f, seed + 3);
    reverb(s, 0.15f, 0.9f);
}
inline void footstep1(Sound& s) { footstep(s, 0); }
inline void footstep2(Sound& s) { footstep(s, 1); }
inline void footstep3(Sound& s) { footstep(s, 2); }
inline void footstep4(Sound& s) { footstep(s, 3); }

/// The old couple's walk, looped under a walking figure: slow, heavy, a little dragging.
inline void stepsOld(Sound& s) {
    const float pace = s.seconds() / 4.0f;
    for (int i = 0; i < 4; ++i) {
        const float at = pace * static_cast<float>(i) + 0.02f;
        const auto seed = static_cast<std::uint32_t>(610 + 7 * i);
        thud(s, at, 96.0f - 4.0f * static_cast<float>(i % 2), 55.0f, 0.04f, 0.85f, seed);
        knock(s, at + 0.06f, 480.0f + 40.0f * static_cast<float>(i % 2), 0.16f, seed + 1);
        Noise noise(seed + 2);
        auto drag = bandpass(900.0f, 1.2f);
        add(s, at + 0.08f, 0.22f, [&](float t) { return drag.process(noise.white()) * 0.12f * swell(t, 0.22f, 0.05f, 0.12f); });
    }
    reverb(s, 0.12f, 0.9f);
}

/// A big dog's paws on earth and boards, looped: quick soft pads with the claws ticking.
inline void stepsDog(Sound& s) {
    const float pace = s.seconds() / 8.0f;
    for (int i = 0; i < 8; ++i) {
        const float at = pace * static_cast<float>(i) + 0.01f;
        const auto seed = static_cast<std::uint32_t>(710 + 5 * i);
        thud(s, at, 150.0f, 90.0f, 0.02f, 0.45f, seed);
        click(s, at + 0.012f, 3200.0f + 150.0f * static_cast<float>(i % 3), 0.08f, seed + 1);
    }
    reverb(s, 0.08f, 0.7f);
}

/// A menu button.
inline void click(Sound& s) {
    click(s, 0.0f, 2200.0f, 0.8f, 241);
    Osc body;
    add(s, 0.0f, 0.04f, [&](float t) { return body.sine(420.0f) * 0.35f * decay(t, 0.009f); });
}

/// A pop-up window opening: a soft rising pop.
inline void windowOpen(Sound& s) {
    Osc pop;
    add(s, 0.0f, 0.25f, [&](float t) {
        const float f = glide(t, 0.07f, 280.0f, 900.0f);
        return (pop.sine(f) + 0.25f * pop.sine(f * 2.0f)) * strike(t, 0.002f, 0.05f);
    });
    Noise noise(251);
    auto puff = bandpass(1800.0f, 1.0f);
    add(s, 0.0f, 0.05f, [&](float t) { return puff.process(noise.white()) * 0.3f * decay(t, 0.01f); });
    reverb(s, 0.15f, 0.6f);
}

/// One peg of the prize wheel passing the pointer.
inline void tick(Sound& s, float at, float gain, std::uint32_t seed) {
    Noise noise(seed);
    auto snap = bandpass(3000.0f, 4.0f);
    add(s, at, 0.02f, [&](float t) { return snap.process(noise.white()) * gain * 2.0f * decay(t, 0.0035f); });
    addPartials(s, at, 1400.0f, {1.0f, 2.1f}, 0.006f, gain * 0.5f);
}
inline void wheelTick(Sound& s) { tick(s, 0.0f, 1.0f, 261); }

/// The prize wheel spinning down: the ticks slow as it loses speed.
inline void wheelSpin(Sound& s) {
    const float length = s.seconds();
    const float startRate = 22.0f;  // pegs per second at the start
    float pegs = 0.0f;
    std::uint32_t seed = 270;
    for (float t = 0.0f; t < length - 0.1f; t += 0.001f) {
        const float rate = startRate * (1.0f - t / length) * (1.0f - t / length) + 0.5f;
        pegs += rate * 0.001f;
        if (pegs >= 1.0f) {
            pegs -= 1.0f;
            tick(s, t, 0.6f + 0.4f * (1.0f - t / length), seed++);
        }
    }
    Noise air(299);
    auto whir = bandpass(600.0f, 0.8f);
    add(s, 0.0f, length, [&](float t) { return whir.process(air.white()) * 0.05f * (1.0f - t / length); });
}

/// The chapters' music: a dark drone that loops without a seam. Every oscillator makes a whole
/// number of cycles in the loop and the noise repeats with it; two loops are rendered so that
/// the filters and the reverb are settled, and the second is kept.
inline void musicLoop(Sound& s) {
    const float loop = s.seconds();
    Sound two(loop * 2.0f, s.rate);
    const float lfo = 1.0f / loop;  // one cycle per loop

    std::vector<float> wind(s.samples.size());
    Noise noise(301);
    for (float& v : wind) v = noise.white();

    struct Drone {
        float hz, gain;
        Osc osc;
    };
    Drone drones[] = {{55.0f, 0.5f, Osc(0.0f)}, {55.25f, 0.45f, Osc(0.3f)}, {82.5f, 0.28f, Osc(0.6f)},
                      {110.0f, 0.18f, Osc(0.1f)}, {130.8125f, 0.12f, Osc(0.5f)}, {155.5625f, 0.1f, Osc(0.8f)}};
    auto dark = lowpass(300.0f, 1.2f);
    auto gust = bandpass(500.0f, 3.0f);
    Osc glass1, glass2;
    std::size_t i = 0;
    float padLevel = 0.0f, airLevel = 0.0f;
    add(two, 0.0f, loop * 2.0f, [&](float t) {
        if (i % 64 == 0) {  // the slow movements change far slower than this
            const float phase = kTwoPi * lfo * t;
            dark.tune(260.0f + 180.0f * std::sin(phase), 1.3f);
            gust.tune(450.0f + 250.0f * std::sin(3.0f * phase + 1.0f), 3.0f);
            const float p = 0.5f + 0.5f * std::sin(2.0f * phase - 1.2f);
            padLevel = p * p;
            airLevel = 0.22f * (0.6f + 0.4f * std::sin(4.0f * phase));
        }
        float drone = 0.0f;
        for (auto& d : drones) drone += d.osc.saw(d.hz) * d.gain;
        drone = dark.process(drone);
        const float pad = (glass1.triangle(622.25f) * 0.06f + glass2.triangle(659.25f) * 0.04f) * padLevel;
        const float air = gust.process(wind[i % wind.size()]) * airLevel;
        ++i;
        return drone + pad + air;
    });
    // A far-off bell tolls twice per loop.
    for (float at : {loop * 0.25f, loop * 1.25f, loop * 0.75f, loop * 1.75f}) addPartials(two, at, 196.0f, {1.0f, 2.0f, 2.4f, 3.0f, 4.07f}, 1.6f, 0.1f);
    reverb(two, 0.3f, 2.0f, 0.82f);
    std::copy(two.samples.begin() + static_cast<std::ptrdiff_t>(s.samples.size()), two.samples.end(), s.samples.begin());
}

/// The ending of chapter two: a quiet tune in C major over the hiss of the river, looped.
inline void finishTheme(Sound& s) {
    const float tune[] = {261.63f, 329.63f, 392.0f, 523.25f, 493.88f, 392.0f,
                          440.0f,  349.23f, 392.0f, 329.63f, 293.66f, 261.63f};
    for (int i = 0; i < 12; ++i) addPartials(s, static_cast<float>(i), tune[i], {1.0f, 2.0f, 3.0f}, 1.4f, 0.22f);
    for (float at : {0.0f, 4.0f, 8.0f}) addPartials(s, at, 130.81f, {1.0f, 2.0f}, 4.0f, 0.18f);
    Noise noise(461);
    auto water = lowpass(700.0f);
    add(s, 0.0f, s.seconds(), [&](float) { return water.process(noise.white()) * 0.05f; });
    reverb(s, 0.3f, 1.5f);
    // Both ends fade to silence, so that the loop joins without a click.
    const std::size_t fade = static_cast<std::size_t>(0.4f * static_cast<float>(s.rate));
    for (std::size_t i = 0; i < fade && i < s.samples.size() / 2; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s.samples[i] *= g;
        s.samples[s.samples.size() - 1 - i] *= g;
    }
}

/// A horror sting: a boom under a screeching dissonant cluster.
inline void sting(Sound& s) {
    thud(s, 0.0f, 62.0f, 32.0f, 0.5f, 1.0f, 311);
    const float cluster[] = {311.1f, 329.6f, 466.2f, 493.9f, 698.5f};
    Noise jitter(312);
    for (float f : cluster) {
        Osc a(jitter.range(0.0f, 1.0f)), b(jitter.range(0.0f, 1.0f)), vib(jitter.range(0.0f, 1.0f));
        auto bow = lowpass(2600.0f, 0.9f);
        add(s, 0.0f, s.seconds(), [&](float t) {
            const float hz = f * (1.0f + 0.006f * vib.sine(5.5f));
            return bow.process(a.saw(hz) + b.saw(hz * 1.004f)) * 0.18f * strike(t, 0.015f, 0.9f);
        });
    }
    Osc screech, shake;
    auto thin = bandpass(1800.0f, 2.0f);
    add(s, 0.0f, 1.6f, [&](float t) {
        const float hz = sweep(t, 1.6f, 1760.0f, 1690.0f) * (1.0f + 0.012f * shake.sine(9.0f));
        return thin.process(screech.saw(hz)) * 0.5f * strike(t, 0.01f, 0.5f);
    });
    saturate(s, 1.5f);
    reverb(s, 0.35f, 1.8f, 0.82f);
}

/// Wood splitting: a heavy blow, cracks and the staves clattering down.
inline void breakwood(Sound& s) {
    thud(s, 0.0f, 140.0f, 55.0f, 0.08f, 1.0f, 301);
    Noise when(302);
    for (int i = 0; i < 9; ++i) {
        const float at = 0.01f + 0.05f * static_cast<float>(i) * when.range(0.6f, 1.4f);
        knock(s, at, when.range(500.0f, 1400.0f), when.range(0.3f, 0.8f), 310 + static_cast<std::uint32_t>(i));
    }
    for (int i = 0; i < 5; ++i) thud(s, 0.3f + 0.11f * static_cast<float>(i), 170.0f, 90.0f, 0.03f, 0.35f, 330 + static_cast<std::uint32_t>(i));
    reverb(s, 0.2f, 0.9f);
}

/// A wall caving in: the hammer's blow, a long crumbling rumble and chunks landing.
inline void wallBreak(Sound& s) {
    thud(s, 0.0f, 110.0f, 40.0f, 0.12f, 1.0f, 341);
    Noise rubble(342);
    auto dull = lowpass(900.0f);
    add(s, 0.04f, 1.2f, [&](float t) { return dull.process(rubble.white()) * 0.5f * swell(t, 1.2f, 0.05f, 0.8f); });
    Noise when(343);
    for (int i = 0; i < 8; ++i)
        thud(s, 0.2f + 0.12f * static_cast<float>(i) * when.range(0.7f, 1.3f), when.range(120.0f, 220.0f), 60.0f, 0.04f,
             when.range(0.3f, 0.6f), 350 + static_cast<std::uint32_t>(i));
    reverb(s, 0.3f, 1.3f);
}

/// A door torn from its hinges crashing onto the floor.
inline void soundDoorCrash(Sound& s) {
    creak(s, 0.0f, 0.35f, [](float t) { return 120.0f + 300.0f * t; }, 0.9f, 0.4f, 361);
    thud(s, 0.36f, 90.0f, 38.0f, 0.16f, 1.0f, 362);
    knock(s, 0.37f, 380.0f, 0.7f, 363);
    thud(s, 0.55f, 120.0f, 60.0f, 0.05f, 0.35f, 364);  // it bounces once
    reverb(s, 0.3f, 1.2f);
}

/// The current cut: a last spark and a relay falling back, then the hum dies away.
inline void soundElectricalReset(Sound& s) {
    Noise noise(371);
    auto hiss = highpass(2500.0f);
    add(s, 0.0f, 0.08f, [&](float t) { return hiss.process(noise.white()) * 0.9f * decay(t, 0.02f); });
    click(s, 0.12f, 1700.0f, 0.8f, 372);
    Osc hum;
    add(s, 0.0f, 0.9f, [&](float t) { return hum.saw(glide(t, 0.9f, 100.0f, 40.0f)) * 0.2f * decay(t, 0.3f); });
    reverb(s, 0.12f, 0.6f);
}

/// A task done: a rising three-note chime.
inline void soundComplete(Sound& s) {
    const float notes[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i)
        addPartials(s, 0.12f * static_cast<float>(i), notes[i], {1.0f, 2.0f, 3.01f}, 0.35f, 0.35f);
    reverb(s, 0.2f, 0.9f);
}

/// Metal parts struck together on the bench.
inline void metalhit(Sound& s) {
    click(s, 0.0f, 2400.0f, 0.9f, 381);
    addPartials(s, 0.0f, 610.0f, {1.0f, 2.76f, 5.4f, 8.93f}, 0.25f, 0.5f);
    click(s, 0.18f, 2100.0f, 0.5f, 382);
    addPartials(s, 0.18f, 720.0f, {1.0f, 2.76f, 5.4f}, 0.15f, 0.3f);
    reverb(s, 0.15f, 0.7f);
}

/// The car bursting through the gate: boards splintering against the bonnet.
inline void soundBoxCrash(Sound& s) {
    thud(s, 0.0f, 100.0f, 42.0f, 0.14f, 1.0f, 391);
    Noise when(392);
    for (int i = 0; i < 12; ++i)
        knock(s, 0.02f + 0.04f * static_cast<float>(i) * when.range(0.5f, 1.5f), when.range(400.0f, 1300.0f),
              when.range(0.3f, 0.9f), 400 + static_cast<std::uint32_t>(i));
    reverb(s, 0.25f, 1.1f);
}

/// What was left of the gate falling behind the car.
inline void soundBoxCrash2(Sound& s) {
    thud(s, 0.0f, 130.0f, 60.0f, 0.07f, 0.8f, 421);
    for (int i = 0; i < 4; ++i) knock(s, 0.08f + 0.1f * static_cast<float>(i), 700.0f - 80.0f * static_cast<float>(i), 0.5f, 430 + static_cast<std::uint32_t>(i));
    reverb(s, 0.25f, 1.1f);
}

/// An old engine idling and pulling: a low rumble of firing pulses.
inline void carEngine(Sound& s) {
    Osc firing;
    Osc body;
    Noise noise(441);
    auto rumble = lowpass(300.0f);
    const float length = s.seconds();
    add(s, 0.0f, length, [&](float) {
        const float pulse = std::max(0.0f, firing.sine(38.0f));
        return (body.saw(38.0f) * 0.3f + rumble.process(noise.white()) * 0.8f) * (0.4f + 0.6f * pulse);
    });
}

/// A radio between stations playing an old tune: a slow melody under hiss.
inline void radioMusic(Sound& s) {
    const float tune[] = {392.0f, 440.0f, 493.88f, 440.0f, 392.0f, 329.63f, 293.66f, 329.63f};
    for (int i = 0; i < 8; ++i)
        addPartials(s, 0.5f * static_cast<float>(i), tune[i], {1.0f, 2.0f, 3.0f}, 0.3f, 0.3f);
    Noise noise(451);
    auto hiss = bandpass(3000.0f, 0.8f);
    add(s, 0.0f, s.seconds(), [&](float) { return hiss.process(noise.white()) * 0.08f; });
}

// --- the table --------------------------------------------------------------------------------

/// One clip: its file name under sounds/, its length, its peak level and how it is made.
/// A looping clip keeps its ends as they are; the others get short fades.
struct Recipe {
    const char* name;
    float seconds;
    float peak;
    void (*make)(Sound&);
    bool loop = false;
};

inline std::span<const Recipe> recipes() {
    static const Recipe table[] = {
        {"SoundPut", 0.35f, 0.8f, soundPut},
        {"electricsound", 1.2f, 0.8f, electric},
        {"SoundDrink", 1.3f, 0.8f, soundDrink},
        {"SoundCabinet", 1.0f, 0.8f, soundCabinet},
        {"doorOpen", 1.7f, 0.85f, doorOpen},
        {"doorClose", 0.7f, 0.9f, doorClose},
        {"SoundDoor2", 1.2f, 0.85f, soundDoor2},
        {"soundDogVoice", 0.8f, 0.9f, soundDogVoice},
        {"soundDogAttack", 1.6f, 0.95f, soundDogAttack},
        {"SoundDogs", 3.8f, 0.6f, soundDogs},
        {"kickSound", 0.45f, 0.95f, kickSound},
        {"deadman", 1.3f, 0.95f, deadman},
        {"SoundDropMe", 0.9f, 0.95f, soundDropMe},
        {"SoundSvist", 1.9f, 0.8f, soundSvist},
        {"soundDrag", 2.4f, 0.6f, soundDrag, true},
        {"SoundDeathMe", 2.8f, 0.85f, soundDeathMe},
        {"SoundGrandpaLaught1", 2.0f, 0.85f, soundGrandpaLaught1},
        {"SoundGrannyLaught1", 1.6f, 0.85f, soundGrannyLaught1},
        {"SoundGrannyLaught2", 2.0f, 0.85f, soundGrannyLaught2},
        {"safeclick", 0.3f, 0.75f, safeclick},
        {"OpenMetal", 1.4f, 0.85f, openMetal},
        {"openCode", 0.8f, 0.8f, openCode},
        {"soundBeep", 0.15f, 0.5f, soundBeep},
        {"footstep1", 0.3f, 0.6f, footstep1},
        {"footstep2", 0.3f, 0.6f, footstep2},
        {"footstep3", 0.3f, 0.6f, footstep3},
        {"footstep4", 0.3f, 0.6f, footstep4},
        {"stepsOld", 2.4f, 0.6f, stepsOld, true},
        {"stepsDog", 1.2f, 0.5f, stepsDog, true},
        {"click", 0.08f, 0.6f, click},
        {"windowOpen", 0.3f, 0.6f, windowOpen},
        {"wheelTick", 0.05f, 0.6f, wheelTick},
        {"wheelSpin", 4.0f, 0.6f, wheelSpin},
        {"musicLoop", 16.0f, 0.5f, musicLoop, true},
        {"sting", 2.8f, 0.95f, sting},
        {"breakwood", 0.9f, 0.9f, breakwood},
        {"wallBreak", 1.6f, 0.95f, wallBreak},
        {"SoundDoorCrash", 1.1f, 0.95f, soundDoorCrash},
        {"SoundElectricalReset", 0.9f, 0.8f, soundElectricalReset},
        {"SoundComplete", 1.0f, 0.7f, soundComplete},
        {"metalhit", 0.6f, 0.8f, metalhit},
        {"SoundBoxCrash", 0.9f, 0.95f, soundBoxCrash},
        {"SoundBoxCrash2", 0.7f, 0.85f, soundBoxCrash2},
        {"carEngine", 2.0f, 0.6f, carEngine},
        {"radioMusic", 4.0f, 0.5f, radioMusic},
        {"finishTheme", 12.0f, 0.5f, finishTheme, true},
    };
    return table;
}

/// Renders one recipe into a finished clip.
inline Sound render(const Recipe& recipe) {
    Sound s(recipe.seconds);
    recipe.make(s);
    if (!recipe.loop) fadeEdges(s);
    normalize(s, recipe.peak);
    return s;
}

} // namespace sounds
