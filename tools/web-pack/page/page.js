// The page around the game: hands the engine's loader its settings and shows what it says.
(function() {
  var config = window.tumbleberryConfig || {};
  var message = function(text, again) {
    document.getElementById('message-text').textContent = text;
    document.getElementById('again').hidden = !again;
    document.getElementById('message').hidden = false;
  };
  document.getElementById('again').addEventListener('click', function() { location.reload(); });
  var loading = document.getElementById('loading');
  // A long press is a child holding a finger down, not a request for the browser's menu.
  document.addEventListener('contextmenu', function(e) { e.preventDefault(); });
  window.Module = {
    canvas: document.getElementById('canvas'),
    tbPage: {
      promoUrl: config.promoUrl || '',
      packs: 'packs/',
      // Until the whole game is in, the bar shows and touches wait (the menu plays on).
      onAllPacks: function() { loading.hidden = true; loading.style.pointerEvents = 'none'; },
      onFailure: function(why) {
        message('The game could not be loaded. Please check the connection and try again.', true);
      },
      onEnded: function(status) {
        if (!window.Module.tbScripted) message('See you soon!', true);
      },
    },
  };
})();
