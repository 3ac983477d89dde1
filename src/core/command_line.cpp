#include "core/command_line.h"

#include "core/ascii.h"

namespace {

bool IsSeparator(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

std::string TakeItem(std::string_view& rest) {
  std::string item;
  char openQuote = 0;
  while (!rest.empty() && (openQuote != 0 || !IsSeparator(rest.front()))) {
    const char c = rest.front();
    rest.remove_prefix(1);
    const bool quotes = openQuote == 0 ? c == '"' || c == '\'' : c == openQuote;
    if (!quotes) {
      item += c;
    } else if (rest.starts_with(c)) {
      rest.remove_prefix(1);  // A doubled quote vanishes, and neither opens nor closes.
    } else {
      openQuote = openQuote == 0 ? c : '\0';
    }
  }
  return item;
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view commandLine) {
  std::vector<std::string> items;
  TakeWhile(commandLine, IsSeparator);
  while (!commandLine.empty()) {
    items.push_back(TakeItem(commandLine));
    TakeWhile(commandLine, IsSeparator);
  }
  if (!items.empty()) items.erase(items.begin());
  return items;
}
