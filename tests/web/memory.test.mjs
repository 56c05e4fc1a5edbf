// The page's memory over a long visit, and the files that it reads straight into their place, in Debian's
// Chromium, headless, on 127.0.0.1, as a phone held sideways.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { Player, SITE, startSite } from "../../tools/web/browser.mjs";
import { MEMORY_LIMIT_MB, longVisit } from "../../tools/web/memory.mjs";
import { serve } from "../../tools/web/serve.mjs";

// The files of two screens: the largest world's with the game's own, and the menus'. Every world's together
// come to more than 100 MB.
const MOST_FILES_MB = 40;

describe("a long visit", () => {
  let site;
  before(async () => (site = await serve(SITE)));
  after(() => site?.server.close());

  it("keeps the page under 512 MB through every world, Survival, the comic and the stores, twice", async () => {
    const visit = await longVisit(site.url);
    const steps = visit.steps.map((step) => JSON.stringify(step)).join("\n");
    assert.ok(visit.most_page_mb < MEMORY_LIMIT_MB, `the page took ${visit.most_page_mb} MB at its peak:\n${steps}`);
    // What the program takes once, it takes again for the same screens rather than more.
    const [first, second] = visit.heap_mb_after_round;
    assert.equal(second, first, `the program's memory grew in the second round:\n${steps}`);
    assert.ok(visit.most_files_mb <= MOST_FILES_MB, `the page kept the files of past screens:\n${steps}`);
  });
});

describe("a file of another size than the site lists", () => {
  let site;
  before(async () => (site = await startSite()));
  after(() => site?.close());

  // A file of the start-up that the game never reads, so that the game plays on without it.
  const UNREAD = "data_mobile/joystick_config.txt";

  for (const [kind, change, said] of [
    ["longer", (bytes) => Buffer.concat([bytes, Buffer.from("more")]), "is larger than the site says"],
    ["shorter", (bytes) => bytes.subarray(0, bytes.length - 4), "came short"],
  ]) {
    it(`is not taken when it comes ${kind}, and the game starts without it`, async () => {
      let served = 0;
      const player = await Player.open(site, { serviceWorkers: "block" });
      try {
        await player.context.route(`**/${UNREAD}?*`, async (route) => {
          ++served;
          const response = await route.fetch();
          await route.fulfill({ response, body: change(await response.body()) });
        });
        await player.reload();
        await player.waitForScreen("MenuState");
        assert.ok(served >= 3, `it was fetched ${served} times`);
        assert.ok(player.diagnostics.some((line) => line.includes("The site has changed") && line.includes(said)),
                  player.diagnostics.join("\n"));
        assert.equal(await player.page.evaluate((path) => FS.analyzePath(`/${path}`).exists, UNREAD), false);
      } finally {
        await player.close();
      }
    });
  }
});
