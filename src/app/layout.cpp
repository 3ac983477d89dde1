// What the dialog looks like, and which handler answers which event.

#include "app/main.h"

namespace {

struct TPlacement {
  TControl& Control;
  TBounds Bounds;
  const char* Caption = "";
};

/// The rows stand in tab order. A screen reader names a field after the label just before it.
void Place(TContainer& parent, std::initializer_list<TPlacement> rows) {
  for (const TPlacement& row : rows) row.Control.Create(parent, row.Bounds, row.Caption);
}

}  // namespace

TVellum::TVellum(TApplication& application) : TForm(application) {
  CreateControls();
  BindHandlers();
}

void TVellum::CreateControls() {
  for (TLabel* label : {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9}) {
    label->Alignment = TLabel::taRightJustify;
  }

  CreateForm({292, 149, 400, 381}, "Parchment");
  // clang-format off
  Place(*this, {
      // Control           Left  Top Width Height
      {Label1,            { 15,   8,  39,  14}, "Project:"},
      {txProjName,        { 61,   8,  53,  14}, "<untitled>"},
      {PageControl1,      {  8,  32, 385, 312}},
  });
  tabStandard.CreatePage(PageControl1, "Standard");
  Place(tabStandard, {
      {cbIcon,            { 17,  17,  82,  13}, "Program icon"},
      {btnSelIcon,        {340,  17,  22,  21}, "..."},
      {Label2,            { 17,  42,  47,  14}, "Filename:"},
      {txIconFile,        { 72,  42,  80,  14}},
      {cbXPManifest,      { 17, 146, 115,  13}, "Include XP Manifest"},
      {cbVerInfo,         { 17, 171, 148,  13}, "Include Version Information"},
      {Panel1,            { 48,  63,  64,  64}},
  });
  imgIcon.Create(Panel1, {});
  tabVerInfo.CreatePage(PageControl1, "Version Info");
  Place(tabVerInfo, {
      {Label3,            { 20,  18,  92,  14}, "Company Name:"},
      {edCompanyName,     {124,  15, 208,  22}},
      {Label4,            { 20,  44,  92,  14}, "Original Filename:"},
      {edOrigFilename,    {124,  42, 208,  22}},
      {Label5,            { 21,  71,  92,  14}, "File Version:"},
      {seFVMajor,         {124,  69,  50,  22}},
      {seFVMinor,         {176,  69,  50,  22}},
      {seFBuildMajor,     {228,  69,  50,  22}},
      {seFBuildMinor,     {280,  69,  54,  22}},
      {Label6,            { 20,  98,  92,  14}, "Product Name:"},
      {edProdName,        {124,  95, 208,  22}},
      {Label7,            { 20, 124,  92,  14}, "File Description:"},
      {edFileDescription, {124, 121, 208,  23}},
      {Label8,            { 19, 152,  92,  14}, "Product Version:"},
      {sePVMajor,         {124, 149,  50,  22}},
      {sePVMinor,         {176, 149,  50,  22}},
      {edPVExtra,         {236, 149,  96,  22}},
      {Label9,            { 20, 180,  92,  14}, "Legal Copyright:"},
      {edCopyright,       {124, 177, 208,  23}},
      {cbAutoInc,         {124, 212, 154,  13}, "Auto-increment build number"},
      {btnCopy,           {257, 239,  75,  25}, "Copy from..."},
  });
  Place(*this, {
      {btnOK,             {204, 351,  75,  25}, "OK"},
      {btnCancel,         {297, 351,  75,  25}, "Cancel"},
  });
  // clang-format on
  PageControl1.SendToBack();

  ActiveControl = &cbIcon;
  btnOK.MakeDefault();
  btnOK.ModalResult = TModalResult::Ok;
  btnCancel.ModalResult = TModalResult::Cancel;

  OpenDialog.Title = "Select icon file";
  OpenDialog.Filter = "Icon files (*.ico)|*.ico";
  OpenDialog.DefaultExt = ".ico";
  OpenDialog2.Title = "Copy version information from";
  OpenDialog2.Filter = "Resource information files (*.rci)|*.rci";
  OpenDialog2.DefaultExt = ".rci";
}

void TVellum::BindHandlers() {
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  OnProgramEnd = OnClose;  // The last chance for a store that no close has released.
  cbIcon.OnChange = [this] { cbIconChange(); };
  cbVerInfo.OnChange = [this] { cbVerInfoChange(); };
  btnSelIcon.OnClick = [this] { btnSelIconClick(); };
  btnCopy.OnClick = [this] { btnCopyClick(); };
  btnOK.OnClick = [this] { btnOKClick(); };
  btnCancel.OnClick = [this] { btnCancelClick(); };
}
