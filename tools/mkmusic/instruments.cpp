// Each sample is made at the rate it plays at on its reference note, starts and ends at zero, and a
// looped one repeats a whole number of cycles, so that nothing clicks.
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace mkmusic {
namespace {
constexpr double pi = 3.14159265358979323846;

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A fixed noise source, so that every build writes the same bytes.
struct Noise {
    uint32_t state;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Peak-normalised to 120 of 127, with the two leading zero bytes of the Amiga's idle loop.
std::vector<int8_t> to_bytes(std::vector<double> w)
{
    if (w.size() % 2 != 0) w.push_back(0.0);
    double peak = 1e-9;
    for (double v : w) peak = std::max(peak, std::fabs(v));
    std::vector<int8_t> out(w.size());
    for (size_t i = 0; i < w.size(); ++i)
        out[i] = static_cast<int8_t>(std::lround(std::clamp(w[i] / peak * 120.0, -127.0, 127.0)));
    out[0] = out[1] = 0;
    return out;
}

// A smooth rise from 0 to 1 over n samples.
double rise(size_t i, size_t n) { return i >= n ? 1.0 : 0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / n); }

// Sample i of n of a tone that dies away by itself: risen over rise_n samples, faded out straight
// over the last fade.
double shaped(double v, size_t i, size_t n, size_t rise_n, size_t fade)
{
    v *= rise(i, rise_n);
    if (i + fade >= n) v *= static_cast<double>(n - i) / fade;
    return v;
}

Voice voice_of(const char* name, std::vector<double> w)
{
    Voice voice;
    voice.sample.name = name;
    voice.sample.data = to_bytes(std::move(w));
    return voice;
}

// A sustained tone: an attack, then a loop of a whole number of cycles. harmonic(h, a) gives the
// amplitude of harmonic h while the attack is at a (0..1).
template <class Harmonic>
Voice sustained(const char* name, double base_midi, double attack_s, int harmonics, Harmonic harmonic, double breath)
{
    const double rate = rate_of_note(12);
    const double cycle = rate / midi_hz(base_midi);
    // The loop length (even, in bytes) that holds a whole number of cycles closest to true pitch.
    int best_cycles = 0, best_length = 0;
    double best_error = 1e9;
    for (int c = 24; c <= 160; ++c) {
        const int length = 2 * static_cast<int>(std::lround(c * cycle / 2.0));
        const double error = std::fabs(std::log2(length / (c * cycle)));
        if (error < best_error) best_error = error, best_cycles = c, best_length = length;
    }
    if (best_error * 1200.0 > 3.0) throw std::runtime_error(std::string("cannot tune the loop of ") + name);
    const double freq = best_cycles * rate / best_length;  // exactly periodic over the loop
    const size_t attack = static_cast<size_t>(attack_s * rate);
    const size_t loop_start = (attack + 2) & ~size_t{1};
    std::vector<double> w(loop_start + best_length);
    Noise noise{0x2545F491u};
    double lp = 0.0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double a = std::min(1.0, static_cast<double>(i) / std::max<size_t>(attack, 1));
        double v = 0.0;
        for (int h = 1; h <= harmonics; ++h) v += harmonic(h, a) * std::sin(2 * pi * freq * h * t);
        v *= rise(i, attack);
        lp += 0.3 * (noise.next() - lp);
        if (i < attack) v += breath * lp * std::sin(pi * static_cast<double>(i) / attack);
        w[i] = v;
    }
    Voice voice = voice_of(name, std::move(w));
    voice.sample.loop_start = static_cast<int>(loop_start);
    voice.sample.loop_length = best_length;
    voice.midi_at_c2 = static_cast<int>(base_midi);
    return voice;
}

// A struck or plucked tone that dies away by itself; each harmonic decays faster than the one below.
Voice decaying(const char* name, double base_midi, double length_s, double tau_s, double brightness,
               const std::vector<double>& amplitudes, double pluck_noise)
{
    const double rate = rate_of_note(12);
    const double freq = midi_hz(base_midi);
    const size_t n = static_cast<size_t>(length_s * rate);
    std::vector<double> w(n);
    Noise noise{0x9E3779B9u};
    const size_t fade = n / 8;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0.0;
        for (size_t k = 0; k < amplitudes.size(); ++k) {
            const double h = static_cast<double>(k + 1);
            if (freq * h >= rate * 0.45) break;
            v += amplitudes[k] * std::exp(-t * (1.0 + brightness * (h - 1.0)) / tau_s) * std::sin(2 * pi * freq * h * t);
        }
        v += pluck_noise * noise.next() * std::exp(-t / 0.004);
        w[i] = shaped(v, i, n, static_cast<size_t>(0.002 * rate) + 2, fade);
    }
    Voice voice = voice_of(name, std::move(w));
    voice.midi_at_c2 = static_cast<int>(base_midi);
    return voice;
}

