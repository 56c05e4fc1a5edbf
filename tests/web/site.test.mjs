// The site in Debian's Chromium, headless, on 127.0.0.1, as a phone held sideways: node --test tests/web
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { PHONE, Player, ROOT, startSite } from "../../tools/web/browser.mjs";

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

function assertNoErrors(player) {
  assert.deepEqual(player.errors, [], `the page logged errors; the game said:\n${player.diagnostics.join("\n")}`);
}

describe("a first visit", () => {
  let player;
  before(async () => (player = await Player.open(site)));
  after(() => player?.close());

  it("reaches the main menu on a canvas that fills the screen at the phone's density", async () => {
    const menu = await player.drive("until MenuState");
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
    assertNoErrors(player);
  });

  it("still has what was won after a reload", async () => {
    await player.drive("open WorldState");
    const grid = await player.drive("state");
    await player.reload();
    const menu = (await player.drive("until MenuState"), await player.drive("state"));
    assert.ok(!menu.texts.includes(WELCOME), "the welcome is for a fresh install only");
    await player.drive("open WorldState");
    assert.deepEqual((await player.drive("state")).texts, grid.texts);
    assertNoErrors(player);
  });

  it("starts again offline, with the worlds it has been to", async () => {
    await player.context.setOffline(true);
    try {
      await player.reload();
      assert.equal((await player.drive("until MenuState")).screen, "MenuState");
      await player.drive("level Tetris 1");
      await player.drive("frames 300");
      const level = await player.drive("state");
      assert.equal(level.level?.world, "Tetris");
      assert.ok(level.objects.some((object) => object.class === "Tobrino"));
      await picture(player, "offline");
    } finally {
      await player.context.setOffline(false);
    }
    assertNoErrors(player);
  });
});

describe("the touch controls", () => {
  let player;
  before(async () => (player = await Player.open(site)));
  after(() => player?.close());

  it("shoot when a finger touches the shoot zone", async () => {
    await player.drive("until MenuState");
    await player.drive("level Tetris 2");
    await player.drive("frames 400");
    const before = await player.drive("state");
    assert.ok(!before.objects.some((object) => object.class.startsWith("Projectile")));
    // The shoot zone lies below the pause button, by the arena's right edge.
    const pause = before.buttons.find((button) => button.texture === "btn_pause");
    const { ratio, height } = await player.page.evaluate(() => ({
      ratio: canvas.width / canvas.clientWidth,
      height: canvas.clientHeight,
    }));
    await player.fingerDown(pause.x / ratio, height * 0.77);
    await player.drive("frames 5");
    await player.fingerUp();
    await player.drive("frames 2");
    const after = await player.drive("state");
    assert.ok(after.sounds.includes("weapon_normal"), `the hero did not shoot: ${after.sounds}`);
    assert.ok(after.objects.some((object) => object.class.startsWith("Projectile")));
    assertNoErrors(player);
  });
});
