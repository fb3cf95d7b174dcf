#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "platform/event_pump_pacing.h"
#include "platform/frame_clock.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_mapping.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_frame.h"
#endif

namespace vx {

namespace {

// The keyboard BIOS buffer held 15 keys; type-ahead beyond a screenful is dropped.
constexpr std::size_t kKeyQueueLimit = 16;
// Button changes not yet read by the game; far more than a player can click between two looks.
constexpr std::size_t kButtonQueueLimit = 64;
constexpr int kAudioRate = 44100;

uint8_t to_8bit(uint8_t level)
{
    // Repeating the top two bits at the bottom stretches 0-63 over the full 0-255: 63 becomes 252
    // + 3 = 255 and 32 becomes 128 + 2 = 130. The mask drops bits above the six of a level.
    level &= 0x3F;
    return static_cast<uint8_t>((level << 2) | (level >> 4));
}

// A video driver that shows a window: any but SDL's windowless ones, which count only when named
// in SDL_VIDEODRIVER.
bool usable_video_driver(const char* driver, const char* asked)
{
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    return asked && name == asked;
}

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

struct SdlPlatform::Impl {
    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::array<uint32_t, kScreenPixels> argb{};
    // A copy of the newest frame, kept so that a resize, an expose or a fullscreen switch can
    // redraw without the game presenting again.
    Frame last;

    std::deque<KeyPress> keys;
    uint8_t pending_scan = 0;  // scan code of the key whose character is still to come as text
    bool num_lock = false;
    bool caps_lock = false;    // the game's Caps Lock; the system's may differ after turn_caps_off
    MouseState mouse;                     // the mouse as the latest event left it
    std::deque<MouseState> button_changes;  // each press and release, oldest first, not yet read
    bool quit = false;

#ifdef __EMSCRIPTEN__
    // Frames presented or waited for, and their count when the last key was handed out.
    uint64_t shown = 0;
    uint64_t shown_at_key = ~uint64_t{0};
#endif
    // The rate of 1 here and in the next two fields only holds the place until create puts in the
    // real counter frequency.
    FrameClock clock{1};
    EventPumpPacing pacing{1};
    uint64_t counter_hz = 1;

    SDL_AudioDeviceID audio = 0;
    AudioCallback audio_callback = nullptr;
    void* audio_user = nullptr;

    int logical_height() const { return options.aspect_4_3 ? 240 : kScreenHeight; }

    void read_lock_keys()
    {
        SDL_Keymod mod = SDL_GetModState();
        num_lock = (mod & KMOD_NUM) != 0;
        caps_lock = (mod & KMOD_CAPS) != 0;
    }

    ViewRect view() const
    {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        return fit_view(ow, oh, logical_height());
    }

    void render()
    {
        for (int i = 0; i < kScreenPixels; ++i) {
            const int c = last.pixels[static_cast<std::size_t>(i)] & 15;
            const auto* rgb = &last.palette[static_cast<std::size_t>(c * 3)];
            argb[static_cast<std::size_t>(i)] = 0xFF000000u | uint32_t{to_8bit(rgb[0])} << 16 |
                                                uint32_t{to_8bit(rgb[1])} << 8 | to_8bit(rgb[2]);
        }
        // The pitch is in bytes: 320 pixels of 4 bytes make 1280 a row.
        SDL_UpdateTexture(texture, nullptr, argb.data(), kScreenWidth * 4);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // The view rarely fills the whole output, so the clear is what keeps the borders black.
        SDL_RenderClear(renderer);
        const ViewRect v = view();
        const SDL_Rect dst{v.x, v.y, v.w, v.h};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderPresent(renderer);
    }

    void push_key(KeyPress k)
    {
        // When the queue is full the newest key is lost and the older ones keep their order.
        if (keys.size() < kKeyQueueLimit) keys.push_back(k);
    }

    // A press or release is kept until the game has read it, so that a click that begins and ends
    // between two looks at the mouse still reaches the game as a press followed by a release.
    void button_changed()
    {
        ++mouse.events;
        if (button_changes.size() < kButtonQueueLimit) button_changes.push_back(mouse);
    }

    MouseState next_mouse_state()
    {
        if (button_changes.empty()) return mouse;
        MouseState m = button_changes.front();
        button_changes.pop_front();
        return m;
    }

    void map_mouse(int wx, int wy)
    {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // On a high-DPI display the output has more pixels than the window has units: 2560 over
        // 1280 gives 2. The same factor serves both axes, and a zero width falls back to 1.
        const double scale = ww > 0 ? static_cast<double>(ow) / ww : 1.0;
        window_to_screen(wx, wy, scale, view(), mouse.x, mouse.y);
    }

    void toggle_fullscreen()
    {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        render();
    }

