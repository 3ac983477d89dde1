#include <algorithm>
#include <map>

#include "core/ascii.h"
#include "core/errors.h"
#include "core/xml.h"

namespace {

using TKind = TXMLNode::TKind;

/// Reading, writing and destroying a document all recurse, so its depth must be bounded.
constexpr int kMaxDepth = 256;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameStart(char c) {
  return IsLetter(c) || c == '_' || c == ':';
}

bool IsNameCharacter(char c) {
  return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.';
}

std::string InQuotes(std::string_view text) {
  return '"' + std::string(text) + '"';
}

/// So that a comment of several lines does not leave a rewritten file with mixed line ends.
std::string WithLineFeeds(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    result += TakeWhile(text, [](char c) { return c != '\r'; });
    if (SkipPrefix(text, "\r\n") || SkipPrefix(text, "\r")) result += '\n';
  }
  return result;
}

class TXMLReader {
 public:
  TXMLReader(std::string_view text, const std::string& path)
      : FText(text.substr(0, text.find('\0'))), FRest(FText), FPath(path) {}

  TXMLDocument ReadDocument() {
    TXMLDocument document;
    if (const auto version = ReadDeclaration(); !version.empty()) document.Version = version;
    ReadOutsideRoot(document.Nodes);
    if (!AtElement()) Fail("Expected element");
    document.Nodes.push_back(ReadElement(1));
    ReadOutsideRoot(document.Nodes);
    if (!FRest.empty()) Fail("Text after end of document element found");
    return document;
  }

 private:
  /// Returns the version, which is empty when there is no declaration.
  std::string_view ReadDeclaration() {
    constexpr std::string_view kOpening = "<?xml";
    if (IsNameCharacter(Peek(kOpening.size())) || !Skip(kOpening)) return {};
    SkipBlanks();
    Expect("version");
    const std::string_view version = ReadVersion();
    SkipBlanks();
    if (Skip("encoding")) SkipEncoding();
    SkipBlanks();
    if (Skip("standalone")) SkipStandalone();
    SkipBlanks();
    Expect("?>");
    return version;
  }

  std::string_view ReadVersion() {
    const std::string quote = OpenDeclarationValue();
    const std::string_view version = TakeWhile(FRest, IsNameCharacter);
    Expect(quote);
    return version;
  }

  void SkipEncoding() {
    const std::string quote = OpenDeclarationValue();
    if (!IsLetter(Peek())) Fail("Expected character (A-Z, a-z)");
    TakeWhile(FRest, IsNameCharacter);
    Expect(quote);
  }

  void SkipStandalone() {
    const std::string quote = OpenDeclarationValue();
    if (Skip("yes" + quote) || Skip("no" + quote)) return;
    Fail(quote == "'" ? "Expected 'yes' or 'no'" : R"(Expected "yes" or "no")");
  }

  std::string OpenDeclarationValue() {
    return OpenValue("Expected single or double quotation mark");
  }

  /// Reads the "=" and the opening quote, and returns that quote.
  std::string OpenValue(const char* complaintIfUnquoted) {
    SkipBlanks();
    if (!Skip("=")) Fail("Expected \"=\"");
    SkipBlanks();
    if (Skip("\"")) return "\"";
    if (Skip("'")) return "'";
    Fail(complaintIfUnquoted);
  }

  void ReadOutsideRoot(std::vector<TXMLNode>& nodes) {
    do {
      SkipBlanks();
    } while (ReadComment(nodes) || SkipInstruction());
  }

  bool ReadComment(std::vector<TXMLNode>& nodes) {
    if (!Skip("<!--")) return false;
    nodes.push_back({TKind::Comment, WithLineFeeds(ReadThrough("-->"))});
    return true;
  }

  bool SkipInstruction() {
    if (!Skip("<?")) return false;
    if (ToLower(FRest.substr(0, 4)) == "xml ") {
      Fail("\"<?xml\" processing instruction not allowed here");
    }
    ReadThrough("?>");
    return true;
  }

  bool AtElement() const { return Peek() == '<' && IsNameStart(Peek(1)); }

  TXMLNode ReadElement(int depth) {
    if (depth > kMaxDepth) Fail("Elements are nested too deeply");
    Expect("<");
    TXMLNode element{TKind::Element, std::string(ReadName())};
    element.Attributes = ReadAttributes();
    if (Skip("/>")) return element;
    Expect(">");
    element.Children = ReadContent(depth);
    Expect("</");
    if (ReadName() != element.Text) {
      Fail("Unmatching element end tag (expected \"</" + element.Text + ">\")");
    }
    SkipBlanks();
    Expect(">");
    return element;
  }

