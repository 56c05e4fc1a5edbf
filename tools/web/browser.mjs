// The game's site in Debian's Chromium, headless, as a phone held sideways: for the tests and the bench.
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { serve } from "./serve.mjs";
import { presetFolder } from "./site.mjs";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const SITE = process.env.TOBRINO_SITE ?? path.join(ROOT, "build/web");
// What the site is assembled from: the web build's program and the native build's baked data.
export const PROGRAM = process.env.TOBRINO_PROGRAM ?? presetFolder("web");
export const BAKED = path.join(ROOT, "build/release");

// A phone of 844 x 390 points held sideways, at three pixels a point.
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: [
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      // Nothing but the site on this machine: every other name fails to resolve.
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
      "--autoplay-policy=user-gesture-required",
    ],
  });
}

// The site served here, with a browser to open it in; `close` stops both.
export async function startSite(folder = SITE) {
  const [{ server, url }, browser] = await Promise.all([serve(folder), launchBrowser()]);
  return {
    url,
    browser,
    server,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// One player's browser: a fresh profile, so a fresh install, whose pages keep its storage between loads.
export class Player {
  // `initScript` runs in the page before the page's own scripts.
  static async open(site, { initScript, ...options } = {}) {
    const context = await site.browser.newContext({ ...PHONE, locale: "en-US", ...options });
    if (initScript) await context.addInitScript(initScript);
    const player = new Player(site, context, await context.newPage());
    await player.load();
    return player;
  }

  constructor(site, context, page) {
    this.site = site;
    this.context = context;
    this.page = page;
    // What the page said of errors: uncaught ones, and those that it logged as errors.
    this.errors = [];
    // The game's own diagnostics.
    this.diagnostics = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error") this.errors.push(message.text());
      else this.diagnostics.push(message.text());
    });
  }

  async load() {
    await this.page.goto(this.site.url);
  }

  async reload() {
    await this.page.reload();
  }

  // Runs one driver command in the game and gives its answer. The page loads itself again when a new build
  // takes over, and the command then goes to the new game.
  async drive(line) {
    let text;
    for (let tries = 3; text === undefined; --tries) {
      try {
        // A page that has just begun to load again has no hook yet.
        await this.page.waitForFunction(() => typeof window.tobrinoDrive === "function");
        text = await this.page.evaluate((command) => window.tobrinoDrive(command), line);
      } catch (error) {
        if (tries === 1 || !/context was destroyed/.test(error.message)) throw error;
        await this.page.waitForLoadState("load");
      }
    }
    const answer = JSON.parse(text);
    if (answer.error) throw new Error(`${line}: ${answer.error}`);
    return answer;
  }

  // Waits until the game shows that screen, letting it run at its own pace: a loading screen waits for its
  // files in real time, which the driver's frames would outrun.
  async waitForScreen(name, { ms = 120000 } = {}) {
    const end = Date.now() + ms;
    for (;;) {
      const state = await this.drive("state");
      if (state.screen === name) return state;
      if (Date.now() > end) throw new Error(`still on ${state.screen} after ${ms / 1000} s, not ${name}`);
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }

  // Runs frames until `done(state)` holds, looking every `every` frames, for at most `most` frames.
  async playUntil(done, { every = 300, most = 20000 } = {}) {
    for (let frames = 0; frames < most; frames += every) {
      await this.drive(`frames ${every}`);
      const state = await this.drive("state");
      if (done(state)) return state;
    }
    throw new Error(`not done after ${most} frames`);
  }

  // The fingers on the screen from now on, each at (x, y) in the page's points: the browser's own touch
  // events, as a phone's screen sends them. No fingers lift them all.
  async fingers(points) {
    this.touches ??= await this.context.newCDPSession(this.page);
    const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
    const type = points.length === 0 ? "touchEnd" : this.fingersDown ? "touchMove" : "touchStart";
    this.fingersDown = points.length > 0;
    await this.touches.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async close() {
    await this.context.close();
  }
}
