/*
 * Turns a palette-indexed frame into 8-bit RGB and writes it as a PNG through C stdio. The encoder
 * hands its bytes to a callback that records the first write error in a shared sink, and the flush
 * and close that follow record theirs only if none came before. Success is reported only once the
 * file has closed without error.
 */
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/headless/headless_platform.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vx {

namespace {

struct PngSink {
    std::FILE* file;
    bool failed = false;
    int error = 0;
};

void write_bytes(void* context, void* data, int size)
{
    auto* sink = static_cast<PngSink*>(context);
    if (sink->failed || size <= 0) return;
    if (std::fwrite(data, 1, static_cast<std::size_t>(size), sink->file) != static_cast<std::size_t>(size)) {
        sink->failed = true;
        sink->error = errno;
    }
}

}  // namespace

bool write_frame_png(const Frame& frame, const std::string& path, std::string* reason)
{
    std::array<uint8_t, kScreenPixels * 3> rgb;
    for (int i = 0; i < kScreenPixels; ++i) {
        int c = frame.pixels[static_cast<std::size_t>(i)] & 15;
        for (int k = 0; k < 3; ++k)
            rgb[static_cast<std::size_t>(i * 3 + k)] = level_to_8bit(frame.palette[static_cast<std::size_t>(c * 3 + k)]);
    }
    auto fail = [&](int error) {
        if (reason) *reason = std::strerror(error);
        return false;
    };
    PngSink sink{std::fopen(path.c_str(), "wb")};
    if (!sink.file) return fail(errno);
    const bool encoded =
        stbi_write_png_to_func(write_bytes, &sink, kScreenWidth, kScreenHeight, 3, rgb.data(), kScreenWidth * 3) != 0;
    // Buffered bytes may reach the disk only here, so a full disk can first show up in the flush
    // or the close.
    if (std::fflush(sink.file) != 0 && !sink.failed) {
        sink.failed = true;
        sink.error = errno;
    }
    if (std::fclose(sink.file) != 0 && !sink.failed) {
        sink.failed = true;
        sink.error = errno;
    }
    // A failed write that left errno at 0 is reported as EIO.
    if (sink.failed) return fail(sink.error ? sink.error : EIO);
    if (!encoded) return fail(ENOMEM);
    return true;
}

}  // namespace vx
