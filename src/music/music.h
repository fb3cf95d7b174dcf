#pragma once
// The music as the game calls it: the six tunes loaded once, the AdLib card brought up and shut
// down, a tune started or stopped. These calls never wait for the sound device: they leave a
// request that the audio side carries out before it renders its next samples, so a call made now
// is heard within one device buffer. Without a sound device every call is harmless and silent.
//
// The callers decide whether music is wanted: each screen starts or stops a tune only when the
// sound card was chosen (`sound_type` 1) and music is on (`music_on` 1).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace vx {

class Platform;

class Music {
public:
    // `platform`: where the sound device is opened (null: no device).
    explicit Music(Platform* platform);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    struct State;
    State& state() { return *state_; }
    const State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

// Reads up to dest.size() bytes of a file into `dest` and returns how many it read (the game's
// loader, with its missing-file screen).
using TuneFileLoader = std::function<std::size_t(std::string_view file_name, std::span<uint8_t> dest)>;

// Loads "vlx1.mdi", "vlx2.mid", "vlx3.mid", "vlx4.mid", "vlx5.mdi", "vlx6.mid", in that order,
// each as long as the file is (at most kTuneFileBytes). A missing file leaves its tune empty (silent).
void load_music(Music& music, const TuneFileLoader& loadfile);
// Those files, in tune order, and the most of each that is read.
std::span<const char* const> tune_files();
extern const std::size_t kTuneFileBytes;
// Brings up the card and installs the music timer; -1 when there is no card (no sound device).
int16_t init_adlibcard(Music& music);
// Removes the music timer. The requests made before it are carried out first, so a tune stopped
// just before is silent when this returns (without its fade).
void close_adlibcard(Music& music);

// Each stops any tune, gives the voices the tune's timbres and starts the tune from its start.
void play_tune1(Music& music);  // title, introduction, year end
void play_tune2(Music& music);  // fuel price, large new site, cargo jobs
void play_tune3(Music& music);  // bank loan and stocks
void play_tune4(Music& music);  // medium new site
void play_tune5(Music& music);  // maintenance
void play_tune6(Music& music);  // small new site
// Stops the tune at once; what still sounds fades out over 0.4 s, then every voice is silenced.
// The next tune cuts the fade short. Harmless when nothing plays.
void end_tune(Music& music);

// Whether the player was running when the audio side last rendered (tests and the curious).
bool tune_playing(const Music& music);

}  // namespace vx
