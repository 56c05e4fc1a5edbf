// Serves a static folder on 127.0.0.1: node tools/web/serve.mjs FOLDER [--port N]
//
// Any static host serves the site as well; this one is for trying it here and for the browser tests.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ogg": "audio/ogg",
  ".otf": "font/otf",
  ".ttf": "font/ttf",
  ".xml": "application/xml",
  ".txt": "text/plain; charset=utf-8",
};

// The file that a request names, or null when it names none inside the folder.
export function fileFor(folder, requestUrl) {
  let name;
  try {
    name = decodeURIComponent(new URL(requestUrl, "http://site").pathname);
  } catch {
    return null;
  }
  if (name.includes("\0")) return null;
  const file = path.resolve(folder, `.${path.posix.normalize(name)}`);
  if (file !== folder && !file.startsWith(folder + path.sep)) return null;
  try {
    const stat = fs.statSync(file);
    if (stat.isDirectory()) return fileFor(folder, `${name.replace(/\/$/, "")}/index.html`);
    return stat.isFile() ? file : null;
  } catch {
    return null;
  }
}

// `server.bytesServed` counts the bytes of the files sent.
export function serve(folder, { port = 0, host = "127.0.0.1" } = {}) {
  const base = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const file = fileFor(base, request.url);
    if (!file) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("Not found\n");
      return;
    }
    const size = fs.statSync(file).size;
    response.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
      "Content-Length": size,
      // The browser asks again each time; the service worker keeps what the game needs offline.
      "Cache-Control": "no-cache",
    });
    if (request.method === "HEAD") return response.end();
    fs.createReadStream(file).pipe(response);
    response.on("finish", () => (server.bytesServed += size));
  });
  server.bytesServed = 0;
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve({ server, url: `http://${host}:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values, positionals } = parseArgs({ allowPositionals: true, options: { port: { type: "string" } } });
  if (positionals.length !== 1) {
    console.error("usage: serve.mjs FOLDER [--port N]");
    process.exit(2);
  }
  const { url } = await serve(positionals[0], { port: Number(values.port ?? 0) });
  console.log(`Tobrino is served at ${url} (Ctrl+C stops it)`);
}
