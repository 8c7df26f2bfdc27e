// Writes the converter's click sound: a short, dry tick of about 45 ms,
// 16-bit PCM mono at 44100 Hz, as a RIFF/WAVE file.
//
//   makeclick <output.wav>
//
// Built and run on the build machine; the sound is the same on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double LengthSeconds = 0.045;
constexpr double Pi = 3.14159265358979323846;

// One sample of the click at time t seconds, in -1..1.
double clickSample(double t, std::uint32_t& noiseState) {
    // A tiny burst of noise for the attack, two damped partials for the body.
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    const double noise = static_cast<double>(noiseState) / 4294967295.0 * 2.0 - 1.0;
    const double attack = std::min(1.0, t / 0.0004);  // no step at the start
    const double burst = noise * std::exp(-t / 0.0015);
    const double body = 0.65 * std::sin(2 * Pi * 2900 * t) * std::exp(-t / 0.0045)
                        + 0.35 * std::sin(2 * Pi * 1150 * t) * std::exp(-t / 0.0090);
    const double fadeOut = std::min(1.0, (LengthSeconds - t) / 0.005);  // ends at silence
    return attack * fadeOut * (0.45 * burst + 0.75 * body);
}

void putLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::vector<unsigned char> makeWave() {
    const int count = static_cast<int>(LengthSeconds * SampleRate);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(count) * 2;

    std::vector<unsigned char> out;
    putTag(out, "RIFF");
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);  // size of the format chunk
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, SampleRate, 4);
    putLe(out, SampleRate * 2, 4);  // bytes per second
    putLe(out, 2, 2);               // bytes per frame
    putLe(out, 16, 2);              // bits per sample
    putTag(out, "data");
    putLe(out, dataBytes, 4);

    std::uint32_t noiseState = 0x2545F491u;
    for (int i = 0; i < count; ++i) {
        const double v = clickSample(static_cast<double>(i) / SampleRate, noiseState);
        const double clamped = std::max(-1.0, std::min(1.0, v));
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 26000.0));
        putLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeclick <output.wav>\n");
        return 2;
    }
    const std::vector<unsigned char> wave = makeWave();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(wave.data()),
               static_cast<std::streamsize>(wave.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "makeclick: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
