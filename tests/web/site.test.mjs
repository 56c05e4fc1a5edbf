// The site's assembly and the server that serves it here, on a few small files.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { assemble } from "../../tools/web/site.mjs";
import { serve } from "../../tools/web/serve.mjs";

function write(folder, files) {
  for (const [name, bytes] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), bytes);
  }
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tobrino-site-"));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const BAKED = {
  "data_mobile/fonts/title.otf": "title",
  "data_mobile/fonts/text.otf": "text",
  "data_mobile/audio/pop.ogg": "pop",
  "data_mobile/music/music_menu.ogg": "a track",
  "data_mobile/textures/x2/tobrino_spritesheet_menu.xml": "<TextureAtlas/>",
  "data_mobile/textures/x2/tobrino_spritesheet_menu.pack": "menu",
  "data_mobile/textures/x2/world_specific/tobrino_spritesheet_Pong.pack": "pong",
  "icon/192x192/apps/tobrino.png": "192",
  "icon/512x512/apps/tobrino.png": "512",
  "icon/scalable/apps/tobrino.svg": "<svg/>",
};

function assembleWith(changes = {}) {
  const baked = fs.mkdtempSync(path.join(scratch, "baked-"));
  const program = fs.mkdtempSync(path.join(scratch, "program-"));
  write(baked, { ...BAKED, ...changes });
  write(program, { "tobrino.js": "// program", "tobrino.wasm": "\0asm", "licences/LICENSE": "MIT License",
                   "licences/libsdl2.txt": "zlib License" });
  const out = path.join(scratch, "site");
  return { out, ...assemble({ program, baked, out }) };
}

describe("the assembled site", () => {
  it("lists each file by a digest of its bytes, so that a new build fetches only what changed", () => {
    const first = assembleWith();
    const worker = () => fs.readFileSync(path.join(first.out, "service-worker.js"), "utf8");
    const firstWorker = worker();
    const second = assembleWith({ "data_mobile/textures/x2/world_specific/tobrino_spritesheet_Pong.pack": "pong 2" });

    const pong = "data_mobile/textures/x2/world_specific/tobrino_spritesheet_Pong.pack";
    assert.deepEqual(first.listing.files[pong][0], 4);
    assert.deepEqual(second.listing.files[pong][0], 6);
    assert.notEqual(first.listing.files[pong][1], second.listing.files[pong][1]);
    const unchanged = "data_mobile/audio/pop.ogg";
    assert.equal(first.listing.files[unchanged][1], second.listing.files[unchanged][1]);
    assert.equal(fs.readFileSync(path.join(second.out, pong), "utf8"), "pong 2");

    // The worker changes with the build, which is how the browser learns of the new one.
    const line = (source) => source.match(/^const BUILD = (.*);$/m)?.[1];
    assert.ok(JSON.parse(line(firstWorker)).shell.includes("tobrino.js"));
    assert.notEqual(line(firstWorker), line(worker()));
    assert.ok(!worker().includes("unassembled"));
  });

  it("serves the game's licence and the notices of what it is made with", () => {
    const { out } = assembleWith();
    assert.equal(fs.readFileSync(path.join(out, "licences/LICENSE"), "utf8"), "MIT License");
    assert.equal(fs.readFileSync(path.join(out, "licences/libsdl2.txt"), "utf8"), "zlib License");
  });

  it("counts the program, the page and the start-up's files as what comes before the first screen, and no music", () => {
    const { out, firstBytes } = assembleWith();
    const shell = ["index.html", "page.js", "manifest.webmanifest", "service-worker.js", "files.json", "tobrino.js",
                   "tobrino.wasm", "icons/tobrino-192.png", "icons/tobrino-512.png", "icons/tobrino.svg"];
    const first = ["fonts/title.otf", "fonts/text.otf", "audio/pop.ogg"].map((name) => `data_mobile/${name}`);
    // The page's fonts come twice: once with the page, once with the data.
    const expected = [...shell, ...first, "data_mobile/fonts/title.otf", "data_mobile/fonts/text.otf"]
      .reduce((sum, name) => sum + fs.statSync(path.join(out, name)).size, 0);
    assert.equal(firstBytes, expected);
  });
});

describe("the server", () => {
  let site;
  let folder;
  before(async () => {
    folder = fs.mkdtempSync(path.join(scratch, "served-"));
    write(folder, { "index.html": "<p>page", "tobrino.wasm": "\0asm", "data_mobile/a b.ogg": "sound" });
    write(scratch, { "secret.txt": "not for the page" });
    site = await serve(folder);
  });
  after(() => new Promise((resolve) => site.server.close(resolve)));

  const get = (name, method = "GET") => fetch(new URL(name, site.url), { method });

  it("serves the folder on this machine alone, with the types that browsers need", async () => {
    assert.match(site.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
    for (const [name, type, body] of [
      ["/", "text/html; charset=utf-8", "<p>page"],
      ["/tobrino.wasm?v=1234", "application/wasm", "\0asm"],
      ["/data_mobile/a%20b.ogg", "audio/ogg", "sound"],
    ]) {
      const response = await get(name);
      assert.equal(response.status, 200, name);
      assert.equal(response.headers.get("content-type"), type, name);
      assert.equal(await response.text(), body, name);
    }
  });

  it("serves nothing outside the folder, and answers only reads", async () => {
    for (const name of ["/../secret.txt", "/%2e%2e/secret.txt", "/data_mobile/..%2f..%2fsecret.txt",
                        "/%2e%2e%5csecret.txt", "/index.html%00.png", "/%E0%A4%A", "/missing.js"]) {
      const response = await get(name);
      assert.equal(response.status, 404, name);
      assert.ok(!(await response.text()).includes("not for the page"), name);
    }
    assert.equal((await get("/index.html", "POST")).status, 405);
    assert.equal((await get("/index.html", "HEAD")).status, 200);
  });
});
