// Runs inside the game's module before main: the saves directory in the browser's IndexedDB, read
// in before the game starts, and written out again whenever a saved file is put in place.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // The software renderer draws with the canvas' 2D context: the screen's own pixels, read back as they are.
  ENV['SDL_RENDER_DRIVER'] = 'software';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('vx-saves');
  FS.syncfs(true, function(err) {
    if (err) console.warn('velantrix: the saved games could not be read from the browser: ' + err);
    removeRunDependency('vx-saves');
  });

  // A save is written to a temporary file and renamed over the old one; the storage is flushed
  // after the rename, so it never holds a half-written save. (The game's sync of the finished
  // temporary file stores the directory as well, while the game waits.) Flushes follow each other
  // in order.
  var flushing = false, again = false;
  function flush() {
    if (flushing) { again = true; return; }
    flushing = true;
    Module['savesPending'] = true;
    FS.syncfs(false, function(err) {
      flushing = false;
      if (err) console.warn('velantrix: the saved games could not be stored in the browser: ' + err);
      if (again) { again = false; flush(); return; }
      Module['savesPending'] = false;
      if (Module['onSavesStored']) Module['onSavesStored'](err);
    });
  }
  var rename = FS.rename;
  FS.rename = function(from, to) {
    var result = rename.apply(FS, arguments);
    if (String(to).indexOf('/saves/') === 0) flush();
    return result;
  };
  Module['flushSaves'] = flush;
  Module['savesPending'] = false;
});
