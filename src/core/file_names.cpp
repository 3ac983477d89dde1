#include "core/file_names.h"

namespace {

std::size_t NameStart(const std::string& path) {
  const std::size_t delimiter = path.find_last_of("\\/:");
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

std::size_t ExtensionDot(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  return dot >= NameStart(path) ? dot : std::string::npos;
}

}  // namespace

std::string FolderPart(const std::string& path) {
  return path.substr(0, NameStart(path));
}

std::string NamePart(const std::string& path) {
  return path.substr(NameStart(path));
}

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  return path.substr(0, ExtensionDot(path)) + extension;
}
