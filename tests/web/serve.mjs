// A static file server for the browser's site, on 127.0.0.1 only: files of one folder, with
// range requests answered as every static server answers them, and a count of the bytes each
// path was sent (for the fetch figures of the tests).
//
//   node serve.mjs SITE_DIR [PORT]     (PORT 0: any free port; the address is printed)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png' };

export function serveSite(root, port = 0) {
  const sent = new Map();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const file = path.join(root, decodeURIComponent(url.pathname).replace(/\/$/, '/index.html'));
    if (!file.startsWith(path.resolve(root))) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, status) => {
      if (error || !status.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                        'Accept-Ranges': 'bytes', 'Cache-Control': 'no-cache' };
      let start = 0, end = status.size - 1, code = 200;
      const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
      if (range && status.size > 0) {
        start = range[1] ? Number(range[1]) : Math.max(0, status.size - Number(range[2]));
        end = range[1] && range[2] ? Math.min(Number(range[2]), status.size - 1) : status.size - 1;
        if (start > end) {
          response.writeHead(416, { 'Content-Range': `bytes */${status.size}` }).end();
          return;
        }
        code = 206;
        headers['Content-Range'] = `bytes ${start}-${end}/${status.size}`;
      }
      headers['Content-Length'] = status.size ? end - start + 1 : 0;
      response.writeHead(code, headers);
      if (request.method === 'HEAD' || status.size === 0) {
        response.end();
        return;
      }
      const key = url.pathname;
      sent.set(key, (sent.get(key) || 0) + end - start + 1);
      fs.createReadStream(file, { start, end }).pipe(response);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve({ server, sent, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]  (SITE_DIR holds the site: make web)');
    process.exit(2);
  }
  const { url } = await serveSite(path.resolve(root), Number(port || 8080));
  console.log(`Korvelna is served at ${url} (Ctrl+C stops it)`);
}
