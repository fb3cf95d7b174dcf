// velantrix-tune: plays one of the game's tune files on the emulated card, as the game would,
// and writes what it sounds like as a WAV file.
//   velantrix-tune FILE OUT.wav [--tune N] [--rate HZ]
// --tune gives the voices the timbres the game sets for tune N (by default N is taken from the
// file name, "vlx3.mid" being tune 3). The file plays until its player stops, then two seconds
// more so that the last notes can fade.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "music/card.h"
#include "music/tune_timbres.h"
#include "platform/headless/wav_file.h"

int main(int argc, char** argv)
{
    std::string in, out;
    int tune = 0;
    int rate = 44100;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tune" && i + 1 < argc) tune = std::atoi(argv[++i]);
        else if (a == "--rate" && i + 1 < argc) rate = std::atoi(argv[++i]);
        else if (in.empty()) in = a;
        else if (out.empty()) out = a;
        else in.clear(), out.clear(), i = argc;
    }
    if (in.empty() || out.empty() || rate < 8000 || rate > 192000) {
        std::fprintf(stderr, "usage: velantrix-tune FILE OUT.wav [--tune N] [--rate HZ]\n");
        return 2;
    }
    if (tune == 0) {
        const std::size_t at = in.find_last_of('/');
        const std::string base = at == std::string::npos ? in : in.substr(at + 1);
        if (base.size() > 3 && base.compare(0, 3, "vlx") == 0 && base[3] >= '1' && base[3] <= '6') tune = base[3] - '0';
    }
    std::ifstream f(in, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "velantrix-tune: cannot read \"%s\"\n", in.c_str());
        return 2;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());

    vx::music::Card card(rate);
    card.fm().SoundColdInit(vx::music::kAdlibPort);
    card.player().Midi_Init();
    for (const vx::music::VoiceTimbre& vt : vx::music::tune_timbres(tune))
        card.fm().SetVoiceTimbre(vt.voice, vt.timbre->data());
    card.player().midi_play(bytes);

    vx::WavFile wav;
    if (!wav.open(out, rate)) {
        std::fprintf(stderr, "velantrix-tune: cannot write \"%s\"\n", out.c_str());
        return 1;
    }
    std::vector<int16_t> buf(2 * 512);
    const long long limit = 15LL * 60 * rate;  // a tune that never ends stops after 15 minutes
    long long frames = 0, tail = -1;
    uint64_t stopped_at = 0;
    while (frames < limit && (tail < 0 || tail > 0)) {
        card.render(buf.data(), 512);
        wav.append(buf.data(), 512);
        frames += 512;
        if (tail < 0 && !card.player().musRunning) {
            stopped_at = card.chip_samples();
            tail = 2LL * rate;
        } else if (tail > 0) {
            tail = tail > 512 ? tail - 512 : 0;
        }
    }
    if (!wav.close()) {
        std::fprintf(stderr, "velantrix-tune: cannot write \"%s\"\n", out.c_str());
        return 1;
    }
    std::printf("%s: tune %d, the player stopped after %.3f s; %lld frames at %d Hz written to %s\n", in.c_str(), tune,
                static_cast<double>(stopped_at) / vx::music::kOplRate, frames, rate, out.c_str());
    return 0;
}
