// The bench in the browser: node tools/web/bench.mjs [--rounds N] [--sizes WxH,...] [--scenes NAME,...] [SITE...]
//
// Measures the scenes that cost most to draw in the game's page, each by the driver's own `bench`, which draws
// a bare frame (one full-screen picture) in the same canvas after each measured one and waits for the GPU to
// finish both, as the desktop's bench does in its window. The desktop's bench draws the same scene at the same
// size next, so that both meet the same load on the machine. In each round, before the scenes of a size, a bare
// page of that size times its own frames the same way: one full-screen picture in a canvas like the game's,
// each frame waited for by reading a pixel back. The scenes and sizes take turns in each round; given several
// sites, such as a copy of an older build beside the new one, they take turns too, named by their folders.
// Prints every bench line, then each scene's medians over the rounds, as tools/bench.sh does, against the bare
// frame in the game's canvas and against the bare page, which the first site's browser draws for all.
// Before them, what a first visit downloads before the menu, and the page's memory there; after them, the
// memory of the page over the long visit of tools/web/memory.mjs, beside that of a bare page.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { parseArgs } from "node:util";
import fs from "node:fs";

import { PHONE, Player, ROOT, SITE, startSite } from "./browser.mjs";
import { MEMORY_LIMIT_MB, longVisit } from "./memory.mjs";

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    rounds: { type: "string", default: "3" },
    sizes: { type: "string", default: "1280x720,1920x1080,2532x1170" },
    scenes: { type: "string", default: "play-KunfuMaster-10-own,play-KunfuMaster-10,boss,popup,menu,survival" },
  },
});
const ROUNDS = Number(values.rounds);
const SITES = positionals.length > 0 ? positionals.map((folder) => path.resolve(folder)) : [SITE];
const DRIVE = path.join(ROOT, "build/release/tobrino-drive");
// NAME: the bench's options, in the page and on the desktop alike.
const SCENES = {
  // As a player meets it, with the level's own cells; and with the arena kept filled with the bench's crowd.
  "play-KunfuMaster-10-own": "--scene play --world KunfuMaster --level 10 --cells 0",
  "play-KunfuMaster-10": "--scene play --world KunfuMaster --level 10",
  play: "--scene play",
  boss: "--scene boss",
  popup: "--scene popup",
  menu: "--scene menu",
  survival: "--scene survival",
};

// A phone's screen of that many pixels: three pixels a point when they divide, as the phone's own, else two.
function screenOf(size) {
  const [width, height] = size.split("x").map(Number);
  const density = width % 3 === 0 && height % 3 === 0 ? 3 : 2;
  return { ...PHONE, viewport: { width: width / density, height: height / density }, deviceScaleFactor: density };
}

// One picture of 960 x 540 over the whole canvas at each of the browser's frames: the page's memory without
// the game. Its page is laid out at the screen's width, as the game's is (a phone lays a page without that
// out at 980 points, whose canvas would hold several times the screen's pixels), and its canvas is as the
// game's, of the screen's pixels, without alpha, depth or smoothed edges.
// `bareFrames(count)` draws that many frames at once, as the game's bench does within one of the browser's
// frames, each waited for by reading a pixel back, and answers their median and 99th percentile in
// milliseconds.
const BARE_PAGE = `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no"><body style="margin:0;background:#000">
<canvas style="position:fixed;inset:0;width:100%;height:100%"></canvas><script>
const canvas = document.querySelector("canvas");
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const gl = canvas.getContext("webgl", { alpha: false, antialias: false, depth: false, stencil: false });
const shader = (type, source) => { const s = gl.createShader(type); gl.shaderSource(s, source); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, "attribute vec2 p; varying vec2 uv; void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }"));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, "precision highp float; varying vec2 uv; uniform highp sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }"));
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
const drawOnce = () => { gl.viewport(0, 0, canvas.width, canvas.height); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); };
const draw = () => { drawOnce(); requestAnimationFrame(draw); };
requestAnimationFrame(draw);
const pixel = new Uint8Array(4);
window.bareFrames = (count) => {
  const times = [];
  for (let frame = 0; frame < count; ++frame) {
    const start = performance.now();
    drawOnce();
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    times.push(performance.now() - start);
  }
  // As the driver's bench takes them.
  times.sort((a, b) => a - b);
  const percentile = (percent) => times[Math.floor((count * percent) / 100)];
  return { size: \`\${canvas.width}x\${canvas.height}\`, median: percentile(50), p99: percentile(99) };
};
</script>`;
// Frames of the bare page: warmed up as the game's bench warms up, then measured as many as it measures.
const BARE_WARM_UP = 60;
const BARE_FRAMES = 120;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const round = (value, places = 2) => Number(value.toFixed(places));
const print = (figures) => console.log(JSON.stringify(figures));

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