  std::vector<TXMLAttribute> ReadAttributes() {
    std::vector<TXMLAttribute> attributes;
    std::map<std::string_view, std::size_t> places;  // Searching the list would be quadratic.
    for (SkipBlanks(); Peek() != '>' && !FRest.starts_with("/>"); SkipBlanks()) {
      const std::string_view name = ReadName();
      const auto [place, isNew] = places.try_emplace(name, attributes.size());
      if (isNew) attributes.push_back({std::string(name), {}});
      const std::string quote = OpenValue("Expected quotation marks");
      attributes[place->second].Value = ReadCharacters(quote.front());
      Expect(quote);
    }
    return attributes;
  }

  std::vector<TXMLNode> ReadContent(int depth) {
    std::vector<TXMLNode> nodes;
    for (;;) {
      ReadText(nodes);
      if (AtElement()) {
        nodes.push_back(ReadElement(depth + 1));
      } else if (Skip("<![CDATA[")) {
        nodes.push_back({TKind::CData, std::string(ReadThrough("]]>"))});
      } else if (!ReadComment(nodes) && !SkipInstruction()) {
        return nodes;
      }
    }
  }

  void ReadText(std::vector<TXMLNode>& nodes) {
    std::string text = ReadCharacters('<');
    if (std::all_of(text.begin(), text.end(), IsBlank)) return;
    if (!nodes.empty() && nodes.back().Kind == TKind::Text) {
      nodes.back().Text += text;  // Only a processing instruction stood between the two.
    } else {
      nodes.push_back({TKind::Text, std::move(text)});
    }
  }

  /// Reads up to the given character or the end of the text, and resolves references.
  std::string ReadCharacters(char end) {
    std::string characters;
    for (;;) {
      characters += TakeWhile(FRest, [end](char c) { return c != end && c != '&'; });
      if (Skip("&#")) {
        characters += ReadNumericReference();
      } else if (Skip("&")) {
        characters += ReadNamedReference();
      } else {
        return characters;
      }
    }
  }

  std::string ReadNamedReference() {
    const std::string_view name = ReadName();
    Expect(";");
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    return '&' + std::string(name) + ';';
  }

  /// A code that no byte can hold is refused: a rewrite would otherwise lose it.
  char ReadNumericReference() {
    const int base = Skip("x") ? 16 : 10;
    const std::uint32_t code = ParseDigits(TakeWhile(FRest, IsNameCharacter), base).value_or(0);
    if (code < 1 || code > 255) Fail("Expected character code from 1 to 255");
    Expect(";");
    return static_cast<char>(code);
  }

  std::string_view ReadName() {
    if (!IsNameStart(Peek())) {
      Fail(R"(Expected letter, "_" or ":" for name, found )" + InQuotes(FRest.substr(0, 1)));
    }
    return TakeWhile(FRest, IsNameCharacter);
  }

  /// Reads past the terminator and returns what stood before it.
  std::string_view ReadThrough(std::string_view terminator) {
    const std::string_view text = FRest.substr(0, FRest.find(terminator));
    FRest.remove_prefix(text.size());
    Expect(terminator);
    return text;
  }

  char Peek(std::size_t ahead = 0) const { return ahead < FRest.size() ? FRest[ahead] : '\0'; }
  bool Skip(std::string_view text) { return SkipPrefix(FRest, text); }
  void SkipBlanks() { TakeWhile(FRest, IsBlank); }

  void Expect(std::string_view text) {
    if (Skip(text)) return;
    Fail("Expected " + InQuotes(text) + ", found " + InQuotes(FRest.substr(0, text.size())));
  }

  [[noreturn]] void Fail(const std::string& description) const {
    const std::string_view done = FText.substr(0, FText.size() - FRest.size());
    const auto line = std::count(done.begin(), done.end(), '\n') + 1;
    const auto position = std::find(done.rbegin(), done.rend(), '\n') - done.rbegin() + 1;
    throw EXMLReadError("In " + FPath + " (line " + std::to_string(line) + " pos " +
                        std::to_string(position) + "): " + description);
  }

  std::string_view FText;
  std::string_view FRest;  ///< What has not been read yet.
  const std::string& FPath;
};

}  // namespace

TXMLDocument ReadXML(std::string_view text, const std::string& path) {
  return TXMLReader(text, path).ReadDocument();
}
