#include "core/xml_config.h"

#include <algorithm>

#include "core/ascii.h"
#include "core/errors.h"

namespace {

TXMLNode NewElement(std::string_view name) {
  return {TXMLNode::TKind::Element, std::string(name)};
}

TXMLDocument EmptyDocument() {
  return {.Nodes = {NewElement(TXMLConfig::RootName)}};
}

// The two searches give a const result for a const list, and null when nothing matches.

auto* FindElement(auto& nodes, std::string_view name) {
  const auto found = std::find_if(nodes.begin(), nodes.end(), [name](const TXMLNode& node) {
    return node.Kind == TXMLNode::TKind::Element && node.Text == name;
  });
  return found == nodes.end() ? nullptr : &*found;
}

auto* FindAttribute(auto& attributes, std::string_view name) {
  const auto found = std::find_if(attributes.begin(), attributes.end(),
                                  [name](const TXMLAttribute& one) { return one.Name == name; });
  return found == attributes.end() ? nullptr : &*found;
}

/// Takes the next element's name off the path, unless only the attribute's name is left.
std::optional<std::string_view> TakeElementName(std::string_view& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view name = path.substr(0, slash);
  path.remove_prefix(slash + 1);
  return name;
}

int TakeBase(std::string_view& text) {
  if (SkipPrefix(text, "$") || SkipPrefix(text, "0x") || SkipPrefix(text, "0X")) return 16;
  if (SkipPrefix(text, "%")) return 2;
  if (SkipPrefix(text, "&")) return 8;
  return 10;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  TakeWhile(text, [](char c) { return c == ' ' || c == '\t'; });
  const bool negative = SkipPrefix(text, "-");
  if (!negative) SkipPrefix(text, "+");
  const int base = TakeBase(text);
  const std::optional<std::uint32_t> magnitude = ParseDigits(text, base);
  if (!magnitude) return std::nullopt;
  // Only decimals must fit the signed range; the other bases spell out a 32-bit pattern.
  if (base == 10 && *magnitude > (negative ? 0x80000000 : 0x7FFFFFFFU)) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0 - *magnitude : *magnitude);
}

}  // namespace

TXMLConfig::TXMLConfig(TDisk& disk) : FDisk(disk), FDocument(EmptyDocument()) {}

void TXMLConfig::SetFilename(const std::string& path) {
  FFilename = path;
  const std::string text = FDisk.Read(path).value_or("");
  TXMLDocument document = text.empty() ? EmptyDocument() : ReadXML(text, path);
  if (!FindElement(document.Nodes, RootName)) {
    throw EXMLConfigError("XML file has wrong root element name");
  }
  FDocument = std::move(document);
}

std::string TXMLConfig::ReadText(std::string_view path, const std::string& fallback) const {
  const TXMLNode* element = FindElement(FDocument.Nodes, RootName);
  while (const auto name = TakeElementName(path)) {
    element = FindElement(element->Children, *name);
    if (!element) return fallback;
  }
  const TXMLAttribute* attribute = FindAttribute(element->Attributes, path);
  return attribute ? attribute->Value : fallback;
}

std::int32_t TXMLConfig::ReadInteger(std::string_view path, std::int32_t fallback) const {
  return ParseInteger(ReadText(path, "")).value_or(fallback);
}

bool TXMLConfig::ReadBoolean(std::string_view path, bool fallback) const {
  const std::string text = ToLower(ReadText(path, ""));
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

void TXMLConfig::WriteText(std::string_view path, const std::string& value) {
  TXMLNode* element = FindElement(FDocument.Nodes, RootName);
  while (const auto name = TakeElementName(path)) {
    TXMLNode* child = FindElement(element->Children, *name);
    element = child ? child : &element->Children.emplace_back(NewElement(*name));
  }
  if (TXMLAttribute* attribute = FindAttribute(element->Attributes, path)) {
    if (attribute->Value == value) return;
    attribute->Value = value;
  } else {
    element->Attributes.push_back({std::string(path), value});
  }
  FModified = true;
}

void TXMLConfig::WriteInteger(std::string_view path, std::int32_t value) {
  WriteText(path, std::to_string(value));
}

void TXMLConfig::WriteBoolean(std::string_view path, bool value) {
  WriteText(path, value ? "True" : "False");
}

void TXMLConfig::Release() {
  if (!FModified) return;
  FDisk.Write(FFilename, WriteXML(FDocument));
  FModified = false;
}
