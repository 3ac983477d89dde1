/*
 * Pins down how ReadXML and WriteXML treat a text: what survives a round trip, and which error a
 * damaged text gives. The tests go through Rewritten(), which reads the text under a made-up file
 * name and writes the tree back, so one call exercises both halves and a reading error carries
 * that name. Lines and positions count from 1, and a lone carriage return starts no new line.
 */
#include "core/xml.h"

#include "support/raises.h"

namespace {

using namespace std::string_literals;

const std::string kDeclaration = "<?xml version=\"1.0\"?>\n";

std::string Rewritten(const std::string& text) {
  return WriteXML(ReadXML(text, "a.rci"));
}

// A declaration shrinks to its version, which defaults to 1.0, while processing instructions and
// blank text between tags are dropped. An element with text of its own is written on one line,
// because indenting would add to that text. A repeated attribute keeps its first place but takes
// the last value, and an unknown entity such as &copy; stays as literal text.
TEST(XML, AHandEditedFileIsTidiedAndLosesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"<?xml version = '1.1' encoding=\"UTF-8\" standalone='no' ?>\r\n<!--a\r\nb-->\r\n"
       "<R>\r\n\t<S><T/> <!-- c --></S\r\n><U></U></R><?pi?><!--z-->",
       "<?xml version=\"1.1\"?>\n<!--a\nb-->\n"
       "<R>\n  <S>\n    <T/>\n    <!-- c -->\n  </S>\n  <U/>\n</R>\n<!--z-->\n"},
      {"<?xml version=''?><R/>\0<junk"s, kDeclaration + "<R/>\n"},
      {"<?xml-stylesheet x?><_:r-1.x/>", kDeclaration + "<_:r-1.x/>\n"},
      {"<R a='1'b = \"2\" a='<\"\t\r\n>'/>", kDeclaration + "<R a=\"<&quot;\t\r\n>\" b=\"2\"/>\n"},
      {"<R a='&amp;&lt;&gt;&quot;&apos;&copy;&#169;&#x41;'/>",
       kDeclaration + "<R a=\"&amp;<>&quot;'&amp;copy;\xA9"
                      "A\"/>\n"},
      {"<R><S> a &lt;<?pi?>&amp; <T> <U/> </T><![CDATA[<&]]></S></R>",
       kDeclaration + "<R>\n  <S> a &lt;&amp; <T><U/></T><![CDATA[<&]]></S>\n</R>\n"},
  };
  for (const auto& [text, tidy] : cases) {
    EXPECT_EQ(Rewritten(text), tidy);
    // Comparing the trees as well shows that tidying changed the layout and not the content.
    EXPECT_EQ(ReadXML(tidy, ""), ReadXML(text, "")) << text;
  }
}

TEST(XML, ErrorsNameTheLineThePositionAndTheFault) {
  const std::string noName = R"(Expected letter, "_" or ":" for name, found )";
  const struct {
    std::string Text;
    int Line, Position;
    std::string Description;
  } cases[] = {
      {" \r\n\r ", 2, 3, "Expected element"},
      {"\xEF\xBB\xBF<R/>", 1, 1, "Expected element"},
      {"<!DOCTYPE R><R/>", 1, 1, "Expected element"},
      {"<R/>\n<S/>", 2, 1, "Text after end of document element found"},
      {"<CONFIG>\n", 2, 1, R"(Expected "</", found "")"},
      {"<R><1/></R>", 1, 4, R"(Expected "</", found "<1")"},
      {"<R></R x>", 1, 8, R"(Expected ">", found "x")"},
      {"<R a='&amp x'/>", 1, 11, R"(Expected ";", found " ")"},
      {"<R a='1", 1, 8, R"(Expected "'", found "")"},
      {"<R><!-- a", 1, 10, R"(Expected "-->", found "")"},
      {"<R></r>", 1, 7, R"x(Unmatching element end tag (expected "</R>"))x"},
      {"<R a b='1'/>", 1, 6, R"(Expected "=")"},
      {"<R a=1/>", 1, 6, "Expected quotation marks"},
      {"<R 1='1'/>", 1, 4, noName + R"("1")"},
      {"<R a='A & B'/>", 1, 10, noName + R"(" ")"},
      {"<R></>", 1, 6, noName + R"(">")"},
      {"<R a='&#0;'/>", 1, 10, "Expected character code from 1 to 255"},
      {"<R a='&#256;'/>", 1, 12, "Expected character code from 1 to 255"},
      {"<?xml version=1.0?>", 1, 15, "Expected single or double quotation mark"},
      {"<?xml version='1 0'?>", 1, 17, R"(Expected "'", found " ")"},
      {"<?xml version='1'><R/>", 1, 18, R"(Expected "?>", found "><")"},
      {"<?xml version='1' encoding='8'?>", 1, 29, "Expected character (A-Z, a-z)"},
      {"<?xml version='1' standalone='x'?>", 1, 31, "Expected 'yes' or 'no'"},
      {"<?xml version='1' standalone=\"x\"?>", 1, 31, R"(Expected "yes" or "no")"},
      {" <?xml version='1'?>", 1, 4, R"("<?xml" processing instruction not allowed here)"},
      {"<?XML version='1'?>", 1, 3, R"("<?xml" processing instruction not allowed here)"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { Rewritten(one.Text); },
                Raises<EXMLReadError>("In a.rci (line " + std::to_string(one.Line) + " pos " +
                                      std::to_string(one.Position) + "): " + one.Description))
        << one.Text;
  }
}

TEST(XML, EveryTruncationIsAReadingError) {
  const std::string text =
      "<?xml version='1.0' encoding='a' standalone='yes'?><!--c--><?p?>"
      "<R a='&amp;&#65;'>t<![CDATA[x]]><S/></R >";
  // The whole text has to pass, or the failures of its prefixes would prove nothing about the cut.
  EXPECT_NO_THROW(Rewritten(text));
  for (std::size_t size = 0; size < text.size(); ++size) {
    EXPECT_THROW(Rewritten(text.substr(0, size)), EXMLReadError) << size;
  }
}

// 256 tags of three characters fill positions 1 to 768, so the error at 769 falls where the 257th
// begins.
TEST(XML, EndlessNestingIsAReadingError) {
  std::string text;
  for (int level = 0; level < 500'000; ++level) text += "<a>";
  EXPECT_THAT([&] { Rewritten(text); },
              Raises<EXMLReadError>("In a.rci (line 1 pos 769): Elements are nested too deeply"));
}

}  // namespace