Voice drum(const char* name, int note, double length_s, double (*shape)(double t, Noise& noise, double& state))
{
    const double rate = rate_of_note(note);
    const size_t n = static_cast<size_t>(length_s * rate);
    std::vector<double> w(n);
    Noise noise{0x1234567u + static_cast<uint32_t>(note)};
    double state = 0.0;
    const size_t fade = n / 6;
    for (size_t i = 0; i < n; ++i)
        w[i] = shaped(shape(static_cast<double>(i) / rate, noise, state), i, n, static_cast<size_t>(0.001 * rate) + 2, fade);
    Voice voice = voice_of(name, std::move(w));
    voice.fixed_note = note;
    return voice;
}
}  // namespace

std::vector<Voice> make_voices()
{
    std::vector<Voice> v;
    // A nylon string, plucked a fifth of the way along: odd and even harmonics, the highest die first.
    std::vector<double> pluck;
    for (int h = 1; h <= 14; ++h) pluck.push_back(std::fabs(std::sin(pi * h * 0.2)) / std::pow(h, 1.1));
    v.push_back(decaying("pluck", 60, 1.5, 0.55, 0.45, pluck, 0.08));
    // A recorder: almost a sine, a little second and third harmonic, a breath at the start.
    v.push_back(sustained(
        "recorder", 60, 0.06, 4, [](int h, double) { return h == 1 ? 1.0 : h == 2 ? 0.18 : h == 3 ? 0.07 : 0.025; }, 0.12));
    // A soft bass: the fundamental with an octave above it, round and short-lived.
    v.push_back(decaying("bass", 36, 1.8, 0.7, 0.8, {1.0, 0.35, 0.12, 0.05}, 0.0));
    // A horn: a brass spectrum that brightens during the attack.
    v.push_back(sustained(
        "horn", 60, 0.07, 10,
        [](int h, double a) { return std::pow(a, 0.5 * (h - 1)) * std::exp(-0.32 * (h - 1)) / h; }, 0.02));
    // The drums, each made for the note it is played at.
    v.push_back(drum("kick", 12, 0.4, [](double t, Noise&, double& phase) {
        const double f = 48.0 + 100.0 * std::exp(-t / 0.03);
        phase += 2 * pi * f / rate_of_note(12);
        return std::sin(phase) * std::exp(-t / 0.14);
    }));
    v.push_back(drum("snare", 24, 0.3, [](double t, Noise& noise, double& lp) {
        const double x = noise.next();
        lp += 0.45 * (x - lp);
        const double body = std::sin(2 * pi * 185.0 * t) * std::exp(-t / 0.035);
        return 0.8 * lp * std::exp(-t / 0.075) + 0.6 * body;
    }));
    v.push_back(drum("shaker", 33, 0.12, [](double t, Noise& noise, double& prev) {
        const double x = noise.next();
        const double high = x - prev;  // the hiss of seeds in a gourd: high frequencies only
        prev = x;
        return 0.6 * high * std::min(1.0, t / 0.006) * std::exp(-t / 0.03);
    }));
    return v;
}

}  // namespace mkmusic
