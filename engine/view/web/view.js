// The page's side of the web view: the canvas's size and the browser's back button.
// Linked with --js-library; C++ declares these functions in WebCanvas.h and WebView.cpp.
mergeInto(LibraryManager.library, {
  $TbCanvas: {
    fixed: null,  // [width, height] drawing pixels, or null: follow the page
    listening: false,
    element: function() { return document.getElementById('canvas'); },
    // The whole page in device pixels (at most two per CSS pixel: the art is 960 x 640, and a
    // phone's fill rate is better spent on frames than on pixels nobody can tell apart).
    fit: function() {
      var canvas = TbCanvas.element();
      if (!canvas) return;
      var w, h;
      if (TbCanvas.fixed) {
        w = TbCanvas.fixed[0];
        h = TbCanvas.fixed[1];
      } else {
        var ratio = Math.min(window.devicePixelRatio || 1, 2);
        w = Math.max(1, Math.round(canvas.clientWidth * ratio));
        h = Math.max(1, Math.round(canvas.clientHeight * ratio));
      }
      if (canvas.width !== w) canvas.width = w;
      if (canvas.height !== h) canvas.height = h;
    },
  },

  tb_view_fit_canvas__deps: ['$TbCanvas'],
  tb_view_fit_canvas: function(width, height) {
    TbCanvas.fixed = width > 0 && height > 0 ? [width, height] : null;
    if (!TbCanvas.listening) {
      TbCanvas.listening = true;
      window.addEventListener('resize', TbCanvas.fit);
    }
    TbCanvas.fit();
  },

  tb_view_pixels_per_css__deps: ['$TbCanvas'],
  tb_view_pixels_per_css: function(axis) {
    var canvas = TbCanvas.element();
    if (!canvas) return 1;
    var css = axis === 0 ? canvas.clientWidth : canvas.clientHeight;
    var px = axis === 0 ? canvas.width : canvas.height;
    return css > 0 ? px / css : 1;
  },

  // The browser's back button is the phone's back key: one page of history is kept in hand,
  // and going back to it calls `callback` and takes the page again.
  tb_view_watch_back: function(callback) {
    history.pushState({tumbleberryBack: true}, '');
    window.addEventListener('popstate', function() {
      history.pushState({tumbleberryBack: true}, '');
      {{{ makeDynCall('v', 'callback') }}}();
    });
  },

  tb_view_now_ms: function() {
    return performance.now();
  },

  // Hands the browser its turn and comes back (a scripted run; see tb_net_yield).
  tb_view_yield: function() {},

  // Comes back at the browser's next animation frame (a paced run; suspended like the above).
  tb_view_next_frame: function() {},

  tb_view_paced: function() {
    return Module['tbPaced'] ? 1 : 0;
  },

  // The game has ended (the exit dialog's yes): the page says goodbye.
  tb_view_game_ended: function(status) {
    if (Module['onGameEnded']) Module['onGameEnded'](status);
  },
});
