// The program's surroundings in the page, before main runs:
// - the data folder /data lives in IndexedDB: read from it before main starts, and written
//   back after every change to it (a save ends in a rename; a start removes stale files);
// - the language is the browser's (the page's address may still give one: --lang);
// - the program keeps its data in /data.
Module["arguments"] = ["--data-dir", "/data"].concat(Module["arguments"] || []);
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
  FS.syncfs(true, function (error) {
    if (error) console.warn("stackfall: the saved data could not be read: " + error);
    removeRunDependency("data-folder");
  });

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
  // After the program's call returns (a save may move several files), before anything else.
  function changed(path) {
    if (String(path).indexOf("/data/") === 0) Promise.resolve().then(sync);
  }
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    rename(oldPath, newPath);
    changed(newPath);
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    changed(path);
  };
  Module["syncData"] = sync;
});
