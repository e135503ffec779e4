// The parser library, xmlparse.wasm, fetched from beside the page while the program loads and
// made ready before main runs: compiled and instantiated asynchronously (a browser may refuse
// to compile a large module synchronously on its main thread), kept where dlopen takes a
// library loaded beforehand, and written into the file system. When it cannot be had the
// program starts all the same and dlopen fails, as on the desktop without the library (finding
// no file, dlopen asks the server for it once more).
//
// emscripten's own preloading (FS.createPreloadedFile) does not serve: its wasm plugin takes
// only names ending in ".so" and keeps the module under the absolute path, where dlopen asks
// for the name as given; and a failed download holds back the program's start for ever.
(function () {
  var name = 'xmlparse.wasm';
  // Fetched while the program's own module is loaded; failures are told once, below.
  var download = fetch(name).then(function (response) {
    if (!response.ok)
      throw new Error('HTTP ' + response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then(function (buffer) {
    return {bytes: new Uint8Array(buffer)};
  }, function (error) {
    return {error: error};
  });
  // Loaded once the program's module is, before its runtime starts, as emscripten loads the
  // libraries it preloads itself.
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    addRunDependency(name);
    download.then(function (file) {
      if (file.error)
        throw file.error;
      return loadWebAssemblyModule(file.bytes, {loadAsync: true, nodelete: true})
        .then(function (exports) {
          Module['preloadedWasm'][name] = exports;
          FS.writeFile('/' + name, file.bytes);
        });
    }).catch(function (error) {
      err(name + ' not loaded: ' + error);
    }).finally(function () {
      removeRunDependency(name);
    });
  });
})();
