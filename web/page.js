// The page around the program: its options from the address, its log in the console, the
// gestures kept from the browser, persistent storage, full screen, and what to show when the
// program cannot run.
(function () {
  "use strict";

  // ?lang=es&seed=7&autoplay&ads=none&offline&frames=N: each one the program's option of that
  // name (a value, or a flag without one).
  var pageOptions = ["lang", "seed", "autoplay", "ads", "offline", "frames"];

  function argumentsFrom(query) {
    var result = [];
    new URLSearchParams(query).forEach(function (value, name) {
      if (pageOptions.indexOf(name) < 0) {
        console.warn("stackfall: ignoring ?" + name + " (options: " + pageOptions.join(", ") + ")");
        return;
      }
      result.push(value === "" ? "--" + name : "--" + name + "=" + value);
    });
    return result;
  }

  var canvas = document.getElementById("canvas");
  var message = document.getElementById("message");

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  window.Module = {
    canvas: canvas,
    arguments: argumentsFrom(location.search),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { show("Stackfall stopped: " + what); },
    onExit: function (status) { if (status !== 0) show("Stackfall could not start (see the console)."); },
  };

  // No long-press menu, no pinch or double-tap zoom, no pull-to-refresh.
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  ["gesturestart", "gesturechange", "dblclick"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  // Keys go to the game from the first one, wherever the focus is.
  window.addEventListener("load", function () { canvas.focus(); });

  // F11 and Alt+Enter: the page's own full screen, so the canvas keeps following its size.
  window.addEventListener("keydown", function (e) {
    if (e.key !== "F11" && !(e.altKey && e.key === "Enter")) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (document.fullscreenElement) {
      if (document.exitFullscreen) document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function () {});
    }
  }, true);

  // The saved game and the settings are kept when the browser runs short of space.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) {
      if (!granted) console.info("stackfall: storage is not persistent in this browser");
    });
  }

  // Installed or not, a second visit plays with no network: the service worker keeps the files.
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("stackfall: no offline copy of the game (" + error + ")");
      });
    });
  }

  if (typeof WebAssembly !== "object") show("Stackfall needs a browser with WebAssembly.");
})();