    void key_down(const SDL_KeyboardEvent& e)
    {
        const int sc = e.keysym.scancode;
        const uint16_t mod = e.keysym.mod;
        // The window's own shortcuts are tested before is_command_key, which would otherwise hand
        // this Enter to the game. Ignoring repeats keeps a held key from flipping the window back
        // and forth.
        if ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT)) {
            if (!e.repeat) toggle_fullscreen();
            return;
        }
        if (sc == SDL_SCANCODE_F11) {
            if (!e.repeat) toggle_fullscreen();
            return;
        }
        if (sc == SDL_SCANCODE_NUMLOCKCLEAR) {
            if (!e.repeat) num_lock = !num_lock;
            return;
        }
        if (sc == SDL_SCANCODE_CAPSLOCK) {
            // The game's lock states are flipped here and not read from SDL, since caps_lock may
            // differ from the system's after turn_caps_off.
            if (!e.repeat) caps_lock = !caps_lock;
            return;
        }
        uint8_t character = 0;
        if (is_command_key(sc, num_lock, character)) {
            push_key({character, pc_scan_code(sc)});
            // This key is complete, so clearing the pending code keeps later text from borrowing
            // an earlier key's code.
            pending_scan = 0;
            return;
        }
        // Ctrl with a letter types the control character, as the keyboard BIOS gives it.
        if ((mod & KMOD_CTRL) && sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
            // SDL numbers the letter keys A to Z in a row, so Ctrl+C gives character 3. The letter
            // goes by key position, not by the active keyboard layout.
            push_key({static_cast<uint8_t>(sc - SDL_SCANCODE_A + 1), pc_scan_code(sc)});
            pending_scan = 0;
            return;
        }
        // Nothing is queued yet: the character comes in a text event, and text_input joins it to
        // this code. With Num Lock on, keypad 1 so arrives as '1' with 0x4F, where the character
        // alone would give 0x02.
        pending_scan = pc_scan_code(sc);
    }

    void text_input(const char* text)
    {
        const bool system_caps = (SDL_GetModState() & KMOD_CAPS) != 0;
        for (const char* p = text; *p; ++p) {
            const auto byte = static_cast<unsigned char>(*p);
            // In UTF-8 each byte of a non-ASCII character is 0x80 or above, so such a character is
            // skipped whole.
            if (byte >= 0x80) continue;  // the fonts hold ASCII only; other letters are dropped
            if (byte < 32 || byte == 127) continue;
            char c = static_cast<char>(byte);
            // The system typed with its own Caps Lock; the game may have switched its own off.
            if (system_caps != caps_lock && ascii_letter(c)) c = static_cast<char>(c ^ 0x20);
            // Only the first character kept from the text can take the pending code; further ones
            // are looked up as on a US keyboard.
            const uint8_t sc = pending_scan ? pending_scan : scan_code_for_char(c);
            pending_scan = 0;
            push_key({static_cast<uint8_t>(c), sc});
        }
    }

    void handle(const SDL_Event& e)
    {
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) read_lock_keys();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouse.buttons != 0) {
                // A button let go outside the window never reports its release.
                mouse.buttons = 0;
                button_changed();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                render();
            break;
        case SDL_KEYDOWN:
            key_down(e.key);
            break;
        case SDL_TEXTINPUT:
            text_input(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            map_mouse(e.motion.x, e.motion.y);
            ++mouse.events;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            uint16_t bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            if (bit == 0) break;
            map_mouse(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                mouse.buttons = static_cast<uint16_t>(mouse.buttons | bit);
            else
                mouse.buttons = static_cast<uint16_t>(mouse.buttons & ~bit);
            button_changed();
            break;
        }
        default:
            break;
        }
    }

    void pump()
    {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        pacing.pumped(SDL_GetPerformanceCounter());
    }

    // The game's reads of the keyboard and mouse between frames.
    void pump_when_due()
    {
        if (pacing.due(SDL_GetPerformanceCounter())) pump();
    }

    static void audio_thunk(void* user, Uint8* stream, int len)
    {
        auto* self = static_cast<Impl*>(user);
        auto* samples = reinterpret_cast<int16_t*>(stream);
        // A stereo frame is two 16-bit samples, 4 bytes, so a buffer of 4096 bytes asks for 1024
        // frames.
        const int frames = len / 4;
        if (self->audio_callback)
            self->audio_callback(self->audio_user, samples, frames);
        else
            SDL_memset(stream, 0, static_cast<std::size_t>(len));
    }
};

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlOptions& options, std::string& error)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // The frame clock paces the game; presenting must never wait for the monitor.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back on drivers that draw nowhere: a window nobody can see,
    // running for ever. Only someone who asked for such a driver by name gets one.
    if (!usable_video_driver(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER")) ||
        SDL_GetNumVideoDisplays() < 1) {
        const char* driver = SDL_GetCurrentVideoDriver();
        error = std::string("no display to open a window on (SDL found only its \"") + (driver ? driver : "?") +
                "\" video driver); start the game on a desktop, or set DISPLAY or WAYLAND_DISPLAY";
        SDL_Quit();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    const int lh = impl->logical_height();
    SDL_Rect desk{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0) desk = SDL_Rect{0, 0, 1280, 800};
    const int k = opening_scale(desk.w, desk.h, lh, options.scale);
#ifdef __EMSCRIPTEN__
    // In the browser the canvas holds the screen's own pixels; the page scales it by whole multiples.
    Uint32 flags = 0;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kScreenWidth * k, lh * k, flags);
    if (!impl->window) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, kScreenWidth, lh);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (impl->renderer)
        impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          kScreenWidth, kScreenHeight);
    if (!impl->texture) {
        error = SDL_GetError();
        if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetTextureScaleMode(impl->texture, SDL_ScaleModeNearest);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    impl->read_lock_keys();
    impl->counter_hz = SDL_GetPerformanceFrequency();
    impl->clock = FrameClock(impl->counter_hz);
    impl->pacing = EventPumpPacing(impl->counter_hz);
    impl->render();
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlPlatform::~SdlPlatform()
{
    // Sound stops first, because its callback reads the Impl that is about to go. The texture is
    // then freed before its renderer, and the renderer before its window.
    close_audio();
    SDL_StopTextInput();
    SDL_DestroyTexture(impl_->texture);
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

void SdlPlatform::present(const Frame& frame)
{
#ifdef __EMSCRIPTEN__
    ++impl_->shown;
#endif
    impl_->last = frame;
    impl_->render();
}

void SdlPlatform::wait_frame()
{
    Impl& m = *impl_;
#ifdef __EMSCRIPTEN__
    ++m.shown;
#endif
    const uint64_t deadline = m.clock.next_deadline(SDL_GetPerformanceCounter());
    for (;;) {
        m.pump();
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) break;
#ifdef __EMSCRIPTEN__
        // The browser runs the page between display frames: yield to it until the next one.
        wait_for_animation_frame();
        continue;
#endif
        const uint64_t remaining_us = (deadline - now) * 1'000'000u / m.counter_hz;
        if (remaining_us >= 2000)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(remaining_us / 1000 - 1));
        else
            std::this_thread::sleep_for(std::chrono::microseconds(remaining_us));
    }
}

