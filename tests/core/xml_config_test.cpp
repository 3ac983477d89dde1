#include "core/xml_config.h"

#include "support/raises.h"

namespace {

/// Holds one file.
struct TFakeDisk : TDisk {
  std::optional<std::string> Content;
  bool Full = false;
  int Writes = 0;

  std::optional<std::string> Read(const std::string& /*path*/) override { return Content; }

  void Write(const std::string& /*path*/, std::string_view content) override {
    if (Full) RaiseWriteFailure();
    Content = content;
    ++Writes;
  }
};

class Store : public testing::Test {
 protected:
  TXMLConfig Open(std::optional<std::string> content) {
    Disk.Content = std::move(content);
    TXMLConfig store(Disk);
    store.SetFilename("a.rci");
    return store;
  }

  TXMLConfig Holding(const std::string& value) {
    return Open("<CONFIG><S k='" + value + "'/></CONFIG>");
  }

  TFakeDisk Disk;
};

TEST_F(Store, AMissingOrEmptyFileGivesDefaultsAndIsNotWritten) {
  for (const auto& content : {std::optional<std::string>(), std::optional<std::string>("")}) {
    TXMLConfig store = Open(content);
    EXPECT_EQ(store.ReadText("S/k", "default"), "default");
    store.Release();
  }
  EXPECT_EQ(Disk.Writes, 0);
}

TEST_F(Store, RefusesAnotherRoot) {
  EXPECT_THAT([&] { Open("<!--CONFIG--><config/>"); },
              Raises<EXMLConfigError>("XML file has wrong root element name"));
}

TEST_F(Store, MatchesNamesExactlyAndUsesTheFirstSection) {
  const TXMLConfig store = Open("<CONFIG><s k='1'/><S k='2' e=''/><S k='3' late='4'/></CONFIG>");
  EXPECT_EQ(store.ReadText("S/k", "default"), "2");
  EXPECT_EQ(store.ReadText("S/e", "default"), "");
  EXPECT_EQ(store.ReadText("S/K", "default"), "default");
  EXPECT_EQ(store.ReadText("S/late", "default"), "default");
}

TEST_F(Store, ReadsIntegers) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {" \t12", 12}, {"007", 7},        {"+3", 3},       {"-2147483648", INT32_MIN},
      {"$1f", 31},   {"-0X1F", -31},    {"%101", 5},     {"2147483647", INT32_MAX},
      {"0x10", 16},  {"$FFFFFFFF", -1}, {"&amp;17", 15},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Holding(text).ReadInteger("S/k", 99), value);
  for (const char* text : {"", "12 ", "1.5", "-", "-+1", "$", "$-1", "%2", "2147483648",
                           "-2147483649", "$100000000"}) {
    EXPECT_EQ(Holding(text).ReadInteger("S/k", 99), 99) << text;
  }
}

TEST_F(Store, ReadsBooleans) {
  EXPECT_TRUE(Holding("tRUE").ReadBoolean("S/k", false));
  EXPECT_FALSE(Holding("FALSE").ReadBoolean("S/k", true));
  for (const char* text : {"", "yes", "1", "0", " true"}) {
    EXPECT_TRUE(Holding(text).ReadBoolean("S/k", true)) << text;
    EXPECT_FALSE(Holding(text).ReadBoolean("S/k", false)) << text;
  }
}

TEST_F(Store, ChangesKeysInPlaceAndAppendsNewOnes) {
  TXMLConfig store = Open("<CONFIG><!--c--><B n='007' x='y' on='true'/><Other/></CONFIG>");
  store.WriteText("A/t", "");
  store.WriteInteger("B/new", -1);
  store.WriteBoolean("B/on", true);
  store.WriteInteger("B/n", 7);
  EXPECT_EQ(Disk.Writes, 0);
  store.Release();
  EXPECT_EQ(
      Disk.Content,
      "<?xml version=\"1.0\"?>\n<CONFIG>\n  <!--c-->\n"
      "  <B n=\"7\" x=\"y\" on=\"True\" new=\"-1\"/>\n  <Other/>\n  <A t=\"\"/>\n</CONFIG>\n");
}

TEST_F(Store, EveryByteReadsBackAndWritingItAgainIsNoChange) {
  std::string bytes;
  for (int code = 1; code <= 0xFF; ++code) bytes += static_cast<char>(code);
  TXMLConfig first = Open(std::nullopt);
  first.WriteText("S/k", bytes);
  first.Release();

  TXMLConfig second = Open(Disk.Content);
  EXPECT_EQ(second.ReadText("S/k", ""), bytes);
  second.WriteText("S/k", bytes);
  second.Release();
  EXPECT_EQ(Disk.Writes, 1);
}

TEST_F(Store, AFailedReleaseCanBeTriedAgain) {
  TXMLConfig store = Holding("old");
  store.WriteText("S/k", "new");
  store.WriteText("S/k", "new");
  Disk.Full = true;
  EXPECT_THAT([&] { store.Release(); }, Raises("Disk Full"));
  Disk.Full = false;
  store.Release();
  EXPECT_EQ(Open(Disk.Content).ReadText("S/k", ""), "new");
}

}  // namespace
