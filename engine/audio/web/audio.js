// Web Audio for engine/audio's web mixer (WebMixer.cpp). Sounds are decoded by the browser;
// channels are numbered by the mixer (0..63 effects, 64 the music). A channel plays from its
// start until its sound ends (never, looped), it is halted, or the page is left.
mergeInto(LibraryManager.library, {
  $TbAudio: {
    context: null,
    sounds: {},      // id -> {buffer, failed, path}
    nextSound: 1,
    channels: {},    // number -> channel state
    unlocked: false,
    channel: function(n) {
      var c = TbAudio.channels[n];
      if (!c) {
        c = TbAudio.channels[n] = {sound: 0, loop: false, playing: false, paused: false,
                                   gain: 1, pan: 0, source: null, startedAt: 0, offset: 0,
                                   gainNode: null, panNode: null};
      }
      return c;
    },
    // Browsers keep audio shut until the player touches the page or presses a key.
    unlockOnGesture: function() {
      var unlock = function() {
        if (!TbAudio.context) return;
        TbAudio.context.resume().then(function() {
          TbAudio.unlocked = true;
          ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
            window.removeEventListener(type, unlock, true);
          });
        });
      };
      ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
        window.addEventListener(type, unlock, true);
      });
    },
    start: function(n) {
      var c = TbAudio.channel(n);
      var sound = TbAudio.sounds[c.sound];
      if (!c.playing || c.paused || !sound || !sound.buffer || c.source) return;
      var ctx = TbAudio.context;
      var source = ctx.createBufferSource();
      source.buffer = sound.buffer;
      source.loop = c.loop;
      if (!c.gainNode) {
        c.gainNode = ctx.createGain();
        c.panNode = ctx.createStereoPanner ? ctx.createStereoPanner() : null;
        if (c.panNode) {
          c.gainNode.connect(c.panNode);
          c.panNode.connect(ctx.destination);
        } else {
          c.gainNode.connect(ctx.destination);
        }
      }
      c.gainNode.gain.value = c.gain;
      if (c.panNode) c.panNode.pan.value = c.pan;
      source.connect(c.gainNode);
      source.onended = function() {
        if (c.source !== source) return;
        c.source = null;
        if (!c.paused) c.playing = false;
      };
      var offset = c.offset % sound.buffer.duration;
      c.startedAt = ctx.currentTime - offset;
      c.wallStartedAt = performance.now() - offset * 1000;
      c.source = source;
      source.start(0, offset);
    },
    stopSource: function(c) {
      if (!c.source) return;
      var source = c.source;
      c.source = null;
      try { source.stop(); } catch (e) {}
      source.disconnect();
    },
  },

  tb_audio_open__deps: ['$TbAudio'],
  tb_audio_open: function() {
    if (TbAudio.context) return 1;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    TbAudio.context = new Context();
    TbAudio.unlockOnGesture();
    return 1;
  },

  tb_audio_load__deps: ['$TbAudio'],
  tb_audio_load: function(data, size, path) {
    var id = TbAudio.nextSound++;
    var sound = TbAudio.sounds[id] = {buffer: null, failed: false, path: UTF8ToString(path)};
    var bytes = HEAPU8.slice(data, data + size).buffer;
    TbAudio.context.decodeAudioData(bytes).then(function(buffer) {
      if (TbAudio.sounds[id] !== sound) return;
      sound.buffer = buffer;
      for (var n in TbAudio.channels) {
        if (TbAudio.channels[n].sound === id) TbAudio.start(n);
      }
    }, function(error) {
      sound.failed = true;
      console.error('asset error: ' + sound.path + ': the browser cannot decode it (' + error + ')');
      for (var n in TbAudio.channels) {
        var c = TbAudio.channels[n];
        if (c.sound === id) c.playing = c.paused = false;
      }
    });
    return id;
  },

  tb_audio_unload__deps: ['$TbAudio'],
  tb_audio_unload: function(sound) {
    delete TbAudio.sounds[sound];
  },

  tb_audio_play__deps: ['$TbAudio'],
  tb_audio_play: function(n, sound, loop, pan, gain) {
    var c = TbAudio.channel(n);
    TbAudio.stopSource(c);
    c.sound = sound;
    c.loop = !!loop;
    c.pan = pan;
    if (gain >= 0) c.gain = gain;
    c.offset = 0;
    c.paused = false;
    c.playing = !(TbAudio.sounds[sound] && TbAudio.sounds[sound].failed);
    TbAudio.start(n);
  },

  tb_audio_is_playing__deps: ['$TbAudio'],
  tb_audio_is_playing: function(n) {
    var c = TbAudio.channels[n];
    if (!c || !c.playing) return 0;
    // A context the browser keeps shut (no touch yet) does not run, so its sounds never end:
    // they end by the clock instead, as they would have been heard.
    if (c.source && !c.loop && !c.paused && TbAudio.context.state !== 'running' &&
        performance.now() - c.wallStartedAt > c.source.buffer.duration * 1000) {
      TbAudio.stopSource(c);
      c.playing = false;
      return 0;
    }
    return 1;
  },

  tb_audio_pause__deps: ['$TbAudio'],
  tb_audio_pause: function(n) {
    var c = TbAudio.channels[n];
    if (!c || !c.playing || c.paused) return;
    c.paused = true;
    if (c.source) {
      c.offset = TbAudio.context.currentTime - c.startedAt;
      TbAudio.stopSource(c);
    }
  },

  tb_audio_resume__deps: ['$TbAudio'],
  tb_audio_resume: function(n) {
    var c = TbAudio.channels[n];
    if (!c || !c.paused) return;
    c.paused = false;
    TbAudio.start(n);
  },

  tb_audio_halt__deps: ['$TbAudio'],
  tb_audio_halt: function(n) {
    var c = TbAudio.channels[n];
    if (!c) return;
    TbAudio.stopSource(c);
    c.playing = c.paused = false;
    c.offset = 0;
  },

  tb_audio_halt_sound__deps: ['$TbAudio'],
  tb_audio_halt_sound: function(sound) {
    for (var n in TbAudio.channels) {
      var c = TbAudio.channels[n];
      if (c.sound !== sound) continue;
      TbAudio.stopSource(c);
      c.playing = c.paused = false;
    }
  },

  tb_audio_set_gain__deps: ['$TbAudio'],
  tb_audio_set_gain: function(n, gain) {
    var c = TbAudio.channel(n);
    c.gain = gain;
    if (c.gainNode) c.gainNode.gain.value = gain;
  },
});
