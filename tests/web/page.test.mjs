// The game's page in Debian's Chromium, headless, on 127.0.0.1, as a phone held sideways.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { BAKED, PHONE, PROGRAM, Player, ROOT, startSite } from "../../tools/web/browser.mjs";
import { assemble } from "../../tools/web/site.mjs";

// Pictures of what the page showed, to look at when a test fails.
const PICTURES = path.join(ROOT, "build/web-tests");
const WELCOME = "WELCOME TO TOBRINO!";

const won = (state) => state.level?.state === "win";

let site;
before(async () => {
  site = await startSite();
  fs.mkdirSync(PICTURES, { recursive: true });
});
after(() => site?.close());

async function picture(player, name) {
  await player.page.screenshot({ path: path.join(PICTURES, `${name}.png`) });
}

// `besides` matches what the browser says of its own accord, such as the fetches that failed offline.
function assertNoErrors(player, besides = /^$/) {
  const errors = player.errors.filter((error) => !besides.test(error));
  assert.deepEqual(errors, [], `the page logged errors; the game said:\n${player.diagnostics.join("\n")}`);
}

// Records each width that the start-up bar takes.
function watchTheBar() {
  window.barWidths = [];
  new MutationObserver(() => {
    const width = document.getElementById("bar")?.style.width;
    if (width && width !== window.barWidths.at(-1)) window.barWidths.push(width);
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });
}

// The tracks that the server has been asked for, by name.
function watchTheMusic(server) {
  const tracks = new Set();
  server.on("request", (request) => {
    const track = request.url.match(/^\/data_mobile\/music\/(\w+)\.ogg/)?.[1];
    if (track) tracks.add(track);
  });
  return tracks;
}

