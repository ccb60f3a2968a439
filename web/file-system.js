// The browser's file system as the program's storage expects a POSIX one to behave.
//
// Emscripten's FS.rename leaves the file it replaces in its table of names, behind the moved
// one: once the new file is deleted, a lookup finds the replaced one and its old contents come
// back. The replaced node leaves the table here, as a replaced file leaves its folder.
Module["preRun"] = [].concat(Module["preRun"] || []);
Module["preRun"].unshift(function () {
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    var replaced = null;
    try {
      replaced = FS.lookupPath(newPath).node;
      if (replaced === FS.lookupPath(oldPath).node) replaced = null;
    } catch (e) {
      replaced = null;
    }
    rename(oldPath, newPath);
    if (replaced) FS.hashRemoveNode(replaced);
  };
});
