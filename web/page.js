// The page around the game: sizes the canvas, shows the loading progress, offers fullscreen and
// moves saved games in and out of the browser. No framework; the game itself is velantrix.js.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var message = document.getElementById('message');
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var progress = document.getElementById('progress');
  var aspect = document.getElementById('aspect');
  var slot = document.getElementById('slot');
  var params = new URLSearchParams(location.search);

  function say(text) { message.textContent = text; }

  // The largest whole multiple of 320 x 200 (or of 320 x 240 in the 4:3 shape) that fits, counted in
  // the screen's own pixels so that every game pixel covers the same number of them.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var height = aspect.checked ? 240 : 200;
    var k = Math.floor(Math.min(stage.clientWidth * ratio / 320, stage.clientHeight * ratio / height));
    k = Math.max(1, k);
    document.documentElement.style.setProperty('--vx-w', (320 * k / ratio) + 'px');
    document.documentElement.style.setProperty('--vx-h', (height * k / ratio) + 'px');
  }
  aspect.checked = params.get('aspect') === '1' || localStorage.getItem('vx-aspect') === '1';
  aspect.addEventListener('change', function() {
    localStorage.setItem('vx-aspect', aspect.checked ? '1' : '0');
    fit();
    canvas.focus();
  });
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function() {});
    canvas.focus();
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  // F11 and Alt+Enter switch fullscreen as in the desktop game; the game never sees them.
  window.addEventListener('keydown', function(e) {
    if (e.key === 'F11' || (e.key === 'Enter' && e.altKey)) {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (!e.repeat) toggleFullscreen();
    }
  }, true);

  // Browsers start sound only after the player touched the page.
  function startSound() {
    var sdl = window.Module && Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['keydown', 'mousedown', 'touchstart'].forEach(function(type) { window.addEventListener(type, startSound, true); });

  // Buttons give the keyboard back to the game, so that Space or Enter never presses them again.
  Array.prototype.forEach.call(document.querySelectorAll('#bar button, #bar select'), function(el) {
    el.addEventListener('keydown', function(e) { if (e.key !== 'Tab') { canvas.focus(); } });
  });

  document.getElementById('export').addEventListener('click', function() {
    var name = slot.value;
    var bytes;
    try {
      bytes = Module.FS.readFile('/saves/' + name);
    } catch (e) {
      say('There is no saved game in ' + name + ' yet.');
      canvas.focus();
      return;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    say(name + ' exported.');
    canvas.focus();
  });

  var picker = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', function() { picker.click(); });
  picker.addEventListener('change', function() {
    var file = picker.files && picker.files[0];
    picker.value = '';
    if (!file) return;
    var name = slot.value;
    file.arrayBuffer().then(function(buffer) {
      var FS = Module.FS;
      var scratch = '/tmp/import.vlx';
      FS.writeFile(scratch, new Uint8Array(buffer));
      var refused = Module.UTF8ToString(Module._vx_check_import());
      FS.unlink(scratch);
      if (!refused) {
        // As a save: a temporary file of its own beside the slot, renamed over it once whole;
        // the rename stores the saves in the browser.
        var temp = '/saves/' + name + '.import-' + Date.now() + '.tmp';
        try {
          FS.writeFile(temp, new Uint8Array(buffer));
          FS.rename(temp, '/saves/' + name);
        } catch (e) {
          try { FS.unlink(temp); } catch (ignored) {}
          refused = 'Disk Operation Failed: the browser could not store the file';
        }
      }
      say(refused ? file.name + ' refused: ' + refused
                  : file.name + ' is now ' + name + '; load it from the game menu.');
      canvas.focus();
    });
  });

  var args = ['--assets', '/assets', '--save-dir', '/saves', '--scale', '1'];
  if (/^[0-9]+$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.value = Number(m[1]) / Number(m[2]);
        loadingText.textContent = 'Loading… ' + Math.round(100 * progress.value) + ' %';
      } else if (text) {
        loadingText.textContent = text;
      }
    },
    // The player left the game ("Exit Game"); a reload starts it again.
    onExit: function(status) {
      loading.classList.remove('done');
      progress.hidden = true;
      loadingText.textContent = status === 0 ? 'The game has ended. Reload the page to play again.'
                                             : 'The game stopped (status ' + status + '). Reload the page to play again.';
    },
    onAbort: function(what) {
      loading.classList.remove('done');
      loadingText.textContent = 'The game stopped: ' + what;
    },
    // The game's main starts once its files and saves are in; from then on the canvas is the game.
    onRuntimeInitialized: function() {
      loading.classList.add('done');
      window.vxReadyMs = performance.now();
      canvas.focus();
    },
  };
  canvas.addEventListener('mousedown', function() { canvas.focus(); });
  canvas.focus();
})();
