#!/usr/bin/env node
// Serves the built page (build-web/page) on 127.0.0.1, with the sample promotion server beside
// it, and prints the address to open. scripts/web runs it; the web tests run it too.
//
//   node serve.mjs --root DIR [--port N] [--promo-server PROGRAM] [--promo-url URL]
//
// Without --port a free port is taken. The page's config.js is answered here, naming the
// promotion server (the one started, or --promo-url). Ctrl-C (SIGINT) or SIGTERM stops both.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.json': 'application/json',
  '.pack': 'application/octet-stream', '.png': 'image/png',
};

function parseArgs(argv) {
  const o = {port: 0};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!['root', 'port', 'promo-server', 'promo-url'].includes(key) || argv[i + 1] === undefined) {
      console.error(`serve: bad option ${argv[i]}`);
      process.exit(2);
    }
    o[key] = argv[i + 1];
  }
  if (!o.root) {
    console.error('serve: --root DIR is missing');
    process.exit(2);
  }
  return o;
}

// Starts the promotion server on a free port; resolves with its address.
function startPromoServer(program) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, ['--quiet'], {stdio: ['ignore', 'pipe', 'inherit']});
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /serving (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) resolve({child, url: m[1]});
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`the promotion server ended (${code})`)));
  });
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const root = path.resolve(o.root);
  let promoUrl = o['promo-url'] || '';
  let promo = null;
  if (!promoUrl && o['promo-server'] && fs.existsSync(o['promo-server'])) {
    try {
      promo = await startPromoServer(o['promo-server']);
      promoUrl = promo.url;
    } catch (e) {
      console.error(`serve: no promotion server (${e.message}); the page plays without it`);
    }
  }
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/config.js') {
      res.writeHead(200, {'Content-Type': types['.js'], 'Cache-Control': 'no-store'});
      res.end(`window.tumbleberryConfig = ${JSON.stringify({promoUrl})};\n`);
      return;
    }
    if (url.pathname === '/favicon.ico') {  // the page names none; browsers ask anyway
      res.writeHead(204);
      res.end();
      return;
    }
    const relative = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
    const file = path.join(root, path.normalize(relative));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, {'Content-Type': 'text/plain'});
      res.end('not found\n');
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(res);
  });
  server.listen(Number(o.port), '127.0.0.1', () => {
    const address = `http://127.0.0.1:${server.address().port}/`;
    console.log(`serve: the game is at ${address}` +
                (promoUrl ? ` (promotion server ${promoUrl})` : ''));
  });
  const stop = () => {
    server.close();
    if (promo) promo.child.kill('SIGTERM');
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main();