describe("a first visit", () => {
  let player;
  let tracks;
  before(async () => {
    tracks = watchTheMusic(site.server);
    player = await Player.open(site, { initScript: watchTheBar });
  });
  after(() => player?.close());

  it("reaches the main menu on a canvas that fills the screen at the phone's density", async () => {
    const menu = await player.waitForScreen("MenuState");
    assert.equal(menu.screen, "MenuState");
    await picture(player, "menu");
    const page = await player.page.evaluate(() => ({
      canvas: [canvas.width, canvas.height],
      booting: !document.getElementById("boot").hidden,
    }));
    assert.deepEqual(page, {
      canvas: [PHONE.viewport.width * PHONE.deviceScaleFactor, PHONE.viewport.height * PHONE.deviceScaleFactor],
      booting: false,
    });
    assert.ok((await player.drive("state")).texts.includes(WELCOME), "a fresh install is welcomed");
    // A window that changes its size keeps the canvas filling it.
    await player.page.setViewportSize({ width: 780, height: 360 });
    await player.drive("frames 2");
    assert.deepEqual(await player.page.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth]),
                     [780 * PHONE.deviceScaleFactor, 360 * PHONE.deviceScaleFactor, 780]);
    await player.page.setViewportSize(PHONE.viewport);
    const widths = await player.page.evaluate(() => window.barWidths);
    assert.ok(widths.length > 3, `the bar moved only through ${widths}`);
    assert.equal(parseFloat(widths.at(-1)), 100);
    assert.deepEqual([...tracks], ["music_menu"], "the menu's loading screen brings its own music alone");
    assertNoErrors(player);
  });

  it("lets the bot win the tutorial and the first level of Tetris", async () => {
    await player.drive("bot undying");
    for (const level of ["Electronic 1", "Tetris 1"]) {
      await player.drive(`level ${level}`);
      const end = await player.playUntil(won, { most: 12000 });
      assert.equal(`${end.level.world} ${end.level.number}`, level);
      await player.drive("frames 300");
      await picture(player, `won ${level}`);
    }
    await player.drive("bot off");
    assert.deepEqual([...tracks].sort(), ["music_game_Tetris_1", "music_game_Tutorial", "music_menu"],
                     "each level's loading screen brings its world's music");
    assertNoErrors(player);
  });

  it("keeps in the browser's storage each saved file and its backup as the game last wrote them", async () => {
    const { folder, stored } = await player.page.evaluate(async () => {
      await new Promise((resolve) => {
        const copied = () => (Module.tobrinoSaves.copying ? setTimeout(copied, 50) : resolve());
        copied();
      });
      const folder = {};
      for (const name of FS.readdir("/saves").filter((name) => FS.isFile(FS.stat(`/saves/${name}`).mode))) {
        folder[name] = FS.readFile(`/saves/${name}`, { encoding: "utf8" });
      }
      const database = await new Promise((resolve, reject) => {
        const opening = indexedDB.open("/saves");
        opening.onsuccess = () => resolve(opening.result);
        opening.onerror = () => reject(opening.error);
      });
      const files = database.transaction("FILE_DATA").objectStore("FILE_DATA");
      const [paths, entries] = await Promise.all(
        [files.getAllKeys(), files.getAll()].map(
          (asked) => new Promise((resolve, reject) => {
            asked.onsuccess = () => resolve(asked.result);
            asked.onerror = () => reject(asked.error);
          })));
      database.close();
      const stored = {};
      paths.forEach((path, index) => {
        const { contents } = entries[index];
        if (contents) stored[path.replace("/saves/", "")] = new TextDecoder().decode(contents);
      });
      return { folder, stored };
    });
    assert.ok("saved_data_.json.bak" in folder, `the saves were written only once: ${Object.keys(folder)}`);
    assert.deepEqual(stored, folder);
  });

  it("still has what was won after a reload", async () => {
    // The level grid shows the stars won in all.
    const stars = async () => {
      await player.drive("open WorldState");
      return (await player.drive("state")).texts.find((text) => /^\d+ \/ 246$/.test(text));
    };
    const won = await stars();
    assert.notEqual(won, "0 / 246");
    await player.reload();
    const menu = await player.waitForScreen("MenuState");
    assert.ok(!menu.texts.includes(WELCOME), "the welcome is for a fresh install only");
    assert.equal(await stars(), won);
    assertNoErrors(player);
  });

  it("starts again offline, with the worlds it has been to, and waits for the network for another", async () => {
    await player.context.setOffline(true);
    try {
      await player.reload();
      assert.equal((await player.waitForScreen("MenuState")).screen, "MenuState");
      await player.drive("level Tetris 1");
      await player.drive("frames 300");
      const level = await player.drive("state");
      assert.equal(level.level?.world, "Tetris");
      assert.ok(level.objects.some((object) => object.class === "Tobrino"));
      await picture(player, "offline");

      // A world it has not been to waits on its loading screen for the network to come back.
      const pong = player.drive("level Pong 1");
      await player.page.waitForSelector("#notice:not([hidden])", { timeout: 20000 });
      await player.context.setOffline(false);
      await pong;
      await player.page.waitForSelector("#notice[hidden]", { state: "attached", timeout: 20000 });
      assert.equal((await player.drive("state")).level?.world, "Pong");
    } finally {
      await player.context.setOffline(false);
    }
    assertNoErrors(player, /^Failed to load resource: net::ERR_(FAILED|INTERNET_DISCONNECTED)$/);
  });
});

