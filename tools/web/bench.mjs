// The bench in the browser: node tools/web/bench.mjs [--frames N]
//
// Prints a line of figures for each: what a first visit downloads before the menu, and the page's memory there;
// a bare page drawing one full-screen picture and the game's crowded bench level, in the same browser and the
// same run; the memory of the page after a level of each world; and the desktop's own bench at the same size,
// for comparison.
// Frame work is the main thread's time inside each animation frame, the interval the time between two frames.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";

import { PHONE, Player, ROOT, startSite } from "./browser.mjs";

const { values } = parseArgs({ options: { frames: { type: "string", default: "120" } } });
const FRAMES = Number(values.frames);
const WARM_UP_FRAMES = 60;
// The bench level of the desktop's bench: a story level with platforms and hazards of its own.
const BENCH_LEVEL = "DonkeyKong 9";
const CELLS = 24;
const CROWD = ["ClonocelulaMayor", "ClonocelulaMedia rank=soldier", "ClonoEscupidora", "ClonocelulaMenor",
               "ClonocelulaMayor rank=captain", "ClonoCruz", "ClonocelulaMedia rank=armored", "ClonocelulaMenor"];
const WORLDS = ["Electronic", "Tetris", "Arkanoid", "WonderBoy", "Pacman", "SnowBros", "KunfuMaster", "Pong",
                "DonkeyKong", "Boss"];
const MEMORY_LIMIT_MB = 512;

// Times every animation frame's callbacks, from before the page's own scripts run.
function timeFrames() {
  window.benchFrames = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    window.benchFrames.push([start, performance.now() - start]);
  });
}

// One picture of 960 x 540 over the whole canvas, each frame, as the desktop's bare window draws it.
const BARE_PAGE = `<!doctype html><body style="margin:0;background:#000">
<canvas style="position:fixed;inset:0;width:100%;height:100%"></canvas><script>
const canvas = document.querySelector("canvas");
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const gl = canvas.getContext("webgl");
const shader = (type, source) => { const s = gl.createShader(type); gl.shaderSource(s, source); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, "attribute vec2 p; varying vec2 uv; void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }"));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, "precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }"));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 960, 540, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(960 * 540 * 4).fill(255));
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
const draw = () => { gl.viewport(0, 0, canvas.width, canvas.height); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); requestAnimationFrame(draw); };
requestAnimationFrame(draw);
</script>`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const round = (value, places = 2) => Number(value.toFixed(places));

// The frames timed since `from`: the mean frame work, since the page's clock ticks only by a tenth of a
// millisecond, and the median interval between frames, in milliseconds.
async function framesOf(page, from) {
  const frames = (await page.evaluate(() => window.benchFrames)).slice(from);
  const intervals = frames.slice(1).map(([start], i) => start - frames[i][0]);
  return { count: frames.length, work: mean(frames.map(([, work]) => work)), interval: median(intervals) };
}

async function frameCount(page) {
  return page.evaluate(() => window.benchFrames.length);
}

async function waitFrames(page, count) {
  const from = await frameCount(page);
  await page.waitForFunction((until) => window.benchFrames.length >= until, from + count, { timeout: 600000 });
}

// The memory of the page, in megabytes: the resident size of the largest renderer, which is the game's once it
// runs, and of that the part that is its own rather than shared with the browser's other processes; and the
// resident size of the GPU process, where swiftshader keeps the canvas and the textures.
async function memoryOf(browser) {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  await session.detach();
  const kilobytes = (status, field) => Number(status.match(new RegExp(`${field}:\\s+(\\d+)`))[1]);
  let page = { rss: 0, own: 0 };
  let gpu = 0;
  for (const { type, id } of processInfo) {
    const status = fs.readFileSync(`/proc/${id}/status`, "utf8");
    if (type === "GPU") gpu += kilobytes(status, "VmRSS");
    if (type === "renderer" && kilobytes(status, "VmRSS") > page.rss) {
      page = { rss: kilobytes(status, "VmRSS"), own: kilobytes(status, "RssAnon") + kilobytes(status, "RssShmem") };
    }
  }
  return { page_mb: round(page.rss / 1024, 1), page_own_mb: round(page.own / 1024, 1), gpu_mb: round(gpu / 1024, 1) };
}