// The desktop's bench, in a window when there is a display, as tools/bench.sh runs it.
function desktopBench(size, options) {
  const window = process.env.DISPLAY ? ["--window"] : [];
  const line = execFileSync(DRIVE, ["bench", ...window, "--size", size, ...options.split(" ")], {
    encoding: "utf8",
    env: { ...process.env, LP_NUM_THREADS: "2" },
  });
  return JSON.parse(line);
}

// The bare page at a phone's screen of that size, alone in the browser: its canvas's size, as the game's bench
// tells the size of its own, and its frames' median and 99th percentile.
async function barePage(browser, size) {
  const context = await browser.newContext(screenOf(size));
  const page = await context.newPage();
  await page.setContent(BARE_PAGE);
  await page.evaluate((count) => window.bareFrames(count), BARE_WARM_UP);
  const bare = await page.evaluate((count) => window.bareFrames(count), BARE_FRAMES);
  await context.close();
  return { size: bare.size, bare_page_ms: round(bare.median), bare_page_p99_ms: round(bare.p99) };
}

const sites = await Promise.all(SITES.map((folder) => startSite(folder)));
const lines = [];
const barePages = [];
try {
  // A first visit, to the menu, at the phone's size, before anything else was served.
  const visitor = await Player.open(sites[0]);
  await visitor.waitForScreen("MenuState");
  const served = sites[0].server.bytesServed;
  await visitor.drive("frames 120");
  print({ bench: "first visit", bytes_before_menu: served, mb_before_menu: round(served / 1e6, 1),
          ...(await memoryOf(sites[0].browser)) });
  await visitor.close();

  for (let turn = 1; turn <= ROUNDS; ++turn) {
    for (const size of values.sizes.split(",")) {
      const bare = { round: turn, where: "bare page", ...(await barePage(sites[0].browser, size)) };
      print(bare);
      barePages.push(bare);
      for (const scene of values.scenes.split(",")) {
        // A fresh player on each site for each scene, alone in the browser, as the desktop's bench runs each
        // in a program of its own, whose page shows the menu before the bench: the scene's first frames are
        // as a player meets them, not after the scenes before.
        for (const [index, site] of sites.entries()) {
          const player = await Player.open(site, screenOf(size));
          await player.waitForScreen("MenuState");
          const figures = await player.drive(`bench ${SCENES[scene]}`);
          await player.close();
          const line = { round: turn, where: `page:${path.basename(SITES[index])}`, name: scene, ...figures };
          print(line);
          lines.push(line);
        }
        const line = { round: turn, where: "desktop", name: scene, ...desktopBench(size, SCENES[scene]) };
        print(line);
        lines.push(line);
      }
    }
  }

  // The medians over the rounds, by where, scene and size.
  const groups = new Map();
  for (const line of lines) {
    const key = `${line.where} ${line.name} ${line.size}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(line);
  }
  // Against the bare page, by the median of its frames in the same round at the same size.
  const barePageMs = (line) =>
    barePages.find((bare) => bare.round === line.round && bare.size === line.size)?.bare_page_ms;
  console.log("| where | scene | size | draw / bare | p99 / bare | worst / bare | draw ms | bare ms | " +
              "draw / bare page | p99 / bare page | worst / bare page | bare page ms |");
  console.log("|---|---|---|---|---|---|---|---|---|---|---|---|");
  for (const [key, group] of groups) {
    const ratio = (field) => median(group.map((line) => line[field] / line.bare_draw_ms)).toFixed(2);
    const [where, scene, size] = key.split(" ");
    const ms = (field) => median(group.map((line) => line[field])).toFixed(2);
    // A scene whose canvas was of another size than the bare page's has no figure against it.
    const measured = where.startsWith("page:") && group.every(barePageMs);
    const againstPage = (field) =>
      measured ? `${median(group.map((line) => line[field] / barePageMs(line))).toFixed(2)}x` : "–";
    const pageMs = measured ? median(group.map(barePageMs)).toFixed(2) : "–";
    console.log(`| ${where} | ${scene} | ${size} | ${ratio("draw_ms")}x | ${ratio("draw_p99_ms")}x | ` +
                `${ratio("worst_ms")}x | ${ms("draw_ms")} | ${ms("bare_draw_ms")} | ${againstPage("draw_ms")} | ` +
                `${againstPage("draw_p99_ms")} | ${againstPage("worst_ms")} | ${pageMs} |`);
  }

  const [site] = sites;
  // A bare page alone in the browser.
  const bare = await site.browser.newContext(PHONE);
  await (await bare.newPage()).setContent(BARE_PAGE);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const bareMemory = await memoryOf(site.browser);
  await bare.close();
  // The long visit, in a browser that keeps no copies of what the page reads.
  const { steps, ...visit } = await longVisit(site.url);
  print({
    bench: "session", page_mb_after: Object.fromEntries(steps.map(({ step, page_mb }) => [step, page_mb])),
    ...visit, under_limit: visit.most_page_mb < MEMORY_LIMIT_MB,
    ...Object.fromEntries(Object.entries(bareMemory).map(([name, value]) => [`bare_${name}`, value])),
  });
} finally {
  await Promise.all(sites.map((site) => site.close()));
}
