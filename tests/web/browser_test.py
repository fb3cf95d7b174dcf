#!/usr/bin/python3
"""The game in a real browser (headless Chromium, driven by Selenium), against the headless desktop game.

Plays the same script in both: a new game from the title past the introduction, the game menu
closed, a DC-3 bought through the refit, route and ticket dialogs, saved to slot A; then the page
is reloaded (the desktop game started afresh) and slot A loaded. Checks that
  - the game in the browser saved, byte for byte, the file the desktop game saved;
  - the canvas after the load shows, pixel for pixel, the frame the headless game shows there;
  - the Export button downloads exactly that file;
  - files of the wrong size and one with bad fields are refused on import with the game's
    message, leaving the slot and the running game as they were, and the desktop's file imports;
  - the saves survive a restart of the browser.
Prints the page's load time and the browser's CPU use on the idle title and at Turbo.
"""
import argparse
import base64
import functools
import http.server
import os
import shutil
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

SAVE_SIZE = 55043


def read_script(path):
    """The script's lines, split at the 'reload' line into the two runs."""
    lines = [l.strip() for l in open(path) if l.strip() and not l.strip().startswith('#')]
    cut = lines.index('reload')
    return lines[:cut], lines[cut + 1:]


def png_rgb(path):
    """The RGB bytes of an 8-bit RGB PNG (as the headless game writes them)."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        size, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 2, 'not an 8-bit RGB picture'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + size
    raw, stride, out, prev = zlib.decompress(idat), width * 3, bytearray(), bytearray(width * 3)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, bytes(out)


def write_png(path, width, height, rgb):
    """Writes RGB bytes as a PNG, for looking at a frame that differs."""
    rows = b''.join(b'\0' + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


# The named keys of the script: the DOM's key, code and the character they type.
NAMED = {'enter': ('Enter', 'Enter', 13), 'escape': ('Escape', 'Escape', 0), 'up': ('ArrowUp', 'ArrowUp', 0),
         'down': ('ArrowDown', 'ArrowDown', 0), 'left': ('ArrowLeft', 'ArrowLeft', 0),
         'right': ('ArrowRight', 'ArrowRight', 0), 'backspace': ('Backspace', 'Backspace', 0),
         'delete': ('Delete', 'Delete', 0)}


def dom_key(line):
    """The keyboard event a script line stands for: [key, code, charCode, shift]."""
    if line in NAMED:
        key, code, char = NAMED[line]
        return [key, code, char, False]
    assert line.startswith('key '), 'the browser test plays keys only: ' + line
    c = line[4:]
    if c == 'space':
        return [' ', 'Space', 32, False]
    assert len(c) == 1, line
    if c.isalpha():
        return [c, 'Key' + c.upper(), ord(c), c.isupper()]
    if c.isdigit():
        return [c, 'Digit' + c, ord(c), False]
    raise AssertionError('no key code for ' + line)


# Types a list of keys into the page within one task of the browser, so that they all stand in
# the game's input queue before it next looks, exactly as the headless game finds its script.
TYPE_KEYS = """
const keys = arguments[0];
for (const [key, code, charCode, shift] of keys) {
  for (const type of ['keydown', 'keypress', 'keyup']) {
    if (type === 'keypress' && !charCode) continue;
    const e = new KeyboardEvent(type, {key: key, code: code, shiftKey: shift, bubbles: true, cancelable: true});
    const kc = type === 'keypress' ? charCode : (code.startsWith('Key') ? code.charCodeAt(3) :
               code.startsWith('Digit') ? code.charCodeAt(5) : {Enter: 13, Space: 32, Escape: 27}[code] || 0);
    Object.defineProperty(e, 'keyCode', {get: () => kc});
    Object.defineProperty(e, 'which', {get: () => kc});
    Object.defineProperty(e, 'charCode', {get: () => type === 'keypress' ? charCode : 0});
    document.getElementById('canvas').dispatchEvent(e);
  }
}
"""

CANVAS_RGB = """
const c = document.getElementById('canvas');
if (!c.width || !c.height) return [c.width, c.height, ''];
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let s = '';
for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
return [c.width, c.height, btoa(s)];
"""


class Page:
    def __init__(self, driver, url, shots=None):
        self.driver, self.url, self.shots, self.batches = driver, url, shots, 0

    def open(self, timeout=60):
        start = time.monotonic()
        self.driver.get(self.url)
        while self.driver.execute_script('return window.vxReadyMs === undefined'):
            if time.monotonic() - start > timeout:
                raise AssertionError('the page did not start the game within %d s' % timeout)
            time.sleep(0.05)
        ms = self.driver.execute_script('return window.vxReadyMs')
        self.settle()
        return ms

    def settle(self, quiet=0.8, timeout=4):
        """Waits until the canvas has stood unchanged for `quiet` seconds (a screen that animates: `timeout`)."""
        start, last, since = time.monotonic(), None, time.monotonic()
        while time.monotonic() - start < timeout:
            now = self.canvas()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return now
            time.sleep(0.1)
        return last

    def canvas(self):
        w, h, data = self.driver.execute_script(CANVAS_RGB)
        return w, h, base64.b64decode(data)

    def type(self, lines):
        """Types the script lines, a batch at a time; each batch ends where the game waits in a dialog."""
        batch = []
        for line in lines + ['pause']:
            if line == 'pause':
                if batch:
                    self.driver.execute_script(TYPE_KEYS, [dom_key(l) for l in batch])
                    self.settle()
                    if self.shots:
                        self.batches += 1
                        self.driver.save_screenshot(os.path.join(self.shots, 'batch%02d.png' % self.batches))
                batch = []
            elif line.startswith('shot ') or line == 'quit':
                continue
            elif line.startswith('wait '):
                time.sleep(int(line[5:]) / 70.086)
            else:
                batch.append(line)
                assert len(batch) <= 15, 'a batch longer than the keyboard buffer'

    def wait_saved(self, path, timeout=30):
        """Waits until the game has put `path` in place and the browser has stored the saves."""
        start = time.monotonic()
        while (self.read_file(path) is None or self.driver.execute_script('return !!Module.savesPending')):
            if time.monotonic() - start > timeout:
                return False
            time.sleep(0.1)
        return True

    def read_file(self, path):
        data = self.driver.execute_script(
            'try { const b = Module.FS.readFile(arguments[0]); let s = "";'
            ' for (let i = 0; i < b.length; ++i) s += String.fromCharCode(b[i]); return btoa(s); }'
            ' catch (e) { return null; }', path)
        return None if data is None else base64.b64decode(data)

    def message(self):
        return self.driver.find_element(By.ID, 'message').text


def chromium_pid_cpu(driver_pid):
    """CPU seconds used so far by every process of the browser started under the driver."""
    total, stack = 0.0, [driver_pid]
    tick = os.sysconf('SC_CLK_TCK')
    children = {}
    for pid in os.listdir('/proc'):
        if pid.isdigit():
            try:
                fields = open('/proc/%s/stat' % pid).read().rsplit(')', 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(pid))
            except OSError:
                pass
    seen = []
    while stack:
        pid = stack.pop()
        seen.append(pid)
        stack.extend(children.get(pid, []))
    for pid in seen[1:]:
        try:
            fields = open('/proc/%d/stat' % pid).read().rsplit(')', 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / tick
        except OSError:
            pass
    return total


def cpu_share(driver_pid, seconds):
    a, t = chromium_pid_cpu(driver_pid), time.monotonic()
    time.sleep(seconds)
    return (chromium_pid_cpu(driver_pid) - a) / (time.monotonic() - t)


def serve(directory):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{'.wasm': 'application/wasm'})

        def log_message(self, *args):
            pass
    handler = functools.partial(Quiet, directory=directory)
    server = socketserver.ThreadingTCPServer(('127.0.0.1', 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--page', required=True, help='the directory of the page (build/web/page)')
    ap.add_argument('--game', required=True, help='the desktop game, for its headless run')
    ap.add_argument('--assets', required=True)
    ap.add_argument('--script', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--seed', default='1')
    args = ap.parse_args()

    first, second = read_script(args.script)
    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    # The desktop game on the headless platform: the first run saves, the second loads.
    saves = os.path.join(work, 'desktop-saves')
    os.makedirs(saves)
    for n, part in (1, first), (2, second):
        script = os.path.join(work, 'run%d.txt' % n)
        open(script, 'w').write('\n'.join(l for l in part if l != 'pause') + '\n')
        subprocess.run([args.game, '--headless', '--script', script, '--shots', os.path.join(work, 'shots%d' % n),
                        '--seed', args.seed, '--assets', args.assets, '--save-dir', saves, '--no-autosave'],
                       check=True, timeout=300)
    desktop_save = open(os.path.join(saves, 'GAMEA.VLX'), 'rb').read()
    assert len(desktop_save) == SAVE_SIZE
    shot = [l[5:] for l in second if l.startswith('shot ')][-1]
    desktop_frame = png_rgb(os.path.join(work, 'shots2', shot + '.png'))

    server = serve(args.page)
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for a in ('--headless=new', '--no-sandbox', '--disable-gpu', '--window-size=1400,1000', '--mute-audio',
              '--autoplay-policy=no-user-gesture-required', '--user-data-dir=' + os.path.join(work, 'profile')):
        options.add_argument(a)
    service = Service('/usr/bin/chromedriver')
    driver = webdriver.Chrome(service=service, options=options)
    failures = []
    try:
        page = Page(driver, 'http://127.0.0.1:%d/?seed=%s' % (server.server_address[1], args.seed), work)
        load_ms = page.open()
        print('page load (navigation to the game running): %.0f ms' % load_ms)
        print('browser CPU on the idle title: %.0f %% of one core' % (100 * cpu_share(service.process.pid, 5)))

        # The loudest sample the game hands to the browser's audio from now on.
        driver.execute_script("""window.vxPeak = 0;
          const hook = setInterval(function() {
            const audio = Module.SDL2 && Module.SDL2.audio;
            if (!audio || !audio.scriptProcessorNode) return;
            clearInterval(hook);
            const node = audio.scriptProcessorNode, play = node.onaudioprocess;
            node.onaudioprocess = function(e) {
              play(e);
              const b = e.outputBuffer.getChannelData(0);
              for (let i = 0; i < b.length; ++i) vxPeak = Math.max(vxPeak, Math.abs(b[i]));
            };
          }, 10);""")
        page.type(first)
        peak = driver.execute_script('return window.vxPeak')
        print('loudest sample the page played: %.2f of full scale' % peak)
        if not peak > 0.01:
            failures.append('the page played no music')
        if not page.wait_saved('/saves/GAMEA.VLX'):
            failures.append('the game in the browser saved no GAMEA.VLX')
        exported = page.read_file('/saves/GAMEA.VLX')
        if exported != desktop_save:
            failures.append('slot A in the browser differs from the desktop save (%s bytes)'
                            % (len(exported) if exported else 'no file'))

        # A reload: the saves come back from the browser's storage.
        page.open()
        page.type(second)
        # The screen the desktop game showed: reached within its own time on a busy machine, then kept.
        start, frame = time.monotonic(), page.canvas()
        while frame != desktop_frame and time.monotonic() - start < 30:
            time.sleep(0.2)
            frame = page.canvas()
        if frame == desktop_frame:
            frame = page.settle()
        if frame != desktop_frame:
            w, h, got = frame
            dw, dh, want = desktop_frame
            differ = sum(1 for i in range(0, min(len(got), len(want)), 3) if got[i:i + 3] != want[i:i + 3])
            failures.append('the canvas after loading differs from the desktop frame: %dx%d against %dx%d, %d pixels'
                            % (w, h, dw, dh, differ))
            write_png(os.path.join(work, 'canvas.png'), w, h, got)

        # The export button hands out exactly slot A.
        if page.read_file('/saves/GAMEA.VLX') != desktop_save:
            failures.append('slot A after the reload is not the file saved before it')
        # The Export button downloads slot A: the desktop's file, byte for byte.
        downloads = os.path.join(work, 'downloads')
        os.makedirs(downloads)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        driver.execute_script("document.getElementById('slot').value = 'GAMEA.VLX';")
        driver.find_element(By.ID, 'export').click()
        target, start = os.path.join(downloads, 'GAMEA.VLX'), time.monotonic()
        while not (os.path.exists(target) and os.path.getsize(target) == SAVE_SIZE) and time.monotonic() - start < 15:
            time.sleep(0.1)
        exported = open(target, 'rb').read() if os.path.exists(target) else None
        if exported != desktop_save:
            failures.append('the exported GAMEA.VLX is not the desktop\'s saved file (%s)'
                            % ('%d bytes' % len(exported) if exported is not None else 'no download'))

        # Bad imports: refused with the game's message; slot A and the screen stay as they were.
        picker = driver.find_element(By.ID, 'import-file')
        before = page.canvas()
        bad_fields = bytearray(desktop_save)
        bad_fields[0:SAVE_SIZE] = b'\xff' * SAVE_SIZE
        for name, data in (('short.VLX', desktop_save[:1000]), ('long.VLX', desktop_save + b'\0'),
                           ('fields.VLX', bytes(bad_fields))):
            path = os.path.join(work, name)
            open(path, 'wb').write(data)
            driver.execute_script("document.getElementById('slot').value = 'GAMEA.VLX'; arguments[0].hidden = false;",
                                  picker)
            picker.send_keys(path)
            start = time.monotonic()
            while name not in page.message() and time.monotonic() - start < 10:
                time.sleep(0.05)
            text = page.message()
            if 'refused: Disk Operation Failed' not in text:
                failures.append('%s was not refused with the game\'s message: "%s"' % (name, text))
            if page.read_file('/saves/GAMEA.VLX') != desktop_save:
                failures.append('%s changed slot A' % name)
        driver.execute_script('arguments[0].hidden = true;', picker)
        if page.settle() != before:
            failures.append('a refused import changed the running game\'s screen')

        # A good import into slot B: the desktop file, byte for byte.
        driver.execute_script("document.getElementById('slot').value = 'GAMEB.VLX';")
        path = os.path.join(work, 'desktop.VLX')
        open(path, 'wb').write(desktop_save)
        picker.send_keys(path)
        start = time.monotonic()
        while 'desktop.VLX' not in page.message() and time.monotonic() - start < 10:
            time.sleep(0.05)
        if page.read_file('/saves/GAMEB.VLX') != desktop_save:
            failures.append('the desktop file imported into slot B is not the same bytes: ' + page.message())

        # The running game at Turbo: in the game menu that stands, Game Speed, Turbo; the menu closed.
        page.type(['key g', 'pause', 'key t', 'pause', 'key space'])
        time.sleep(2)
        before = page.canvas()
        print('browser CPU at Turbo: %.0f %% of one core' % (100 * cpu_share(service.process.pid, 5)))
        if page.canvas() == before:
            failures.append('the game does not run at Turbo: the map stood still for 5 s')
        # The browser closed and started again on the same profile: the saves are still there.
        driver.quit()
        driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        page = Page(driver, page.url)
        page.open()
        if page.read_file('/saves/GAMEA.VLX') != desktop_save or page.read_file('/saves/GAMEB.VLX') != desktop_save:
            failures.append('the saves did not survive a restart of the browser')
    finally:
        driver.quit()
        server.shutdown()
        for f in failures:
            print('FAIL: ' + f)
    print('browser test: %s' % ('passed' if not failures else 'FAILED'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
