// The dialect of XML in which settings files are kept. It is not standard XML: a byte is a
// character whatever the declaration says, and attribute values hold "<" and line breaks as such.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TXMLAttribute {
  std::string Name;
  std::string Value;

  bool operator==(const TXMLAttribute&) const = default;
};

struct TXMLNode {
  enum class TKind { Element, Comment, Text, CData };

  TKind Kind;
  std::string Text;  ///< An element's name; the content of every other kind.
  std::vector<TXMLAttribute> Attributes{};
  std::vector<TXMLNode> Children{};

  bool operator==(const TXMLNode&) const = default;
};

struct TXMLDocument {
  std::string Version = "1.0";
  std::vector<TXMLNode> Nodes;  ///< The root element and the comments around it.

  bool operator==(const TXMLDocument&) const = default;
};

/// Raises EXMLReadError, whose message names the path, the line and the position.
TXMLDocument ReadXML(std::string_view text, const std::string& path);

std::string WriteXML(const TXMLDocument& document);
