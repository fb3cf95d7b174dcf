/*
 * Writes 16-bit stereo sound to disk as it arrives. Opening puts down a 44-byte header with a data
 * length of zero, appending adds samples and counts frames, and closing goes back to the start to
 * write the header again with the real count. A failed write while appending is only remembered,
 * and close reports it.
 */
#include "platform/headless/wav_file.h"

#include <array>

namespace vx {

namespace {

void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

std::array<uint8_t, 44> header(int rate, uint64_t frames)
{
    // The sizes are 32-bit and the RIFF one is 36 more than the data, so the count stops at
    // 1073741814 frames: data 4294967256, RIFF size 4294967292.
    const uint64_t max_frames = (0xFFFFFFFFu - 36u) / 4u;
    const uint32_t data = static_cast<uint32_t>((frames > max_frames ? max_frames : frames) * 4u);
    std::array<uint8_t, 44> h{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    put32(&h[4], 36 + data);
    put32(&h[16], 16);
    put16(&h[20], 1);  // PCM
    put16(&h[22], 2);  // stereo
    put32(&h[24], static_cast<uint32_t>(rate));
    put32(&h[28], static_cast<uint32_t>(rate) * 4u);
    put16(&h[32], 4);
    put16(&h[34], 16);
    h[36] = 'd'; h[37] = 'a'; h[38] = 't'; h[39] = 'a';
    put32(&h[40], data);
    return h;
}

}  // namespace

bool WavFile::open(const std::string& path, int rate)
{
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    frames_ = 0;
    failed_ = false;
    rate_ = rate;
    const auto h = header(rate, 0);
    failed_ = std::fwrite(h.data(), 1, h.size(), file_) != h.size();
    return !failed_;
}

void WavFile::append(const int16_t* samples, int frames)
{
    if (!file_ || frames <= 0) return;
    // Little-endian samples, whatever the machine.
    std::array<uint8_t, 4096> buf{};
    int done = 0;
    while (done < frames) {
        // 1024 frames of 4 bytes each fill the 4096-byte buffer exactly.
        const int n = frames - done < 1024 ? frames - done : 1024;
        for (int i = 0; i < 2 * n; ++i) put16(&buf[static_cast<std::size_t>(2 * i)], static_cast<uint16_t>(samples[2 * done + i]));
        if (std::fwrite(buf.data(), 1, static_cast<std::size_t>(4 * n), file_) != static_cast<std::size_t>(4 * n))
            failed_ = true;
        done += n;
    }
    frames_ += static_cast<uint64_t>(frames);
}

bool WavFile::close()
{
    // With no file open there is nothing to write, so a second close only repeats the result of
    // the first.
    if (!file_) return !failed_;
    const auto h = header(rate_, frames_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h.data(), 1, h.size(), file_) != h.size()) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace vx
