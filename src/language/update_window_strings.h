// The caption tables of the update client's windows: the about and update
// window, the update selection window and the update notice's two head
// images. The state texts of the windows come from TUpdaterStrings and
// TGeneralStrings; the notice's headline and links from
// TUpdateInfoWindowStrings.
#pragma once

#include "language/text_record.h"

// The about window's built rows: Label7 is LicenceSentence, one sentence in
// each language (the makers' name inflects with the words around it); Label3 is the
// program's copyright text, " - " and AllRightsReserved; KvHTMLLabel1 lists
// the outside components, each "» " + name + " " + MakerPreposition + " " +
// a link to its maker; KvHTMLLabel2 is the language's licence notice.
// clang-format off
#define KV_TEXTS_TFormUpdateAboutStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "About {ProductTitle}") \
  TEXT(TabSheet1, "About") \
  TEXT(TabSheet2, "Copyright notices") \
  TEXT(LicenceSentence, "{ProductTitle} is a backup program by the {ProductTitle} developers and may be used under the terms of its licence.") \
  TEXT(KvLabel1, "Visit the website of {ProductTitle} now!") \
  TEXT(Button2, "Check for updates") \
  TEXT(AllRightsReserved, "All rights reserved") \
  TEXT(KvLabel3, "or delete downloaded files") \
  TEXT(Label5, "Most recent check for updates:") \
  TEXT(Label17, "Updates were installed:") \
  TEXT(Label19, "Update channel:") \
  TEXT(KvLabel5, "(change)") \
  TEXT(KvLabel4, "(try again)") \
  TEXT(TabSheet4, "3rd party software") \
  TEXT(Label16, "Parts of this program are based on 3rd party software, which is listed below:") \
  TEXT(MakerPreposition, "by") \
  TEXT(TabSheet5, "For everyone who lost a file") \
  TEXT(Label24, "This program is dedicated to everyone who once lost a file that mattered and decided that it would never happen again.\r\n\r\nMay your backups always be there when you need them.") \
  TEXT(Button1, "Close")

#define KV_TEXTS_TFormUpdateDetailsStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "{ProductTitle} update") \
  TEXT(Label1, "Please select the updates you want to download and install:") \
  TEXT(CheckBox1, "Program updates") \
  TEXT(CheckBox2, "Additional updates") \
  TEXT(Button1, "Details") \
  TEXT(CheckBox3, "Switch to Silent Update") \
  LIST(ListView1, 4) \
  ITEM(ListView1, 0, "Filename") \
  ITEM(ListView1, 1, "Type") \
  ITEM(ListView1, 2, "Update") \
  ITEM(ListView1, 3, "Original") \
  TEXT(Button4, "Select updates") \
  TEXT(Button5, "Show changelog") \
  TEXT(Button3, "OK") \
  TEXT(Button2, "Cancel")

#define KV_TEXTS_TFormUpdateAvailableStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Image2, "Show options") \
  TEXT(InfoWindowCloseImage, "Close")
// clang-format on

struct TFormUpdateAboutStrings {
  KV_TEXT_RECORD(TFormUpdateAboutStrings)
};
inline std::shared_ptr<const TFormUpdateAboutStrings> FormUpdateAboutStrings() {
  return TTextRecordHolder<TFormUpdateAboutStrings>::Current();
}

struct TFormUpdateDetailsStrings {
  KV_TEXT_RECORD(TFormUpdateDetailsStrings)
};
inline std::shared_ptr<const TFormUpdateDetailsStrings> FormUpdateDetailsStrings() {
  return TTextRecordHolder<TFormUpdateDetailsStrings>::Current();
}

// Hover texts of the notice's head images (the options and the close image).
struct TFormUpdateAvailableStrings {
  KV_TEXT_RECORD(TFormUpdateAvailableStrings)
};
inline std::shared_ptr<const TFormUpdateAvailableStrings> FormUpdateAvailableStrings() {
  return TTextRecordHolder<TFormUpdateAvailableStrings>::Current();
}
