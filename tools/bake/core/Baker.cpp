/*
 * Brings the output folder up to date by comparing job keys with the manifest of the last run.
 * Jobs whose files are all present are kept; the others are due, and their results come in
 * parallel from the cache or from the job itself. Names are claimed before any result is written,
 * and the manifest is saved once without the due files and again in full at the end.
 */
#include "bake/core/Baker.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/core/Digest.h"
#include "bake/core/EmbeddedListing.h"
#include "bake/core/Error.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

constexpr std::chrono::days CACHE_LIFE{14};
constexpr std::string_view MANIFEST_FILE = "baked.txt";
constexpr std::string_view LISTING_FILE = "embedded.s";

/// For each baked file, the key of the job that made it.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const fs::path& file) {
  Manifest manifest;
  std::istringstream in(fs::exists(file) ? readFile(file) : "");
  // Skipping one character drops the space after the key, and the rest of the line is the name, so
  // a name may hold spaces. No file gives an empty manifest, which makes every job due.
  for (std::string key, name; in >> key && std::getline(in.ignore(), name);) manifest[name] = key;
  return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
  std::string text;
  for (const auto& [name, key] : manifest) text += fmt::format("{} {}\n", key, name);
  writeFile(file, text);
}

/// The jobs whose files are all still in the output folder.
std::set<std::string> intactKeys(const Manifest& manifest, const fs::path& output) {
  std::set<std::string> keys;
  for (const auto& [name, key] : manifest) keys.insert(key);
  // A second pass, because one missing file rules out the key even when the job's other files
  // exist.
  for (const auto& [name, key] : manifest) {
    if (!fs::exists(output / name)) keys.erase(key);
  }
  return keys;
}

void claim(Manifest& manifest, const std::string& name, const std::string& key) {
  // Rows of kept jobs are already in the manifest, so a new job that clashes with one of them is
  // caught too.
  if (!manifest.emplace(name, key).second) throw Error(name, "two sources make this file");
}

std::string pack(const Outputs& outputs) {
  std::string packed;
  // The size goes first so that the bytes may hold anything, newlines included: a.txt with "hi"
  // becomes "2 a.txt", a newline, then "hi".
  for (const auto& [name, bytes] : outputs) packed += fmt::format("{} {}\n{}", bytes.size(), name, bytes);
  return packed;
}

Outputs unpack(std::string packed) {
  Outputs outputs;
  std::istringstream in(std::move(packed));
  std::string name;
  for (std::streamsize size = 0; in >> size && std::getline(in.ignore(), name);) {
    std::string& bytes = outputs[name];
    bytes.resize(size);
    in.read(bytes.data(), size);
  }
  return outputs;
}

void removeStaleFiles(const fs::path& output, const Manifest& manifest) {
  for (const std::string& folder : {DATA_FOLDER, EMBEDDED_FOLDER, ICON_FOLDER}) {
    for (const fs::path& file : listFiles(output / folder)) {
      if (!manifest.contains(file.lexically_relative(output))) fs::remove(file);
    }
  }
}

}  // namespace

void Baker::add(std::vector<Job> jobs, std::string_view code) {
  // Mixing in the code changes every key when it changes, so both manifest and cache miss.
  for (Job& job : jobs) jobs_.push_back({digest({code, job.key}), std::move(job.make)});
}

std::size_t Baker::run() const {
  Manifest manifest = readManifest(output_ / MANIFEST_FILE);
  const std::set<std::string> intact = intactKeys(manifest, output_);
  std::set<std::string> kept;
  std::vector<Job> due;
  for (const Job& job : jobs_) {
    if (intact.contains(job.key)) {
      kept.insert(job.key);
    } else {
      due.push_back(job);
    }
  }
  // Drops the rows of due jobs, which are claimed again below, and of jobs that no longer exist,
  // whose files then count as stale.
  std::erase_if(manifest, [&](const auto& row) { return !kept.contains(row.second); });
  const Manifest untouched = manifest;

  std::vector<Outputs> results(due.size());
  parallelFor(due.size(), [&](std::size_t i) {
    // Each call fills its own slot, so the threads share no result and the claims below follow the
    // order of the jobs.
    results[i] = unpack(cache_.obtain(due[i].key, [&] { return pack(due[i].make()); }));
  });
  for (std::size_t i = 0; i < due.size(); ++i) {
    for (const auto& [name, bytes] : results[i]) claim(manifest, name, due[i].key);
  }

  if (!due.empty()) {
    // Until the new files are all in place, the manifest must not vouch for the ones they replace.
    writeManifest(output_ / MANIFEST_FILE, untouched);
    for (const Outputs& outputs : results) {
      for (const auto& [name, bytes] : outputs) writeFile(output_ / name, bytes);
    }
    cache_.prune(CACHE_LIFE);
  }
  removeStaleFiles(output_, manifest);
  writeFile(output_ / LISTING_FILE, embeddedListing(manifest));
  writeManifest(output_ / MANIFEST_FILE, manifest);
  // Every untouched row is still in the manifest, so the difference is the files claimed in this
  // run: 12 rows with 10 untouched gives 2.
  return manifest.size() - untouched.size();
}

}  // namespace bake
