#pragma once

#include <functional>
#include <vector>

#include "core/xml_config.h"

/// One key of the settings file, tied to the place in the dialog that holds its value.
struct TSetting {
  std::function<void(const TXMLConfig&)> Load;
  std::function<void(TXMLConfig&)> Save;
  bool Copied = false;  ///< Whether "Copy from..." takes it.
};

/// In the order in which they are loaded and saved, and so stand in a new file.
struct TProjectSettings {
  TSetting IconEnabled;
  TSetting IconFile;
  TSetting ManifestEnabled;
  TSetting VersionEnabled;
  std::vector<TSetting> VersionValues;
};