const print = (figures) => console.log(JSON.stringify(figures));

const site = await startSite();
try {
  // A first visit, to the menu.
  const player = await Player.open(site);
  await player.waitForScreen("MenuState");
  const served = site.server.bytesServed;
  await player.drive("frames 120");
  print({ bench: "first visit", bytes_before_menu: served, mb_before_menu: round(served / 1e6, 1),
          ...(await memoryOf(site.browser)) });
  await player.close();

  // The bare page, then the game, in the same browser, each alone in it when its memory is read.
  const bare = await site.browser.newContext(PHONE);
  await bare.addInitScript(timeFrames);
  const barePage = await bare.newPage();
  await barePage.setContent(BARE_PAGE);
  await waitFrames(barePage, WARM_UP_FRAMES);
  let from = await frameCount(barePage);
  await waitFrames(barePage, FRAMES);
  const bareFrames = await framesOf(barePage, from);
  const bareMemory = await memoryOf(site.browser);
  await bare.close();

  const game = await site.browser.newContext({ ...PHONE, locale: "en-US" });
  await game.addInitScript(timeFrames);
  const bench = new Player(site, game, await game.newPage());
  await bench.load();
  await bench.waitForScreen("MenuState");
  await bench.drive("bot undying");
  await bench.drive(`level ${BENCH_LEVEL}`);
  await bench.playUntil((state) => state.objects.some((object) => object.class.startsWith("Clono")), { every: 30 });
  let made = 0;
  // The crowd is topped up between spells of frames that the game runs by itself.
  const crowd = async () => {
    const state = await bench.drive("state");
    const cells = state.objects.filter((object) => object.class.startsWith("Clono")).length;
    for (let cell = cells; cell < CELLS; ++cell, ++made) {
      await bench.drive(`spawn ${CROWD[made % CROWD.length]} x=${40 + ((made * 157) % 400)} y=40 direction=random`);
    }
  };
  await crowd();
  await waitFrames(bench.page, WARM_UP_FRAMES);
  const spells = [];
  for (let counted = 0; counted < FRAMES; counted += spells.at(-1).count) {
    await crowd();
    from = await frameCount(bench.page);
    await waitFrames(bench.page, 30);
    spells.push(await framesOf(bench.page, from));
  }
  const gameMemory = await memoryOf(site.browser);
  print({
    bench: "browser", frames: FRAMES, size: `${PHONE.viewport.width * PHONE.deviceScaleFactor}x${PHONE.viewport.height * PHONE.deviceScaleFactor}`,
    frame_work_ms: round(mean(spells.map((spell) => spell.work))),
    frame_interval_ms: round(median(spells.map((spell) => spell.interval))),
    bare_frame_work_ms: round(bareFrames.work), bare_frame_interval_ms: round(bareFrames.interval),
    ...gameMemory, bare_page_mb: bareMemory.page_mb, bare_page_own_mb: bareMemory.page_own_mb,
    bare_gpu_mb: bareMemory.gpu_mb,
  });

  // A session through every world: the page's memory after each.
  let most = 0;
  const after = {};
  for (const world of [...WORLDS, "Survival"]) {
    await bench.drive(world === "Survival" ? "survival" : `level ${world} 1`);
    await bench.drive("frames 600");
    const { page_mb } = await memoryOf(site.browser);
    after[world] = page_mb;
    most = Math.max(most, page_mb);
  }
  print({ bench: "session", page_mb_after: after, most_page_mb: most, under_limit: most < MEMORY_LIMIT_MB });
  await game.close();
} finally {
  await site.close();
}

// The desktop's bench, at the phone's size and at its own.
const drive = path.join(ROOT, "build/release/tobrino-drive");
const size = `${PHONE.viewport.width * PHONE.deviceScaleFactor}x${PHONE.viewport.height * PHONE.deviceScaleFactor}`;
for (const options of [["--size", size], []]) {
  const figures = JSON.parse(execFileSync(drive, [...options, "bench"], { encoding: "utf8" }));
  print({ bench: "desktop", size: options[1] ?? "1280x720", ...figures });
}