describe("the touch controls", () => {
  let player;
  before(async () => (player = await Player.open(site)));
  after(() => player?.close());

  const hero = (state) => state.objects.find((object) => object.class === "Tobrino");
  const shots = (state) => state.objects.filter((object) => object.class.startsWith("Projectile"));
  // The level plays on between the commands, and a cell that hits the hero leaves him reeling, unable to
  // shoot: once he is over any hit, a shield takes the next one for him.
  async function heroReady() {
    await player.playUntil((state) => !hero(state).animation.startsWith("tobrino_hit_"), { every: 5, most: 600 });
    await player.drive("give shield");
    return player.drive("state");
  }

  // Where the shoot zone is, in the page's points: below the pause button, by the arena's right edge.
  async function shootZone(state) {
    const pause = state.buttons.find((button) => button.texture === "btn_pause");
    const { ratio, height } = await player.page.evaluate(() => ({
      ratio: canvas.width / canvas.clientWidth,
      height: canvas.clientHeight,
    }));
    return { x: pause.x / ratio, y: height * 0.77 };
  }

  before(async () => {
    await player.waitForScreen("MenuState");
    await player.drive("level Tetris 2");
    await player.drive("frames 400");
  });

  it("shoot when a finger touches the shoot zone", async () => {
    const before = await heroReady();
    assert.deepEqual(shots(before), []);
    const zone = await shootZone(before);
    await player.fingers([zone]);
    await player.drive("frames 5");
    await player.fingers([]);
    await player.drive("frames 2");
    const after = await player.drive("state");
    assert.ok(after.sounds.includes("weapon_normal"),
              `the hero did not shoot: ${JSON.stringify({ sounds: after.sounds, level: after.level, hero: hero(after), zone })}`);
    assert.notDeepEqual(shots(after), []);
    assertNoErrors(player);
  });

  it("walk and shoot at once with a finger on each zone", async () => {
    const before = await heroReady();
    // The far left of the screen is the left half of the movement zone.
    await player.fingers([{ x: 4, y: (await shootZone(before)).y }, await shootZone(before)]);
    await player.drive("frames 15");
    const during = await player.drive("state");
    await player.fingers([]);
    assert.ok(hero(during).vx < 0 && hero(during).x < hero(before).x,
              `the hero did not walk left: ${JSON.stringify([hero(before), hero(during)])}`);
    assert.ok(during.sounds.includes("weapon_normal"),
              `the hero did not shoot: ${JSON.stringify({ sounds: during.sounds, level: during.level, hero: hero(during) })}`);
    assertNoErrors(player);
  });
});

describe("a new build", () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tobrino-update-"));
  const PAD_FILE = "data_mobile/joystick_config.txt";
  const MENU_PACK = "data_mobile/textures/x2/tobrino_spritesheet_menu.pack";
  let served;
  let player;
  const asked = [];

  // The same data, but for one file that the game fetches at the start and never reads.
  function bakedWithAnotherPadFile() {
    const baked = path.join(folder, "baked");
    for (const part of ["data_mobile", "icon"]) fs.cpSync(path.join(BAKED, part), path.join(baked, part), { recursive: true });
    fs.appendFileSync(path.join(baked, PAD_FILE), "\n");
    return baked;
  }

  before(async () => {
    assemble({ program: PROGRAM, baked: BAKED, out: path.join(folder, "site") });
    served = await startSite(path.join(folder, "site"));
  });
  after(async () => {
    await player?.close();
    await served?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  it("takes over at the next start, fetching only what changed and keeping nothing that it no longer lists", async () => {
    player = await Player.open(served);
    await player.waitForScreen("MenuState");
    const next = assemble({ program: PROGRAM, baked: bakedWithAnotherPadFile(), out: path.join(folder, "site") });
    served.server.on("request", (request) => asked.push(request.url));

    // The browser finds the new worker as the page starts; it waits while the old build plays.
    await player.reload();
    await player.page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
                                      null, { timeout: 30000, polling: 200 });
    await player.reload();
    await player.waitForScreen("MenuState");

    const padDigest = next.listing.files[PAD_FILE][1];
    const inUse = await player.page.evaluate(async (pad) => {
      const listing = await (await fetch("files.json")).json();
      const kept = await (await caches.open("tobrino-files")).keys();
      return { digest: listing.files[pad][1], kept: kept.map((request) => new URL(request.url).pathname + new URL(request.url).search) };
    }, PAD_FILE);
    assert.equal(inUse.digest, padDigest);
    const padFiles = inUse.kept.filter((name) => name.startsWith(`/${PAD_FILE}`));
    assert.deepEqual(padFiles, [`/${PAD_FILE}?v=${padDigest}`]);
    assert.ok(inUse.kept.includes(`/${MENU_PACK}?v=${next.listing.files[MENU_PACK][1]}`));
    assert.ok(asked.includes(`/${PAD_FILE}?v=${padDigest}`));
    assert.ok(!asked.some((name) => name.startsWith(`/${MENU_PACK}`)), "an unchanged file came again");
    assertNoErrors(player);
  });
});
