// Assembles the static site: node tools/web/site.mjs --program DIR|--preset NAME --baked DIR --out DIR
//
// --program holds the web build's tobrino.js, tobrino.wasm and licences/, or --preset names the CMake preset
// that builds them; --baked the native build's data_mobile/ and icon/. The site gets the page (web/), the
// program, the data laid out as the game reads it, and files.json,
// which lists each data file with its size and digest. The service worker gets this build's line.
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// What the start-up reads, fetched with the program before the game starts: the fonts of the first screens,
// every sound and the pad file. The menu's atlases come during the first loading screen, with its bar.
export const FIRST = ["data_mobile/fonts", "data_mobile/audio", "data_mobile/joystick_config.txt"];
// A phone on a slow line should see the first screen after at most this much.
export const FIRST_SCREEN_BUDGET = 40e6;

const PAGE = ["index.html", "page.js", "manifest.webmanifest", "service-worker.js"];
const ICONS = { "tobrino-192.png": "192x192/apps/tobrino.png", "tobrino-512.png": "512x512/apps/tobrino.png",
                "tobrino.svg": "scalable/apps/tobrino.svg" };
// What the worker keeps with the page, for this build alone. The page's own fonts come from the data.
const SHELL = ["index.html", "page.js", "manifest.webmanifest", "files.json", "tobrino.js",
               ...Object.keys(ICONS).map((name) => `icons/${name}`),
               "data_mobile/fonts/title.otf", "data_mobile/fonts/text.otf"];

const digestOf = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);

function filesBelow(folder) {
  return fs.readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join("/"))
    .sort();
}

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to, fs.constants.COPYFILE_FICLONE);
}

export function assemble({ program, baked, out }) {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });

  const files = {};
  for (const file of filesBelow(path.join(baked, "data_mobile"))) {
    const name = `data_mobile/${file}`;
    const bytes = fs.readFileSync(path.join(baked, name));
    files[name] = [bytes.length, digestOf(bytes)];
    copy(path.join(baked, name), path.join(out, name));
  }
  for (const [name, source] of Object.entries(ICONS)) copy(path.join(baked, "icon", source), path.join(out, "icons", name));
  for (const name of ["tobrino.js", "tobrino.wasm"]) copy(path.join(program, name), path.join(out, name));
  // The game's licence and the notices of what it is made with, which the web build puts beside the program.
  for (const name of filesBelow(path.join(program, "licences"))) {
    copy(path.join(program, "licences", name), path.join(out, "licences", name));
  }
  for (const name of PAGE) copy(path.join(root, "web", name), path.join(out, name));

  const wasm = fs.readFileSync(path.join(out, "tobrino.wasm"));
  const listing = {
    script: "tobrino.js",
    wasm: { path: "tobrino.wasm", size: wasm.length, digest: digestOf(wasm) },
    first: FIRST,
    files,
  };
  fs.writeFileSync(path.join(out, "files.json"), JSON.stringify(listing));

  const build = createHash("sha256");
  for (const name of SHELL) build.update(fs.readFileSync(path.join(out, name)));
  const line = `const BUILD = ${JSON.stringify({ id: build.digest("hex").slice(0, 16), shell: SHELL,
                                                   program: `${listing.wasm.path}?v=${listing.wasm.digest}` })};`;
  const worker = path.join(out, "service-worker.js");
  const source = fs.readFileSync(worker, "utf8");
  const stamped = source.replace(/^const BUILD = .*;$/m, line);
  if (stamped === source) throw new Error("service-worker.js has no line for the build");
  fs.writeFileSync(worker, stamped);

  return { listing, firstBytes: bytesBeforeTheFirstScreen(out, listing) };
}

// Everything that a first visit downloads before the first screen shows: the shell, the program and the
// first files.
export function bytesBeforeTheFirstScreen(out, listing) {
  const sizeOf = (name) => fs.statSync(path.join(out, name)).size;
  const shell = [...SHELL, "service-worker.js", "tobrino.wasm"];
  const firstFiles = new Set(listing.first.flatMap((name) =>
    listing.files[name] ? [name] : Object.keys(listing.files).filter((file) => file.startsWith(`${name}/`))));
  return shell.reduce((sum, name) => sum + sizeOf(name), 0) +
         [...firstFiles].reduce((sum, name) => sum + listing.files[name][0], 0);
}

// The build folder of a CMake preset, as CMakePresets.json gives it.
export function presetFolder(name) {
  const presets = JSON.parse(fs.readFileSync(path.join(root, "CMakePresets.json"), "utf8")).configurePresets;
  for (let preset = presets.find((each) => each.name === name); preset;) {
    if (preset.binaryDir) {
      return path.resolve(root, preset.binaryDir.replaceAll("${sourceDir}", root).replaceAll("${presetName}", name));
    }
    const parent = [preset.inherits ?? []].flat()[0];
    preset = presets.find((each) => each.name === parent);
  }
  throw new Error(`no build folder for the preset ${name}`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { program: { type: "string" }, preset: { type: "string" },
                                            baked: { type: "string" }, out: { type: "string" } } });
  if (values.preset) values.program = presetFolder(values.preset);
  if (!values.program || !values.baked || !values.out) {
    console.error("usage: site.mjs --program DIR|--preset NAME --baked DIR --out DIR");
    process.exit(2);
  }
  if (path.resolve(values.program) === path.resolve(values.out)) {
    console.error(`The program is built in ${values.out}, where the site goes.`);
    process.exit(2);
  }
  const { firstBytes } = assemble(values);
  console.error(`The site is in ${values.out}: ${(firstBytes / 1e6).toFixed(1)} MB before the first screen.`);
  if (firstBytes > FIRST_SCREEN_BUDGET) {
    console.error(`That is more than the ${FIRST_SCREEN_BUDGET / 1e6} MB that the first screen may take.`);
    process.exit(1);
  }
}
