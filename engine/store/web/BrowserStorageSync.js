// The browser's half of BrowserStorageSync. The page mounts the data folder on IndexedDB (IDBFS) and
// reads it before the game starts; the game's files live in memory, and a copy puts the changed ones
// back into IndexedDB. A copy takes a few event-loop turns, and a closing tab cuts it off (its
// IndexedDB transactions are dropped), so when the page hides, the files no finished copy has yet
// are also put in localStorage, which is written at once; the next start takes them back.
mergeInto(LibraryManager.library, {
  $BrowserStorage: {
    FOLDER: '/save',
    UNSTORED_KEY: 'herofold-unstored-files',
    copying: false,
    copyAgain: false,
    // Files last changed before this time are in IndexedDB: a copy reads them after it starts.
    storedBefore: 0,

    // The folder's files (not its logs: their last lines may be lost) changed since `since`.
    changedFiles: function (since) {
      var changed = [];
      FS.readdir(BrowserStorage.FOLDER).forEach(function (name) {
        if (name === '.' || name === '..' || /\.log(\.\d+)?$/.test(name)) return;
        var path = BrowserStorage.FOLDER + '/' + name;
        var stat = FS.stat(path);
        if (FS.isFile(stat.mode) && stat.mtime.getTime() >= since) changed.push(path);
      });
      return changed;
    },
    readUnstored: function () {
      try {
        return JSON.parse(localStorage.getItem(BrowserStorage.UNSTORED_KEY)) || {};
      } catch (error) {
        return {};
      }
    },
    writeUnstored: function (files) {
      try {
        if (Object.keys(files).length) localStorage.setItem(BrowserStorage.UNSTORED_KEY, JSON.stringify(files));
        else localStorage.removeItem(BrowserStorage.UNSTORED_KEY);
      } catch (error) {
        console.warn('The last changes could not be kept for the next start: ' + error);
      }
    },
    toBase64: function (bytes) {
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    fromBase64: function (text) {
      var binary = atob(text), bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      return bytes;
    },
    // A copy that began at `began` has finished: what it carried need not be kept aside any more.
    copied: function (began) {
      BrowserStorage.storedBefore = Math.max(BrowserStorage.storedBefore, began);
      var unstored = BrowserStorage.readUnstored(), left = {};
      for (var path in unstored) {
        if (FS.analyzePath(path).exists && FS.stat(path).mtime.getTime() >= began) left[path] = unstored[path];
      }
      if (Object.keys(left).length !== Object.keys(unstored).length) BrowserStorage.writeUnstored(left);
    },
  },

  // Before the game opens its files: what a closed tab left in localStorage replaces the older
  // copies IndexedDB gave back. The kept files are one moment's picture of the folder (a database
  // and its write-ahead log belong together), so they come back together, or not at all when the
  // folder already holds a later version of any of them. Taken back files count as changed, so the
  // next copy stores them.
  herofold_storage_recover__deps: ['$BrowserStorage'],
  herofold_storage_recover: function () {
    BrowserStorage.storedBefore = Date.now();
    var unstored = BrowserStorage.readUnstored(), paths = Object.keys(unstored);
    var changedAt = function (path) { return FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : -1; };
    try {
      if (paths.some(function (path) { return changedAt(path) > unstored[path].changed; })) {
        BrowserStorage.writeUnstored({});
        return;
      }
      paths.forEach(function (path) {
        if (changedAt(path) < unstored[path].changed) FS.writeFile(path, BrowserStorage.fromBase64(unstored[path].bytes));
      });
    } catch (error) {
      console.warn('The last changes could not be taken back: ' + error);
    }
  },

  // One copy at a time: a copy asked for while one runs follows it.
  herofold_storage_sync__deps: ['$BrowserStorage'],
  herofold_storage_sync: function () {
    if (BrowserStorage.copying) {
      BrowserStorage.copyAgain = true;
      return;
    }
    BrowserStorage.copying = true;
    var began = Date.now();
    FS.syncfs(false, function (error) {
      BrowserStorage.copying = false;
      if (error) console.error("Saving to the browser's storage failed: " + error);
      else BrowserStorage.copied(began);
      if (BrowserStorage.copyAgain) {
        BrowserStorage.copyAgain = false;
        _herofold_storage_sync();
      }
    });
  },

  // The page hides (or closes): the files no finished copy holds go to localStorage at once.
  herofold_storage_keep_unstored__deps: ['$BrowserStorage'],
  herofold_storage_keep_unstored: function () {
    try {
      var changed = BrowserStorage.changedFiles(BrowserStorage.storedBefore);
      if (!changed.length) return;
      var unstored = BrowserStorage.readUnstored();
      changed.forEach(function (path) {
        unstored[path] = { changed: FS.stat(path).mtime.getTime(), bytes: BrowserStorage.toBase64(FS.readFile(path)) };
      });
      BrowserStorage.writeUnstored(unstored);
    } catch (error) {
      console.warn('The last changes could not be kept for the next start: ' + error);
    }
  },
});
