// The page's memory over a long visit: node tools/web/memory.mjs
//
// Prints a line for each step of the visit, then one for the whole: the resident memory of the page's
// process and its peak so far, that of the GPU process, the program's own memory, which grows when the
// program asks for more and is never given back to the browser, and the data files that the page holds.
//
// A browser under test keeps more than a player's does: once its network inspector is on, as the test
// framework turns it on for every page and worker, it keeps a copy of every answer that they read, up to a
// hundred megabytes each, in the page's own process. So the visit drives Debian's Chromium through a pipe,
// with no more than it needs: the page's size, a script run in the page, and the list of processes.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PHONE, SITE } from "./browser.mjs";
import { serve } from "./serve.mjs";

// Phones close a tab that takes more.
export const MEMORY_LIMIT_MB = 512;

const WORLDS = ["Electronic", "Tetris", "Arkanoid", "WonderBoy", "Pacman", "SnowBros", "KunfuMaster", "Pong",
                "DonkeyKong", "Boss"];
// Every world's first level, Survival, then the screens with the largest pictures: the comic and the stores.
const ROUND = [...WORLDS.map((world) => `level ${world} 1`), "survival", "open SlideState", "open PowerUpsState",
               "open PyjamasState", "open UniverseState"];
const FRAMES_ON_EACH = 600;
const SCREEN_WAIT_MS = 120000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const megabytes = (kilobytes) => Math.round(kilobytes / 1024);

// Chromium's debugging protocol over a pipe: a message a line, each ended by a NUL.
class Pipe {
  constructor(child) {
    this.out = child.stdio[3];
    this.last = 0;
    this.waiting = new Map();
    let pending = "";
    child.stdio[4].on("data", (data) => {
      pending += data.toString();
      for (let end; (end = pending.indexOf("\0")) >= 0; pending = pending.slice(end + 1)) {
        const message = JSON.parse(pending.slice(0, end));
        const answer = this.waiting.get(message.id);
        if (!answer) continue;
        this.waiting.delete(message.id);
        if (message.error) answer.reject(new Error(`${answer.method}: ${message.error.message}`));
        else answer.resolve(message.result);
      }
    });
    const fail = (why) => {
      for (const { reject, method } of this.waiting.values()) reject(new Error(`${method}: ${why}`));
      this.waiting.clear();
    };
    child.on("exit", () => fail("the browser closed"));
    child.on("error", (error) => fail(`the browser did not start: ${error.message}`));
    for (const stream of [child.stdio[3], child.stdio[4]]) stream.on("error", (error) => fail(error.message));
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.out.destroyed) return Promise.reject(new Error(`${method}: the browser closed`));
    return new Promise((resolve, reject) => {
      const id = ++this.last;
      this.waiting.set(id, { resolve, reject, method });
      this.out.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    });
  }
}

// The page at `url` in a fresh profile, as a phone held sideways.
export async function openQuietly(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tobrino-memory-"));
  const child = spawn(process.env.CHROMIUM ?? "/usr/bin/chromium", [
    "--headless", "--no-sandbox", "--no-first-run", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "about:blank",
  ], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"], detached: true });
  const pipe = new Pipe(child);
  // A browser that did not start never exits.
  const exited = new Promise((resolve) => {
    child.once("exit", resolve);
    child.once("error", resolve);
  });
  // The browser and the processes it started, which have a group of their own.
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {
      // They are gone already.
    }
  };
  const close = async () => {
    signal("SIGTERM");
    await exited;
    // Its other processes could go on writing in the profile after it: none is left to.
    signal("SIGKILL");
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  try {
    const { targetId } = await pipe.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await pipe.send("Target.attachToTarget", { targetId, flatten: true });
    const { width, height } = PHONE.viewport;
    await pipe.send("Emulation.setDeviceMetricsOverride",
                    { width, height, deviceScaleFactor: PHONE.deviceScaleFactor, mobile: true }, sessionId);
    await pipe.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 }, sessionId);
    await pipe.send("Emulation.setLocaleOverride", { locale: "en-US" }, sessionId);
    await pipe.send("Page.navigate", { url }, sessionId);
    return new QuietPage(pipe, sessionId, close);
  } catch (error) {
    await close();
    throw error;
  }
}

