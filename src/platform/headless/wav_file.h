#pragma once
// A 16-bit stereo PCM WAV file written as the samples come: the header's lengths are filled in
// when the file is closed.
#include <cstdint>
#include <cstdio>
#include <string>

namespace vx {

class WavFile {
public:
    WavFile() = default;
    ~WavFile() { close(); }
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    // False when the file cannot be created.
    bool open(const std::string& path, int rate);
    void append(const int16_t* samples, int frames);
    // Writes the lengths; false when anything could not be written.
    bool close();
    bool is_open() const { return file_ != nullptr; }
    uint64_t frames() const { return frames_; }

private:
    std::FILE* file_ = nullptr;
    uint64_t frames_ = 0;
    int rate_ = 0;
    bool failed_ = false;
};

}  // namespace vx