uint64_t SdlPlatform::frame_count() const { return impl_->clock.frames(); }

bool SdlPlatform::poll_key(KeyPress& key)
{
    impl_->pump_when_due();
#ifdef __EMSCRIPTEN__
    // In the browser a key typed ahead waits until the game has shown or waited for a frame since
    // the previous one, as on the scripted platform: a loop that empties the key queue after a
    // dialog never eats the keys typed after the one that closed it.
    if (impl_->shown == impl_->shown_at_key) return false;
    if (!impl_->keys.empty()) impl_->shown_at_key = impl_->shown;
#endif
    if (impl_->keys.empty()) return false;
    key = impl_->keys.front();
    impl_->keys.pop_front();
    return true;
}

bool SdlPlatform::num_lock() const { return impl_->num_lock; }
bool SdlPlatform::caps_lock() const { return impl_->caps_lock; }
// The system's Caps Lock stays as it is; text_input sees the difference and flips the case of
// letters.
void SdlPlatform::turn_caps_off() { impl_->caps_lock = false; }

MouseState SdlPlatform::poll_mouse()
{
    impl_->pump_when_due();
    return impl_->next_mouse_state();
}

// The flag is never cleared, and it changes only when events are pumped.
bool SdlPlatform::quit_requested() const { return impl_->quit; }

int SdlPlatform::open_audio(AudioCallback callback, void* user)
{
    Impl& m = *impl_;
    // An earlier device is closed first, so there is at most one and each SDL_InitSubSystem keeps
    // its matching quit.
    close_audio();
    if (!callback) return 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::audio_thunk;
    want.userdata = &m;
    SDL_AudioSpec have{};
    m.audio_callback = callback;
    m.audio_user = user;
    // Only the rate may differ from the request. SDL converts the format and channels if it must,
    // which audio_thunk relies on when it divides by 4.
    m.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m.audio == 0) {
        m.audio_callback = nullptr;
        m.audio_user = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL opens a device paused, so the callback starts only now, with its fields already set.
    SDL_PauseAudioDevice(m.audio, 0);
    // The real rate may not be 44100, so the caller must produce samples at the one returned.
    return have.freq;
}

void SdlPlatform::close_audio()
{
    Impl& m = *impl_;
    if (m.audio == 0) return;
    // SDL stops the callback before this returns, so the fields can be cleared without a lock.
    SDL_CloseAudioDevice(m.audio);
    m.audio = 0;
    m.audio_callback = nullptr;
    m.audio_user = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlPlatform::lock_audio()
{
    // Without a device there is no callback to keep out, so locking does nothing.
    if (impl_->audio) SDL_LockAudioDevice(impl_->audio);
}

void SdlPlatform::unlock_audio()
{
    if (impl_->audio) SDL_UnlockAudioDevice(impl_->audio);
}

void SdlPlatform::pump_events() { impl_->pump(); }
void SdlPlatform::toggle_fullscreen() { impl_->toggle_fullscreen(); }

void SdlPlatform::set_aspect_4_3(bool on)
{
    // The window keeps its size; the redraw fits the picture anew. A 1280 x 960 output shows 1280
    // x 960 when on and 1280 x 800 when off.
    impl_->options.aspect_4_3 = on;
    SDL_SetWindowMinimumSize(impl_->window, kScreenWidth, impl_->logical_height());
    impl_->render();
}

}  // namespace vx
