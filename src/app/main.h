#pragma once

#include <memory>
#include <string>

#include "app/settings.h"
#include "core/script.h"
#include "core/xml_config.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/open_dialog.h"
#include "ui/page_control.h"

/// The dialog. Its layout is in layout.cpp, and its settings keys are in settings.cpp.
class TVellum : public TForm {
 public:
  explicit TVellum(TApplication& application);

  TButton btnSelIcon;
  TButton btnOK;
  TButton btnCancel;
  TButton btnCopy;
  TCheckBox cbIcon;
  TCheckBox cbXPManifest;
  TCheckBox cbVerInfo;
  TCheckBox cbAutoInc;
  TEdit edCompanyName;
  TEdit edFileDescription;
  TEdit edCopyright;
  TEdit edPVExtra;
  TEdit edProdName;
  TEdit edOrigFilename;
  TImage imgIcon;
  TLabel Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
  TOpenDialog OpenDialog;
  TOpenDialog OpenDialog2;
  TPanel Panel1;
  TSpinEdit seFVMajor;
  TSpinEdit seFVMinor;
  TSpinEdit seFBuildMajor;
  TSpinEdit seFBuildMinor;
  TSpinEdit sePVMajor;
  TSpinEdit sePVMinor;
  TLabel txIconFile;
  TLabel txProjName;
  TPageControl PageControl1;
  TTabSheet tabStandard;
  TTabSheet tabVerInfo;

  void btnCancelClick();
  void btnCopyClick();
  void btnOKClick();
  void btnSelIconClick();
  void cbIconChange();
  void cbVerInfoChange();
  void FormClose();
  void FormShow();

 private:
  void CreateControls();
  void BindHandlers();
  TProjectSettings Settings();

  void RefuseToStart(const std::string& message);
  void LoadSettings();
  void SaveSettings();
  void LoadIconPreview();
  bool IconIsIncluded() const;
  TVersionInfo VersionInfo() const;
  void WriteScript() const;

  std::unique_ptr<TXMLConfig> FConfig;
  std::string FWindresPath;
  std::string FTargetFile;
  std::string FRcFile;
  std::string FResFile;
  std::string FIconFile;
  std::string FManifestFile;
  bool FRunningOK = false;
};

/// The full path that the system's standard search finds for the name; empty when there is none.
std::string FindInSearchPath(const std::string& fileName);

/// The 8.3 form of the path; empty when the system gives none.
std::string GetShortPath(const std::string& Path);