// Run in the page: the program's memory, and the bytes of the data files in its file system.
function programMemory() {
  const FS = window.Module.FS ?? window.FS;
  let files = 0;
  const add = (node) => {
    if (FS.isDir(node.mode)) Object.values(node.contents).forEach(add);
    else files += node.usedBytes ?? 0;
  };
  add(FS.lookupPath("/data_mobile").node);
  return { heap: window.Module.HEAPU8.length, files };
}

class QuietPage {
  constructor(pipe, sessionId, close) {
    this.pipe = pipe;
    this.sessionId = sessionId;
    this.close = close;
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.pipe.send(
      "Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true }, this.sessionId);
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }

  // One driver command, once the page has its hook.
  async drive(line) {
    const end = Date.now() + SCREEN_WAIT_MS;
    while (!(await this.evaluate("typeof window.tobrinoDrive === 'function'"))) {
      if (Date.now() > end) throw new Error("the page has no driver");
      await sleep(250);
    }
    const answer = JSON.parse(await this.evaluate(`window.tobrinoDrive(${JSON.stringify(line)})`));
    if (answer.error) throw new Error(`${line}: ${answer.error}`);
    return answer;
  }

  async waitForScreen(name) {
    const end = Date.now() + SCREEN_WAIT_MS;
    for (let state; (state = await this.drive("state")).screen !== name; await sleep(250)) {
      if (Date.now() > end) throw new Error(`still on ${state.screen}, not ${name}`);
    }
  }

  // In megabytes: the page's process, which is the largest renderer once the game runs, now and at its
  // peak; the GPU process, where the canvas and the pictures are; and the program's own memory.
  async memory() {
    const { processInfo } = await this.pipe.send("SystemInfo.getProcessInfo");
    const kilobytes = (status, field) => Number(status.match(new RegExp(`${field}:\\s+(\\d+)`))[1]);
    let page = { now: 0, peak: 0 };
    let gpu = 0;
    for (const { type, id } of processInfo) {
      let status;
      try {
        status = fs.readFileSync(`/proc/${id}/status`, "utf8");
      } catch {
        continue;  // It ended meanwhile.
      }
      if (type === "GPU") gpu += kilobytes(status, "VmRSS");
      if (type === "renderer" && kilobytes(status, "VmRSS") > page.now) {
        page = { now: kilobytes(status, "VmRSS"), peak: kilobytes(status, "VmHWM") };
      }
    }
    const { heap, files } = await this.evaluate(`(${programMemory})()`);
    return { page_mb: megabytes(page.now), page_peak_mb: megabytes(page.peak), gpu_mb: megabytes(gpu),
             heap_mb: heap / 2 ** 20, files_mb: Math.round(files / 2 ** 20) };
  }
}

// A first visit to the menu, then two rounds of every world, Survival and the largest screens. Each step
// is handed to `onStep` with the memory after it; the answer is the whole visit's figures.
export async function longVisit(url, { onStep = () => {} } = {}) {
  const page = await openQuietly(url);
  try {
    await page.waitForScreen("MenuState");
    const steps = [{ step: "menu", ...(await page.memory()) }];
    onStep(steps[0]);
    await page.drive("bot undying");
    for (const round of [1, 2]) {
      for (const line of ROUND) {
        await page.drive(line);
        await page.drive(`frames ${FRAMES_ON_EACH}`);
        steps.push({ step: `${line} (round ${round})`, round, ...(await page.memory()) });
        onStep(steps.at(-1));
      }
    }
    const most = (field, round) =>
      Math.max(...steps.filter((step) => round === undefined || step.round === round).map((step) => step[field]));
    return {
      steps,
      most_page_mb: most("page_peak_mb"),
      most_gpu_mb: most("gpu_mb"),
      most_files_mb: most("files_mb"),
      heap_mb_after_round: [most("heap_mb", 1), most("heap_mb", 2)],
    };
  } finally {
    await page.close();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { server, url } = await serve(SITE);
  try {
    const visit = await longVisit(url, { onStep: (step) => console.log(JSON.stringify(step)) });
    const { steps, ...whole } = visit;
    console.log(JSON.stringify({ visit: "long", ...whole, under_limit: whole.most_page_mb < MEMORY_LIMIT_MB }));
  } finally {
    server.close();
  }
}
