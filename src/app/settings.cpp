#include "app/settings.h"

#include "app/main.h"
#include "core/file_names.h"

namespace {

TSetting Key(const char* path, TCheckBox& box, bool fallback) {
  return {[=, &box](const TXMLConfig& store) { box.SetChecked(store.ReadBoolean(path, fallback)); },
          [=, &box](TXMLConfig& store) { store.WriteBoolean(path, box.Checked()); }};
}

TSetting Key(const char* path, TSpinEdit& spin, std::int32_t fallback) {
  return {[=, &spin](const TXMLConfig& store) { spin.SetValue(store.ReadInteger(path, fallback)); },
          [=, &spin](TXMLConfig& store) { store.WriteInteger(path, spin.Value()); }};
}

TSetting Key(const char* path, TEdit& edit, const std::string& fallback) {
  return {[=, &edit](const TXMLConfig& store) { edit.SetText(store.ReadText(path, fallback)); },
          [=, &edit](TXMLConfig& store) { store.WriteText(path, edit.Text()); }};
}

TSetting Key(const char* path, std::string& field, const std::string& fallback) {
  return {[=, &field](const TXMLConfig& store) { field = store.ReadText(path, fallback); },
          [=, &field](TXMLConfig& store) { store.WriteText(path, field); }};
}

TSetting Copied(TSetting setting) {
  setting.Copied = true;
  return setting;
}

}  // namespace

TProjectSettings TVellum::Settings() {
  // clang-format off
  return {
      .IconEnabled =     Key("MainIcon/Enabled",    cbIcon,       false),
      .IconFile =        Key("MainIcon/Filename",   FIconFile,    ""),
      .ManifestEnabled = Key("XPManifest/Enabled",  cbXPManifest, true),
      .VersionEnabled =  Key("VersionInfo/Enabled", cbVerInfo,    false),
      .VersionValues = {
          Copied(Key("VersionInfo/CompanyName",     edCompanyName,     "")),
                 Key("VersionInfo/OrigFilename",    edOrigFilename,    NamePart(FTargetFile)),
          Copied(Key("VersionInfo/FVMajor",         seFVMajor,         0)),
          Copied(Key("VersionInfo/FVMinor",         seFVMinor,         0)),
                 Key("VersionInfo/FVBuildMajor",    seFBuildMajor,     0),
                 Key("VersionInfo/FVBuildMinor",    seFBuildMinor,     0),
          Copied(Key("VersionInfo/ProductName",     edProdName,        "")),
          Copied(Key("VersionInfo/FileDescription", edFileDescription, "")),
          Copied(Key("VersionInfo/PVMajor",         sePVMajor,         0)),
          Copied(Key("VersionInfo/PVMinor",         sePVMinor,         0)),
          Copied(Key("VersionInfo/PVExtra",         edPVExtra,         "")),
          Copied(Key("VersionInfo/Copyright",       edCopyright,       "Copyright \xA9")),
                 Key("VersionInfo/AutoIncrement",   cbAutoInc,         false),
      },
  };
  // clang-format on
}
