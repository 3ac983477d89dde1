// Whatever the reader accepts must write out and read back as the same document.

#include <cstdint>
#include <cstdlib>

#include "core/errors.h"
#include "core/xml_config.h"

namespace {

// Ignores the path, so two stores on one disk share the same Content.
struct TMemoryDisk : TDisk {
  std::string Content;

  std::optional<std::string> Read(const std::string& /*path*/) override { return Content; }
  void Write(const std::string& /*path*/, std::string_view content) override { Content = content; }
};

void CheckStore(std::string_view text) {
  TMemoryDisk disk;
  disk.Content = text;
  TXMLConfig store(disk);
  try {
    store.SetFilename("");
  } catch (const EXMLConfigError&) {
    return;
  }
  const std::int32_t number = store.ReadInteger("S/k", 0);
  store.WriteInteger("S/k", number);
  store.Release();

  // This store shares nothing with the first but the disk, so it sees just what was really
  // written.
  TXMLConfig again(disk);
  again.SetFilename("");
  // The default ~number differs from number whatever its value, for example -1 for 0, so a lost
  // key cannot pass for a stored one.
  if (again.ReadInteger("S/k", ~number) != number) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  TXMLDocument document;
  try {
    document = ReadXML({data, size}, "");
  } catch (const EXMLReadError&) {
    return 0;
  }
  // This reading stands outside the try block, so refusing our own output is a failure too.
  if (ReadXML(WriteXML(document), "") != document) std::abort();
  CheckStore({data, size});
  return 0;
}
