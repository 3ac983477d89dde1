#pragma once

#include <string>

#include "ui/form.h"

/// The system's file-open dialog.
class TOpenDialog {
 public:
  std::string Title;
  std::string Filter;      ///< One entry: its description, "|" and its pattern.
  std::string DefaultExt;  ///< With its dot. Appended to a bare name that names no file.
  std::string InitialDir;  ///< Follows each confirmed choice.
  std::string FileName;    ///< The full path last confirmed; empty after a cancel.

  /// Shows the dialog over the form, and says whether the user confirmed a name. The file need
  /// not exist, and the process's current folder stays as it was.
  bool Run(const TForm& owner);

 private:
  std::string AskForName(const TForm& owner, const std::string& folder) const;
};
