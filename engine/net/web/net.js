// fetch for engine/net's web transfers (WebTransferWorker.cpp). Each transfer reads its body
// as a stream, within its byte limit and its time-outs, and reports progress and its end
// through the two call-backs given to tb_net_init; the body waits here until it is copied.
mergeInto(LibraryManager.library, {
  $TbNet__deps: ['$stringToNewUTF8', 'free'],
  $TbNet: {
    progress: 0,
    done: 0,
    transfers: {},  // id -> {controller, chunks, size, url, finalUrl, ended}
    end: function(id, status, error) {
      var t = TbNet.transfers[id];
      if (!t || t.ended) return;
      t.ended = true;
      clearTimeout(t.connectTimer);
      clearTimeout(t.totalTimer);
      var message = error ? stringToNewUTF8(error) : 0;
      {{{ makeDynCall('viii', 'TbNet.done') }}}(id, status, message);
      if (message) _free(message);
    },
  },

  tb_net_init__deps: ['$TbNet'],
  tb_net_init: function(progress, done) {
    TbNet.progress = progress;
    TbNet.done = done;
  },

  tb_net_start__deps: ['$TbNet'],
  tb_net_start: function(id, url, maxBytes, connectTimeoutMs, totalTimeoutMs) {
    var address = UTF8ToString(url);
    var controller = new AbortController();
    var t = TbNet.transfers[id] = {controller: controller, chunks: [], size: 0, url: address,
                                   finalUrl: address, ended: false, why: ''};
    var abort = function(why) {
      t.why = why;
      controller.abort();
    };
    t.connectTimer = setTimeout(function() {
      abort('no answer within ' + connectTimeoutMs + ' ms');
    }, connectTimeoutMs);
    t.totalTimer = setTimeout(function() {
      abort('not done within ' + totalTimeoutMs + ' ms');
    }, totalTimeoutMs);
    var status = 0;
    fetch(address, {signal: controller.signal, redirect: 'follow', credentials: 'omit',
                    cache: 'no-store'}).then(function(response) {
      clearTimeout(t.connectTimer);
      status = response.status;
      t.finalUrl = response.url || address;
      var expected = Number(response.headers.get('Content-Length') || 0);
      if (expected > maxBytes) {
        abort('the body is larger than ' + maxBytes + ' bytes');
        throw new Error(t.why);
      }
      if (!response.body) return response.arrayBuffer().then(function(b) {
        t.chunks.push(new Uint8Array(b));
        t.size = b.byteLength;
      });
      var reader = response.body.getReader();
      var pump = function() {
        return reader.read().then(function(part) {
          if (part.done) return;
          t.size += part.value.byteLength;
          if (t.size > maxBytes) {
            abort('the body is larger than ' + maxBytes + ' bytes');
            throw new Error(t.why);
          }
          t.chunks.push(part.value);
          if (!t.ended) {
            {{{ makeDynCall('vidd', 'TbNet.progress') }}}(id, t.size, expected);
          }
          return pump();
        });
      };
      return pump();
    }).then(function() {
      if (t.size > maxBytes) return;
      TbNet.end(id, status, '');
    }, function(error) {
      TbNet.end(id, status, t.why || ('cannot fetch ' + address + ': ' + error.message));
    });
  },

  tb_net_cancel__deps: ['$TbNet'],
  tb_net_cancel: function(id) {
    var t = TbNet.transfers[id];
    if (!t) return;
    t.ended = true;
    clearTimeout(t.connectTimer);
    clearTimeout(t.totalTimer);
    t.controller.abort();
    delete TbNet.transfers[id];
  },

  tb_net_body_size__deps: ['$TbNet'],
  tb_net_body_size: function(id) {
    var t = TbNet.transfers[id];
    return t ? t.size : 0;
  },

  tb_net_copy_body__deps: ['$TbNet'],
  tb_net_copy_body: function(id, into) {
    var t = TbNet.transfers[id];
    if (!t) return;
    var at = into;
    t.chunks.forEach(function(chunk) {
      HEAPU8.set(chunk, at);
      at += chunk.byteLength;
    });
  },

  tb_net_final_url__deps: ['$TbNet'],
  tb_net_final_url: function(id) {
    var t = TbNet.transfers[id];
    var url = t ? t.finalUrl : '';
    if (TbNet.lastUrl) _free(TbNet.lastUrl);
    TbNet.lastUrl = stringToNewUTF8(url);
    return TbNet.lastUrl;
  },

  tb_net_forget__deps: ['$TbNet'],
  tb_net_forget: function(id) {
    delete TbNet.transfers[id];
  },

  tb_net_now_ms: function() {
    return performance.now();
  },

  // Hands the browser its turn (so answers can arrive) and comes back: the page makes this
  // suspend the game where the browser can (JavaScript promise integration, see page.js);
  // elsewhere it returns at once.
  tb_net_yield: function() {},
});
