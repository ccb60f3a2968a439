// The program's surroundings in the page, before main runs:
// - the data folder /data lives in IndexedDB: read from it before main starts, and written
//   back at every change to it (a save ends in a rename; a start removes stale files);
// - the language is the browser's (the page's address may still give one: --lang);
// - the program keeps its data in /data.
Module["arguments"] = ["--data-dir", "/data"].concat(Module["arguments"] || []);

// The data folder's database opens while the program compiles, as IDBFS would open it (its
// version and store, checked against IDBFS below); the folder is read from it before main.
var dataFolderDatabase = { version: 21, store: "FILE_DATA", db: null, done: false, then: null };
try {
  var opening = indexedDB.open("/data", dataFolderDatabase.version);
  opening.onupgradeneeded = function (e) {
    var db = e.target.result;
    var name = dataFolderDatabase.store;
    var files = db.objectStoreNames.contains(name) ? e.target.transaction.objectStore(name) : db.createObjectStore(name);
    if (!files.indexNames.contains("timestamp")) files.createIndex("timestamp", "timestamp", { unique: false });
  };
  opening.onsuccess = function () {
    dataFolderDatabase.db = opening.result;
    dataFolderDatabase.done = true;
    if (dataFolderDatabase.then) dataFolderDatabase.then();
  };
  opening.onerror = function (e) {
    dataFolderDatabase.done = true;
    e.preventDefault();
    if (dataFolderDatabase.then) dataFolderDatabase.then();
  };
} catch (e) {
  dataFolderDatabase.done = true;
}

Module["preRun"] = [].concat(Module["preRun"] || []);
Module["preRun"].push(function () {
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
  ENV["LANG"] = String(languages[0]).replace("-", "_") + ".UTF-8";
  // Every language the browser prefers, in order, as gettext's list: the first one the game
  // speaks is chosen ("it-IT:de-DE" plays in German), English when none.
  ENV["LANGUAGE"] = Array.prototype.map.call(languages, String).join(":");

  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data-folder");
  function read() {
    var same = IDBFS.DB_VERSION === dataFolderDatabase.version && IDBFS.DB_STORE_NAME === dataFolderDatabase.store;
    if (dataFolderDatabase.db && same) IDBFS.dbs["/data"] = dataFolderDatabase.db;
    FS.syncfs(true, function (error) {
      if (error) console.warn("stackfall: the saved data could not be read: " + error);
      removeRunDependency("data-folder");
    });
  }
  if (dataFolderDatabase.done) read();
  else dataFolderDatabase.then = read;

  // Each change reaches IndexedDB at once, in a transaction opened before the call returns:
  // a page being closed runs no more tasks, so a save made as it goes (pagehide) cannot wait
  // for the round trips of a whole FS.syncfs. The changes of one task share one transaction.
  // The entries are the ones FS.syncfs writes and reads; a full one follows anyway, and puts
  // in order anything else.
  var openStore = null;
  function write(change) {
    var db = IDBFS.dbs["/data"];
    if (!db) return;
    try {
      if (!openStore) {
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        transaction.onerror = function (e) {
          console.warn("stackfall: the data could not be stored: " + transaction.error);
          e.preventDefault();
        };
        openStore = transaction.objectStore(IDBFS.DB_STORE_NAME);
        // Committed as soon as this task's changes are in: a page being left tears down its
        // database connection, and a transaction still waiting to commit dies with it.
        Promise.resolve().then(function () {
          openStore = null;
          if (transaction.commit) transaction.commit();
        });
      }
      change(openStore);
    } catch (e) {
      console.warn("stackfall: the data could not be stored: " + e);
    }
  }
  function inData(path) {
    return String(path).indexOf("/data/") === 0;
  }

  var syncing = false;
  var again = false;
  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("stackfall: the data could not be stored: " + error);
      if (again) {
        again = false;
        sync();
      }
    });
  }
  // After the program's call returns (a save may move several files).
  function later() {
    Promise.resolve().then(sync);
  }

  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    rename(oldPath, newPath);
    if (!inData(newPath) && !inData(oldPath)) return;
    IDBFS.loadLocalEntry(newPath, function (error, entry) {
      write(function (files) {
        if (!error && inData(newPath)) files.put(entry, newPath);
        if (inData(oldPath)) files.delete(oldPath);
      });
    });
    later();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (!inData(path)) return;
    write(function (files) {
      files.delete(path);
    });
    later();
  };
});
