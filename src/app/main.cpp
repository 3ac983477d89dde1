#include "app/main.h"

#include "core/errors.h"
#include "core/file_names.h"
#include "ui/application.h"
#include "win/files.h"
#include "win/pictures.h"
#include "win/process.h"

namespace {

constexpr const char* kNoTarget =
    "This tool must be called from the Orbis IDE with \"$(TargetFile)\" as the first parameter.";
constexpr const char* kNoCompiler =
    "Cannot find windres.exe. Please add the Corvane binary files folder to the PATH environment "
    "string.";
constexpr const char* kNoManifest = "Cannot find file xp.manifest.";

/// Holds a flag up for as long as it lives.
class TRaisedFlag {
 public:
  explicit TRaisedFlag(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TRaisedFlag() { FFlag = false; }
  TRaisedFlag(const TRaisedFlag&) = delete;
  TRaisedFlag& operator=(const TRaisedFlag&) = delete;

 private:
  bool& FFlag;
};

/// The name under which the script refers to a file. A missing file is reported here, because
/// nobody would see the compiler's complaint.
std::string PathForScript(const std::string& path) {
  if (!FileExists(path)) throw EFOpenError(path);
  const std::string shortPath = GetShortPath(path);
  return shortPath.empty() ? path : shortPath;
}

}  // namespace

std::string FindInSearchPath(const std::string& fileName) {
  char found[MAX_PATH] = {};
  const DWORD length = SearchPathA(nullptr, fileName.c_str(), nullptr, MAX_PATH, found, nullptr);
  return length < MAX_PATH ? found : "";
}

std::string GetShortPath(const std::string& Path) {
  char shortPath[MAX_PATH] = {};
  GetShortPathNameA(Path.c_str(), shortPath, MAX_PATH);
  return shortPath;
}

void TVellum::FormShow() {
  const std::vector<std::string> arguments = Arguments();
  if (arguments.empty()) return RefuseToStart(kNoTarget);

  FWindresPath = FindInSearchPath("windres.exe");
  if (FWindresPath.empty()) return RefuseToStart(kNoCompiler);

  FTargetFile = arguments.front();
  txProjName.SetCaption(FTargetFile);
  FRcFile = ReplaceExtension(FTargetFile, ".rc");
  FResFile = ReplaceExtension(FTargetFile, ".res");

  FManifestFile = FolderPart(ExecutablePath()) + "xp.manifest";
  if (!FileExists(FManifestFile)) return RefuseToStart(kNoManifest);

  OpenDialog.InitialDir = OpenDialog2.InitialDir = FolderPart(FTargetFile);
  FConfig = std::make_unique<TXMLConfig>(SystemDisk());
  FConfig->SetFilename(ReplaceExtension(FTargetFile, ".rci"));
  LoadSettings();
}

void TVellum::RefuseToStart(const std::string& message) {
  Application().Inform(message);
  btnOK.SetEnabled(false);
}

void TVellum::FormClose() {
  if (!FConfig) return;
  FConfig->Release();  // When this raises, the store stays for the next close to try again.
  FConfig.reset();
}

void TVellum::btnCancelClick() {
  Close();
}

void TVellum::btnOKClick() {
  if (FRunningOK) return;  // A second press arrives among the pending messages.
  const TRaisedFlag running(FRunningOK);
  if (Arguments().empty()) return Close();

  if (cbVerInfo.Checked()) CheckVersionNumbers(VersionInfo());
  SaveSettings();
  WriteScript();
  Application().HandlePendingMessages();
  StartHidden(FWindresPath, CompilerParameters(FRcFile, FResFile));
  Close();
}

void TVellum::btnSelIconClick() {
  if (!OpenDialog.Run(*this)) return;
  FIconFile = OpenDialog.FileName;
  LoadIconPreview();
}

void TVellum::btnCopyClick() {
  if (!OpenDialog2.Run(*this)) return;
  TXMLConfig source(SystemDisk());
  source.SetFilename(OpenDialog2.FileName);
  const TProjectSettings settings = Settings();
  for (const TSetting& value : settings.VersionValues) {
    if (value.Copied) value.Load(source);
  }
}

void TVellum::cbIconChange() {
  btnSelIcon.SetEnabled(cbIcon.Checked());
}

void TVellum::cbVerInfoChange() {
  tabVerInfo.SetTabVisible(cbVerInfo.Checked());
}

// A box that stays unchecked raises no event, so the two change handlers are also called by hand.
void TVellum::LoadSettings() {
  const TProjectSettings settings = Settings();
  settings.IconEnabled.Load(*FConfig);
  cbIconChange();
  if (cbIcon.Checked()) {
    settings.IconFile.Load(*FConfig);
    LoadIconPreview();
  }
  settings.ManifestEnabled.Load(*FConfig);
  settings.VersionEnabled.Load(*FConfig);
  for (const TSetting& value : settings.VersionValues) value.Load(*FConfig);
  cbVerInfoChange();
}

void TVellum::SaveSettings() {
  const TProjectSettings settings = Settings();
  settings.IconEnabled.Save(*FConfig);
  if (IconIsIncluded()) settings.IconFile.Save(*FConfig);
  settings.ManifestEnabled.Save(*FConfig);
  settings.VersionEnabled.Save(*FConfig);
  if (!cbVerInfo.Checked()) return;
  if (cbAutoInc.Checked()) seFBuildMinor.SetValue(seFBuildMinor.Value() + 1);
  for (const TSetting& value : settings.VersionValues) value.Save(*FConfig);
}

void TVellum::LoadIconPreview() {
  try {
    imgIcon.SetPicture(LoadPicture(FIconFile));
    txIconFile.SetCaption(FIconFile);
  } catch (const std::exception&) {
    // An earlier choice goes too: the dialog must not show an icon that "OK" will not use.
    FIconFile.clear();
    imgIcon.SetPicture({});
    txIconFile.SetCaption("");
  }
}

bool TVellum::IconIsIncluded() const {
  return cbIcon.Checked() && !FIconFile.empty();
}

TVersionInfo TVellum::VersionInfo() const {
  return {
      .FileVersion = {seFVMajor.Value(), seFVMinor.Value(), seFBuildMajor.Value(),
                      seFBuildMinor.Value()},
      .ProductVersion = {sePVMajor.Value(), sePVMinor.Value()},
      .ProductVersionExtra = edPVExtra.Text(),
      .CompanyName = edCompanyName.Text(),
      .FileDescription = edFileDescription.Text(),
      .LegalCopyright = edCopyright.Text(),
      .OriginalFilename = edOrigFilename.Text(),
      .ProductName = edProdName.Text(),
  };
}

void TVellum::WriteScript() const {
  TResources resources;
  if (IconIsIncluded()) resources.IconPath = PathForScript(FIconFile);
  if (cbXPManifest.Checked()) resources.ManifestPath = PathForScript(FManifestFile);
  if (cbVerInfo.Checked()) resources.Version = VersionInfo();
  WriteTextFile(FRcFile, ScriptText(resources));
}
