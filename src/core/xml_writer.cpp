#include <algorithm>

#include "core/xml.h"

namespace {

using TKind = TXMLNode::TKind;

constexpr std::string_view kSpecialInValues = "&\"";
constexpr std::string_view kSpecialInText = "&<>";

std::string_view ReferenceFor(char c) {
  switch (c) {
    case '"': return "&quot;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&amp;";
  }
}

void WriteEscaped(std::string& out, std::string_view text, std::string_view special) {
  for (const char c : text) {
    if (special.find(c) == std::string_view::npos) {
      out += c;
    } else {
      out += ReferenceFor(c);
    }
  }
}

void WriteStartTag(std::string& out, const TXMLNode& element) {
  out += '<' + element.Text;
  for (const TXMLAttribute& attribute : element.Attributes) {
    out += ' ' + attribute.Name + "=\"";
    WriteEscaped(out, attribute.Value, kSpecialInValues);
    out += '"';
  }
  out += element.Children.empty() ? "/>" : ">";
}

void WriteEndTag(std::string& out, const TXMLNode& element) {
  out += "</" + element.Text + '>';
}

/// Writes the node without adding a blank or a line end anywhere.
void WriteInline(std::string& out, const TXMLNode& node) {
  switch (node.Kind) {
    case TKind::Comment: out += "<!--" + node.Text + "-->"; break;
    case TKind::CData: out += "<![CDATA[" + node.Text + "]]>"; break;
    case TKind::Text: WriteEscaped(out, node.Text, kSpecialInText); break;
    case TKind::Element:
      WriteStartTag(out, node);
      for (const TXMLNode& child : node.Children) WriteInline(out, child);
      if (!node.Children.empty()) WriteEndTag(out, node);
      break;
  }
}

bool HoldsText(const TXMLNode& node) {
  return std::any_of(node.Children.begin(), node.Children.end(), [](const TXMLNode& child) {
    return child.Kind == TKind::Text || child.Kind == TKind::CData;
  });
}

void WriteIndented(std::string& out, const TXMLNode& node, std::size_t level) {
  out.append(2 * level, ' ');
  // Indentation beside text would become part of that text, and grow with every rewrite.
  if (node.Children.empty() || HoldsText(node)) {
    WriteInline(out, node);
  } else {
    WriteStartTag(out, node);
    out += '\n';
    for (const TXMLNode& child : node.Children) WriteIndented(out, child, level + 1);
    out.append(2 * level, ' ');
    WriteEndTag(out, node);
  }
  out += '\n';
}

}  // namespace

std::string WriteXML(const TXMLDocument& document) {
  std::string out = "<?xml version=\"" + document.Version + "\"?>\n";
  for (const TXMLNode& node : document.Nodes) WriteIndented(out, node, 0);
  return out;
}
