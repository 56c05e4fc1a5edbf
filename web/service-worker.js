// Keeps what came, so that the game starts and plays offline once it has been loaded.
//
// Two caches: the build's shell (the page, its script, the program's script, the listing, icons and fonts),
// one per build; and the files, each kept under its digest, shared by every build, so that a new build
// fetches only what changed. A new build's worker fetches its shell and program while the old game plays,
// waits until the page asks it to take over at the next start, then drops what the new build no longer names.
"use strict";

// The assembly of the site writes this build's line here.
const BUILD = { id: "unassembled", shell: [], program: "" };

const SHELL = `tobrino-shell-${BUILD.id}`;
const FILES = "tobrino-files";

const inScope = (path) => new URL(path, self.registration.scope).href;
const isShellCache = (name) => name.startsWith("tobrino-shell-");
// A file named by its digest never changes, so a kept copy always serves.
const isDigested = (url) => url.searchParams.has("v");

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const shell = await caches.open(SHELL);
    await shell.addAll(BUILD.shell.map((path) => new Request(inScope(path), { cache: "reload" })));
    // On the first visit the page fetches the program itself, through this worker, with its progress bar.
    // An update brings it ahead, so that the next start needs no network.
    if (self.registration.active) {
      const files = await caches.open(FILES);
      if (!(await files.match(inScope(BUILD.program)))) await files.add(inScope(BUILD.program));
    }
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
  // Files that came before this worker controlled the page, which it keeps now.
  if (Array.isArray(event.data?.keep)) event.waitUntil(keep(event.data.keep));
});

async function keep(paths) {
  const files = await caches.open(FILES);
  for (const path of paths) {
    const url = new URL(path, self.registration.scope);
    if (url.origin !== self.location.origin || !isDigested(url)) continue;
    if (!(await files.match(url.href))) await files.add(url.href).catch(() => {});
  }
}

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (isShellCache(name) && name !== SHELL) await caches.delete(name);
    }
    await dropFilesOfOldBuilds();
    await self.clients.claim();
  })());
});

async function dropFilesOfOldBuilds() {
  const listed = await (await caches.open(SHELL)).match(inScope("files.json"));
  if (!listed) return;
  const listing = await listed.json();
  const named = new Set([inScope(`${listing.wasm.path}?v=${listing.wasm.digest}`)]);
  for (const [path, [, digest]] of Object.entries(listing.files)) named.add(inScope(`${path}?v=${digest}`));
  const files = await caches.open(FILES);
  for (const request of await files.keys()) {
    if (!named.has(request.url)) await files.delete(request);
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(isDigested(url) ? keptFile(request) : shellFile(request, url));
});

// A file that came is kept first and then served from what was kept. Served as it came and kept from a
// copy, each file's pieces would be read twice in the page's process, and the copy's pieces would wait
// there for the collector long after: on a first visit through every world, up to a hundred megabytes more.
// The page then sees each file come whole, once it is kept.
async function keptFile(request) {
  const files = await caches.open(FILES);
  const kept = await files.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  // A full answer only: a partial one would be served later as if it were the whole file.
  if (response.status !== 200) return response;
  try {
    await files.put(request, response);
    const stored = await files.match(request);
    if (stored) return stored;
  } catch (error) {
    console.warn(`Not kept: ${request.url}: ${error}`);
  }
  return fetch(request);
}

async function shellFile(request, url) {
  const shell = await caches.open(SHELL);
  const path = request.mode === "navigate" ? inScope("index.html") : url.href;
  const kept = await shell.match(path, { ignoreSearch: true });
  if (kept) return kept;
  try {
    return await fetch(request);
  } catch (error) {
    const anywhere = await caches.match(request, { ignoreSearch: true });
    if (anywhere) return anywhere;
    throw error;
  }
}
