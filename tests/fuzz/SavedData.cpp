// Feeds any bytes to the store as its file, reads every entry the ways the game and the services do, and
// writes it back.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace {

void readAll(const platform::Value& value) {
  (void)value.asBool();
  (void)value.asInt();
  (void)value.asNumber();
  (void)value.asText();
  (void)value.asDate();
  if (const auto* items = std::get_if<platform::Value::List>(&value.content())) {
    for (const platform::Value& item : *items) readAll(item);
  }
  if (const auto* fields = std::get_if<platform::Value::Record>(&value.content())) {
    for (const auto& [name, field] : *fields) readAll(field);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::TemporaryFolder place;
  std::ofstream(place.path() / "saved_data_.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::SaveFolder folder(place.path(), platform::Writing::onWait);
  platform::KeyValueStore store(folder, "saved_data_");
  for (const auto& [key, value] : store.entries()) readAll(value);
  store.flush();
  folder.wait();
  return 0;
}
