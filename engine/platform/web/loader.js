// The page's start-up, before the game's main (linked with --pre-js): the command line from
// the page's address, the packs of assets with the loading bar, the writable folder in
// IndexedDB, the trace to the console, and for scripted runs the game suspended whenever it
// hands the browser its turn (JavaScript promise integration). See docs/web.md.
(function() {
  var query = new URLSearchParams(location.search);
  var scripted = query.has('script') || query.has('autoplay');
  var page = Module['tbPage'] || {};
  var dataDir = '/data';
  var log = function(text) { console.log(text); };

  // ---- the command line: the desktop's options, from the address
  var args = [];
  if (scripted) {
    args.push('--headless');
    if (query.has('autoplay')) args.push('--autoplay');
    if (query.get('script')) {
      var name = query.get('script');
      // Scripts are the page's own (the harness pack): a bare file name, nothing else.
      if (!/^[A-Za-z0-9_.-]+$/.test(name) || name.indexOf('..') >= 0) {
        console.error('tumbleberry: bad script name ' + name);
        return;
      }
      args.push('--script', '/harness/scripts/' + name);
    }
    if (query.has('screenshots')) args.push('--screenshots', '/screenshots');
  }
  // A player's session can be traced too, as on the desktop.
  if (query.has('trace')) args.push('--trace', '/dev/trace');
  ['ads', 'ads-delay', 'banner-height'].forEach(function(option) {
    if (query.has(option)) args.push('--' + option, query.get(option));
  });
  if (page.promoUrl) args.push('--promo-url', page.promoUrl);
  Module['arguments'] = args;
  Module['tbScripted'] = scripted;
  Module['tbPaced'] = scripted && query.has('paced');

  // ---- packs: the first before the game starts, the rest while it plays
  var packBase = page.packs || 'packs/';
  var bar = document.getElementById('loading');
  var barFill = document.getElementById('loading-fill');
  var showProgress = function(done, total) {
    if (!bar) return;
    bar.hidden = done >= total;
    if (barFill) barFill.style.width = (total > 0 ? Math.floor(100 * done / total) : 100) + '%';
  };
  var fetchWithProgress = function(url, onBytes) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': status ' + response.status);
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      var pump = function() {
        return reader.read().then(function(part) {
          if (part.done) return;
          parts.push(part.value);
          size += part.value.byteLength;
          onBytes(part.value.byteLength);
          return pump();
        });
      };
      return pump().then(function() {
        var all = new Uint8Array(size);
        var at = 0;
        parts.forEach(function(p) { all.set(p, at); at += p.byteLength; });
        return all;
      });
    });
  };
  var unpack = function(pack, bytes) {
    if (bytes.byteLength !== pack.bytes) {
      throw new Error(pack.file + ': ' + bytes.byteLength + ' bytes, expected ' + pack.bytes);
    }
    pack.files.forEach(function(f) {
      var slash = f.path.lastIndexOf('/');
      if (slash > 0) FS.mkdirTree(f.path.slice(0, slash));
      try { FS.unlink(f.path); } catch (e) { /* not announced */ }
      FS.writeFile(f.path, bytes.subarray(f.offset, f.offset + f.size), {canOwn: true});
    });
  };
  // The files of a pack on its way are there from the start, with their sizes, so what the
  // engine lists when it starts (an atlas index naming its pages) finds every file; reading
  // one before its pack has arrived is an I/O error, as a bad disk would give.
  var announce = function(pack) {
    var EIO = 29;
    pack.files.forEach(function(f) {
      var slash = f.path.lastIndexOf('/');
      FS.mkdirTree(f.path.slice(0, slash));
      var node = FS.createFile(f.path.slice(0, slash), f.path.slice(slash + 1), {}, true, false);
      node.usedBytes = f.size;
      var ops = {};
      for (var k in node.stream_ops) ops[k] = node.stream_ops[k];
      ops.read = ops.mmap = function() { throw new FS.ErrnoError(EIO); };
      node.stream_ops = ops;
    });
  };
  var loadPacks = function() {
    return fetch(packBase + 'index.json').then(function(r) {
      if (!r.ok) throw new Error('the pack index: status ' + r.status);
      return r.json();
    }).then(function(index) {
      var packs = index.packs.filter(function(p) { return scripted || p.name !== 'harness'; });
      var total = packs.reduce(function(n, p) { return n + p.bytes; }, 0);
      var done = 0;
      var progress = function(n) { done += n; showProgress(done, total); };
      var load = function(pack) {
        return fetchWithProgress(packBase + pack.file, progress).then(function(bytes) {
          unpack(pack, bytes);
        });
      };
      // A scripted run plays on virtual time and cannot wait: everything comes first.
      var first = scripted ? packs : packs.slice(0, 1);
      // ?first-pack-only holds the rest back: what the opening scenes read must all be first.
      var rest = scripted ? [] : packs.slice(1);
      rest.forEach(announce);
      if (query.has('first-pack-only')) rest = [];
      var chain = Promise.resolve();
      first.forEach(function(p) { chain = chain.then(function() { return load(p); }); });
      return chain.then(function() {
        Module['tbRestOfGame'] = rest.reduce(function(c, p) {
          return c.then(function() { return load(p); });
        }, Promise.resolve()).then(function() {
          showProgress(total, total);
          if (page.onAllPacks) page.onAllPacks();
        });
      });
    });
  };

  // ---- the writable folder: IndexedDB, written back soon after each file the game writes
  var syncing = false, again = false;
  var persist = function() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.error('tumbleberry: cannot keep ' + dataDir + ' in IndexedDB: ' + error);
      if (again) { again = false; persist(); }
    });
  };
  Module['tbPersist'] = persist;

  var traceLine = [];
  Module['preRun'] = (Module['preRun'] || []).concat([function() {
    ENV['TUMBLEBERRY_ASSETS'] = '/assets';
    ENV['TUMBLEBERRY_DATA_DIR'] = dataDir;
    ENV['TUMBLEBERRY_SCRIPTS'] = '/harness/scripts';
    // The page's canvas is the display (SDL names its web driver so): a player's session
    // opens its window there.
    ENV['SDL_VIDEODRIVER'] = 'emscripten';
    // The trace, one console line per event.
    FS.createDevice('/dev', 'trace', null, function(c) {
      if (c === 10) {
        log('TRACE ' + new TextDecoder().decode(new Uint8Array(traceLine)));
        traceLine = [];
      } else if (c !== null) {
        traceLine.push(c);
      }
    });
    FS.mkdir('/screenshots');
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    // The settings arrive by a rename (written whole, then moved into place), downloads and
    // the photo by a rename or a close: either starts a write-back.
    var inData = function(path) { return path && path.indexOf(dataDir + '/') === 0; };
    var rename = FS.rename;
    FS.rename = function(from, to) {
      var result = rename.apply(FS, arguments);
      if (inData(to)) persist();
      return result;
    };
    var close = FS.close;
    FS.close = function(stream) {
      var written = stream && (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
      var result = close.apply(FS, arguments);
      if (written && inData(stream.path) && !/\.(part|tmp-.*)$/.test(stream.path)) persist();
      return result;
    };
    addRunDependency('tumbleberry-data');
    FS.syncfs(true, function(error) {
      if (error) console.error('tumbleberry: cannot read ' + dataDir + ' from IndexedDB: ' + error);
      removeRunDependency('tumbleberry-data');
    });
    addRunDependency('tumbleberry-packs');
    loadPacks().then(function() { removeRunDependency('tumbleberry-packs'); }, function(error) {
      console.error('tumbleberry: cannot load the game: ' + error.message);
      if (page.onFailure) page.onFailure(error.message);
    });
  }]);

  // ---- scripted runs: suspending the game while the browser has its turn
  var canSuspend = typeof WebAssembly.Suspending === 'function' &&
                   typeof WebAssembly.promising === 'function';
  var yieldToBrowser = function() {
    return new Promise(function(resolve) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function() { resolve(); };
      channel.port2.postMessage(0);
    });
  };
  Module['instantiateWasm'] = function(imports, success) {
    // Found by what they are: an optimised build gives imports and exports short names.
    var yields = [typeof _tb_net_yield === 'function' && _tb_net_yield,
                  typeof _tb_view_yield === 'function' && _tb_view_yield];
    var frames = [typeof _tb_view_next_frame === 'function' && _tb_view_next_frame];
    var nextFrame = function() {
      return new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
    };
    if (canSuspend) {
      for (var module in imports) {
        for (var name in imports[module]) {
          var f = imports[module][name];
          if (yields.indexOf(f) >= 0) imports[module][name] = new WebAssembly.Suspending(yieldToBrowser);
          if (frames.indexOf(f) >= 0) imports[module][name] = new WebAssembly.Suspending(nextFrame);
        }
      }
    }
    var file = locateFile('tumbleberry.wasm');
    WebAssembly.instantiateStreaming(fetch(file, {credentials: 'same-origin'}), imports)
      .then(function(result) {
        var exports = result.instance.exports;
        if (canSuspend) {
          exports = Object.assign({}, exports);
          var named = /Module\["asm"\]\["([^"]+)"\]/.exec(String(Module['_main']));
          [named ? named[1] : 'main'].forEach(function(name) {
            if (!exports[name]) {
              console.error('tumbleberry: cannot find main among the exports');
              return;
            }
            var suspendable = WebAssembly.promising(result.instance.exports[name]);
            // main returns a promise now; its end (a scripted run's) is the run's end.
            exports[name] = function(argc, argv) {
              suspendable(argc, argv).then(ended, function(e) {
                if (e === 'unwind') return;  // a player's session: frames go on
                if (e instanceof ExitStatus) return ended(e.status);  // exit() or _Exit()
                console.error('tumbleberry: ' + (e && e.stack ? e.stack : e));
              });
              return 0;
            };
          });
        }
        success({exports: exports}, result.module);
      }, function(error) {
        console.error('tumbleberry: cannot start the game: ' + error);
        if (page.onFailure) page.onFailure(String(error));
      });
    return {};
  };

  Module['onRuntimeInitialized'] = function() {
    if (scripted && !canSuspend) {
      console.error('tumbleberry: scripts need a browser that can suspend WebAssembly ' +
                    '(JavaScript promise integration, as in Chromium 137 and later)');
      return;
    }
    callMain(Module['arguments']);
  };

  // ---- the end of a run
  var ended = function(status) {
    Module['tbExitStatus'] = status;
    log('tumbleberry: exit ' + status);
    persist();
    if (page.onEnded) page.onEnded(status);
  };
  Module['onGameEnded'] = ended;
  Module['tbEnded'] = ended;

  // Files the game wrote (screenshots, the photo), for tests and the curious: base64 or null.
  Module['tbReadFile'] = function(path) {
    try {
      var bytes = FS.readFile(path);
      var text = '';
      for (var i = 0; i < bytes.length; i += 32768) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
      }
      return btoa(text);
    } catch (e) {
      return null;
    }
  };
})();
