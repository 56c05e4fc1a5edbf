// The page around the game: it fetches the program and the data of the first screens with a real
// progress bar, keeps the canvas filling the screen at the device's pixel density, asks for full screen
// and wakes the sound on the first touch, hands the game the files that each loading screen asks for,
// and carries the driver's commands to the game for the browser tests.
//
// What the game's side relies on (see docs/web.md): `Module.tobrinoData`, `Module.tobrinoOpenLink`,
// `Module.tobrinoDriveAnswer`, and that the files of the first screens are in the file system before
// `main` runs.
"use strict";

(() => {
  const canvas = document.getElementById("canvas");
  const boot = document.getElementById("boot");

  // The page's own few words, in the languages of the game; the game itself follows its saved choice.
  const WORDS = {
    en: ["LOADING", "Turn your phone sideways to play", "Waiting for the network…", "The game could not start:",
         "This browser cannot run the game: it lacks WebAssembly or WebGL."],
    es: ["CARGANDO", "Gira el teléfono para jugar", "Esperando la conexión…", "El juego no pudo empezar:",
         "Este navegador no puede abrir el juego: le falta WebAssembly o WebGL."],
    fr: ["CHARGEMENT", "Tournez votre téléphone pour jouer", "En attente du réseau…", "Le jeu n'a pas pu démarrer :",
         "Ce navigateur ne peut pas lancer le jeu : il n'a pas WebAssembly ou WebGL."],
    it: ["CARICAMENTO", "Ruota il telefono per giocare", "In attesa della rete…", "Il gioco non è partito:",
         "Questo browser non può avviare il gioco: manca WebAssembly o WebGL."],
    pt: ["CARREGANDO", "Vire o celular para jogar", "Aguardando a conexão…", "O jogo não pôde começar:",
         "Este navegador não roda o jogo: falta WebAssembly ou WebGL."],
    zh: ["加载中", "请把手机横过来玩", "正在等待网络…", "游戏无法启动：", "此浏览器无法运行游戏：缺少 WebAssembly 或 WebGL。"],
  };
  const language = (navigator.language || "en").slice(0, 2).toLowerCase();
  const [LOADING, TURN, WAITING, FAILED, UNSUPPORTED] = WORDS[language] || WORDS.en;
  document.documentElement.lang = WORDS[language] ? language : "en";
  document.getElementById("loading").textContent = LOADING;
  document.getElementById("turn-text").textContent = TURN;
  document.getElementById("notice").textContent = WAITING;

  // Retries of a failed fetch wait longer each time, up to this.
  const LONGEST_WAIT_MS = 15000;
  // Files fetched at once: enough to fill the line, few enough that the first of them finish early.
  const FETCHES_AT_ONCE = 4;

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  // A phone or tablet held upright; a computer's window may have any shape.
  const UPRIGHT = "(orientation: portrait) and (pointer: coarse)";
  const heldUpright = () => window.matchMedia(UPRIGHT).matches;
  // Resolves once the device is held sideways.
  const sideways = () => new Promise((resolve) => {
    if (!heldUpright()) return resolve();
    const query = window.matchMedia(UPRIGHT);
    query.addEventListener("change", function turned() {
      if (query.matches) return;
      query.removeEventListener("change", turned);
      resolve();
    });
  });

  function showProblem(text) {
    document.getElementById("problem").textContent = text;
  }

  // ---- The canvas ----------------------------------------------------------------------------------------

  // The canvas covers the screen in device pixels. Held upright, the phone shows the prompt to turn it,
  // and the game keeps its last landscape size underneath rather than laying itself out for a moment.
  // The game's window may pin the canvas's size in the page; the page's own size rules.
  function fitCanvas() {
    if (heldUpright()) return;
    canvas.style.width = canvas.style.height = "";
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(document.documentElement.clientWidth * ratio);
    const height = Math.round(document.documentElement.clientHeight * ratio);
    if (width > 0 && height > 0 && (canvas.width !== width || canvas.height !== height)) {
      canvas.width = width;
      canvas.height = height;
    }
  }
  window.addEventListener("resize", fitCanvas);
  window.visualViewport?.addEventListener("resize", fitCanvas);
  screen.orientation?.addEventListener("change", fitCanvas);
  fitCanvas();

  // ---- The first touch: full screen, sound, storage ----------------------------------------------------------

  // Browsers keep sound asleep until the player touches the page; every touch wakes what is still asleep.
  const soundContexts = [];
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...options) {
        super(...options);
        soundContexts.push(this);
      }
    };
  }

  let fullScreenAsked = false;
  function onGesture() {
    for (const context of soundContexts) {
      if (context.state === "suspended") context.resume().catch(() => {});
    }
    if (fullScreenAsked) return;
    fullScreenAsked = true;
    navigator.storage?.persist?.().catch(() => {});
    const root = document.documentElement;
    const enter = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!enter || document.fullscreenElement || matchMedia("(display-mode: fullscreen)").matches) return;
    Promise.resolve(enter.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation?.lock?.("landscape"))
      .catch(() => {});
  }
  for (const type of ["touchend", "pointerup", "keydown"]) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  }

  // ---- Fetching --------------------------------------------------------------------------------------------

  // The site's listing: each data file by its path, with its size and a digest of its bytes. A file is
  // fetched by its digest, so that a new build never meets an old copy that the service worker keeps.
  let listing;
  const urlOf = (path) => `${path}?v=${listing.files[path][1]}`;

  // The files that a name stands for: the file itself, with its pack when it is an atlas's descriptor, or
  // every file below it when it names a folder.
  function filesOf(name) {
    const path = name.replace(/^\/+/, "");
    if (listing.files[path]) {
      const pack = path.replace(/\.xml$/, ".pack");
      return pack !== path && listing.files[pack] ? [path, pack] : [path];
    }
    const folder = path.endsWith("/") ? path : `${path}/`;
    const below = Object.keys(listing.files).filter((file) => file.startsWith(folder));
    if (below.length === 0) console.warn(`The site has no file ${name}`);
    return below;
  }

  // Fetches that are waiting for the network to come back; while there are any, a line says so.
  let networkWaits = 0;
  function waitingForNetwork(waiting) {
    networkWaits += waiting ? 1 : -1;
    document.getElementById("notice").hidden = networkWaits === 0;
  }

  // A file of another size than the listing's is not the one listed: the site has changed since the page
  // started. It is tried this many times before it counts as lost.
  const WRONG_SIZES_TOLERATED = 3;

  class WrongSize extends Error {}

  // The bytes of a body that should hold `size`, or null when it holds more; `count` gets each piece's length
  // as it comes. Where the browser can, each piece is read straight into its place, so that a file leaves
  // no pieces behind it for the collector: the page's memory is the game's, and a phone has little.
  async function readBody(body, size, count) {
    let reader;
    try {
      reader = body.getReader({ mode: "byob" });
    } catch {
      return readBodyInPieces(body.getReader(), size, count);
    }
    // Each read hands the buffer over and gives it back, so the last buffer given back holds the bytes.
    let buffer = new ArrayBuffer(size);
    let received = 0;
    while (received < size) {
      const { done, value } = await reader.read(new Uint8Array(buffer, received, size - received));
      if (value) buffer = value.buffer;
      if (done) return new Uint8Array(buffer, 0, received);
      received += value.byteLength;
      count(value.byteLength);
    }
    const { done } = await reader.read(new Uint8Array(1));
    if (!done) return null;
    return new Uint8Array(buffer);
  }

  async function readBodyInPieces(reader, size, count) {
    const bytes = new Uint8Array(size);
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return received === size ? bytes : bytes.subarray(0, received);
      if (received + value.length > size) return null;
      bytes.set(value, received);
      received += value.length;
      count(value.length);
    }
  }

  // The bytes of one file, counting each piece as it comes, or null when the site has lost it. A fetch that
  // fails is tried again, later each time, for as long as it takes: the game waits on its loading screen
  // meanwhile.
  async function fetchBytes(url, size, count) {
    let wrongSizes = 0;
    for (let attempt = 0; ; ++attempt) {
      let received = 0;
      try {
        const response = await fetch(url);
        if (response.status === 404 || response.status === 410) {
          console.warn(`The site has lost ${url}`);
          if (attempt > 0) waitingForNetwork(false);
          return null;
        }
        if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
        const bytes = await readBody(response.body, size, (length) => {
          received += length;
          count(length);
        });
        if (!bytes) throw new WrongSize(`${url} is larger than the site says`);
        if (received !== size) throw new WrongSize(`${url} came short: ${received} of ${size} bytes`);
        if (attempt > 0) waitingForNetwork(false);
        return bytes;
      } catch (error) {
        count(-received);
        if (error instanceof WrongSize) {
          // Not to be served again from what the worker keeps.
          await caches?.open("tobrino-files").then((files) => files.delete(url)).catch(() => {});
          if (++wrongSizes === WRONG_SIZES_TOLERATED) {
            console.warn(`The site has changed: ${error.message}`);
            if (attempt > 0) waitingForNetwork(false);
            return null;
          }
        }
        console.warn(`Fetching again: ${error.message}`);
        if (attempt === 0) waitingForNetwork(true);
        await sleep(Math.min(500 * 2 ** attempt, LONGEST_WAIT_MS));
      }
    }
  }

  // Runs `work` on each item with at most FETCHES_AT_ONCE at a time.
  async function eachAtOnce(items, work) {
    let next = 0;
    const worker = async () => {
      while (next < items.length) await work(items[next++]);
    };
    await Promise.all(Array.from({ length: Math.min(FETCHES_AT_ONCE, items.length) }, worker));
  }

  // ---- Files for the game -----------------------------------------------------------------------------------

  // The files that the game's file system holds, by path below its root, and those on their way there.
  const present = new Set();
  const arriving = new Map();

  // The game's runtime, whether it hands a part to `Module` or leaves it in the page's global scope.
  const runtime = (name) => Module[name] ?? window[name];

  function writeFile(path, bytes) {
    const FS = runtime("FS");
    FS.mkdirTree(`/${path.slice(0, path.lastIndexOf("/"))}`);
    // The file system takes the bytes as they are, rather than a copy of them.
    FS.writeFile(`/${path}`, bytes, { canOwn: true });
    present.add(path);
  }

  // One request of the game: its files, the bytes fetched so far, and whether all are in place.
  class Request {
    constructor(names) {
      this.files = [...new Set(names.flatMap(filesOf))].filter((path) => !present.has(path));
      this.total = this.files.reduce((sum, path) => sum + listing.files[path][0], 0);
      this.received = 0;
      this.done = this.files.length === 0;
    }

    get ratio() {
      if (this.done) return 1;
      return this.total > 0 ? Math.min(this.received / this.total, 0.999) : 0;
    }

    // Fetches every file; `place` puts each one where the game reads it once its bytes are in. A file that
    // the site has lost stays missing, for the game to say so when it reads it. A file that an earlier
    // request is fetching already counts once it has come.
    async fetch(place, onProgress = () => {}) {
      try {
        await eachAtOnce(this.files, async (path) => {
          const earlier = arriving.get(path);
          if (earlier) {
            await earlier;
            this.received += listing.files[path][0];
            return onProgress();
          }
          const coming = fetchBytes(urlOf(path), listing.files[path][0], (count) => {
            this.received += count;
            onProgress();
          }).then((bytes) => bytes && place(path, bytes));
          arriving.set(path, coming);
          await coming.finally(() => arriving.delete(path));
        });
      } finally {
        this.done = true;
        onProgress();
      }
    }
  }

  const requests = new Map();
  let lastTicket = 0;

  // What the game calls. `want` takes file or folder names below the site's root, as one string with a line
  // each or as a list, starts fetching those that are not yet in its file system, and gives a ticket;
  // `progress` tells from 0 to 1 how far a ticket has come, reaching 1 only once all of its files are in
  // place; `release` takes files out of the file system once no screen reads them.
  // What the last two requests named. A loading screen asks for all that its screen reads, and the screen
  // before it still shows while it loads, so the files of the request before those two are let go.
  let named = [new Set(), new Set()];
  const kept = () => new Set(listing.first.flatMap(filesOf));

  function letGoOfOlderFiles(list) {
    const now = new Set(list.flatMap(filesOf));
    const [older, last] = named;
    const keep = kept();
    for (const path of older) {
      if (!last.has(path) && !now.has(path) && !keep.has(path) && present.delete(path)) runtime("FS").unlink(`/${path}`);
    }
    named = [last, now];
  }

  const tobrinoData = {
    want(names) {
      const list = typeof names === "string" ? names.split("\n").filter(Boolean) : names;
      letGoOfOlderFiles(list);
      const request = new Request(list);
      const ticket = ++lastTicket;
      requests.set(ticket, request);
      request.fetch(writeFile).catch((error) => console.error(error));
      return ticket;
    },
    progress(ticket) {
      const request = requests.get(ticket);
      if (!request) return 1;
      if (request.done) requests.delete(ticket);
      return request.ratio;
    },
    release(names) {
      const list = typeof names === "string" ? names.split("\n").filter(Boolean) : names;
      for (const path of list.flatMap(filesOf)) {
        if (present.delete(path)) runtime("FS").unlink(`/${path}`);
      }
    },
  };

  // ---- The driver's hook ----------------------------------------------------------------------------------

  // `tobrinoDrive(line)` runs one driver command in the running game and resolves to its one-line JSON
  // answer. The game answers the commands in the order they came.
  const answers = [];
  let gameStarted;
  const started = new Promise((resolve) => (gameStarted = resolve));
  window.tobrinoDrive = async (line) => {
    await started;
    return new Promise((resolve) => {
      answers.push(resolve);
      runtime("ccall")("tobrino_drive", null, ["string"], [String(line)]);
    });
  };

  // ---- The service worker ----------------------------------------------------------------------------------

  // Whether the program and the first files came before a worker controlled the page.
  let cameUnkept = false;

  // The worker keeps what came, so that the game plays offline. A new build's worker waits for the old
  // build's game to close and takes over at the next start, before anything of the game runs.
  async function takeServiceWorker() {
    if (!("serviceWorker" in navigator)) return;
    const workers = navigator.serviceWorker;
    const controlled = () => new Promise((resolve) => workers.addEventListener("controllerchange", resolve, { once: true }));
    try {
      const registration = await workers.register("service-worker.js");
      if (registration.waiting && workers.controller) {
        const taken = controlled();
        registration.waiting.postMessage("take-over");
        await taken;
        location.reload();
        await new Promise(() => {});
      }
      // On the first visit the worker starts to keep files only once it controls the page. On a slow line
      // the page goes on without it, and hands it what came meanwhile once the game runs.
      if (!workers.controller) {
        await Promise.race([controlled(), sleep(5000)]);
        if (!workers.controller) cameUnkept = true;
      }
      // Else look for a new build now, to be fetched while this one plays.
      else registration.update().catch(() => {});
    } catch (error) {
      console.warn(`No offline play: ${error.message}`);
    }
  }

  // ---- Start-up ---------------------------------------------------------------------------------------------

  function canRun() {
    if (typeof WebAssembly !== "object") return false;
    const probe = document.createElement("canvas");
    return Boolean(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
  }

  function showProgress(received, total) {
    const ratio = total > 0 ? Math.min(received / total, 1) : 1;
    document.getElementById("bar").style.width = `${(ratio * 100).toFixed(1)}%`;
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
    document.getElementById("amount").textContent = `${megabytes(received)} / ${megabytes(total)} MB`;
  }

  // The program compiles while it streams in, and each piece counts towards the bar.
  async function instantiate(imports, wasm, count) {
    const bytes = await fetchBytes(`${wasm.path}?v=${wasm.digest}`, wasm.size, count);
    if (!bytes) throw new Error(`the site has no ${wasm.path}`);
    return WebAssembly.instantiate(bytes, imports);
  }

  async function start() {
    if (!canRun()) return showProblem(UNSUPPORTED);
    await takeServiceWorker();
    listing = await (await fetch("files.json", { cache: "no-cache" })).json();

    // The program and the files of the start-up come together, under one bar.
    const first = new Request(listing.first);
    const total = listing.wasm.size + first.total;
    let programBytes = 0;
    const paint = () => showProgress(programBytes + first.received, total);
    const firstFiles = new Map();
    const firstFetched = first.fetch((path, bytes) => firstFiles.set(path, bytes), paint);
    paint();

    window.Module = {
      canvas,
      tobrinoData,
      tobrinoOpenLink: (url) => window.open(url, "_blank", "noopener,noreferrer"),
      tobrinoDriveAnswer: (answer) => answers.shift()?.(answer),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      instantiateWasm(imports, receive) {
        instantiate(imports, listing.wasm, (bytes) => {
          programBytes += bytes;
          paint();
        }).then(({ instance, module }) => receive(instance, module), fail);
        return {};
      },
      preRun: [() => {
        runtime("addRunDependency")("first-files");
        // The game measures its screen as it starts, so it starts sideways.
        Promise.all([firstFetched, sideways()]).then(() => {
          for (const [path, bytes] of firstFiles) writeFile(path, bytes);
          firstFiles.clear();
          fitCanvas();
          runtime("removeRunDependency")("first-files");
        }, fail);
      }],
      onRuntimeInitialized() {
        gameStarted();
        if (cameUnkept) {
          navigator.serviceWorker.ready.then((registration) => registration.active.postMessage({
            keep: [`${listing.wasm.path}?v=${listing.wasm.digest}`, ...first.files.map(urlOf)],
          }));
        }
        requestAnimationFrame(() => (boot.hidden = true));
      },
      onAbort: (what) => fail(new Error(String(what))),
    };

    const script = document.createElement("script");
    script.src = listing.script;
    script.onerror = () => fail(new Error(`${listing.script} did not load`));
    document.body.appendChild(script);
  }

  function fail(error) {
    boot.hidden = false;
    showProblem(`${FAILED} ${error.message || error}`);
    console.error(error);
  }

  start().catch(fail);
})();
