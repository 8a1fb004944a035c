// The caption tables of the three viewers: the log viewer, the contact
// window and the statistics window, one field per control. The contact
// window's table also carries the request kinds, which it writes into
// TGeneralStrings.ContactTypes when it is applied, and its notices after
// sending and before a typed message is discarded; the log viewer's record
// carries the questions of its deletions, its printing notice and the note
// over a damaged day.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TFormLogStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Log") \
  TEXT(Kopieren1, "Copy") \
  TEXT(Panel1, "Log is loading. One moment please ...") \
  TEXT(GroupBox2, "Filter") \
  TEXT(CheckBox2, "Show only informations") \
  TEXT(CheckBox1, "Show only errors") \
  TEXT(CheckBox3, "Show only notes") \
  TEXT(Label1, "Show logs for profile:") \
  TEXT(Button2, "Save as...") \
  TEXT(Button7, "Save HTML") \
  TEXT(Button3, "Print") \
  TEXT(Button4, "Delete") \
  TEXT(Button5, "Refresh") \
  TEXT(Button6, "Close") \
  TEXT(DeleteProfileLogs, "Do you really want to delete the logs of the profile \"%s\" of this day?") \
  TEXT(PrintFailed, "The log could not be printed.") \
  TEXT(DeleteDayLog, "Do you really want to delete the log of %s?") \
  TEXT(DamagedNote, "This log file seems to be damaged: the lines that can not be read are not shown.")

#define KV_TEXTS_TFormContactStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Contact the author") \
  TEXT(GroupBox1, "Contact") \
  TEXT(Label1, "Please fill out all input fields correctly before sending your message.") \
  TEXT(Label2, "Your name:") \
  TEXT(Label4, "Your request: *") \
  TEXT(Label5, "Your message: *") \
  TEXT(Label7, "Your E-mail address (optional, for follow-up questions):") \
  TEXT(Label3, "Security question:") \
  TEXT(Button1, "Send message") \
  TEXT(Button2, "Cancel") \
  TEXT(MessageSent, "Thank you! Your message has been sent.") \
  TEXT(MessageNotSent, "Your message could not be sent. Please check the connection to the internet and try again.") \
  TEXT(DiscardMessage, "Do you want to discard the message you have written?") \
  LIST(ContactTypes, 4) \
  ITEM(ContactTypes, 0, "General question") \
  ITEM(ContactTypes, 1, "Report a problem") \
  ITEM(ContactTypes, 2, "Suggest an improvement") \
  ITEM(ContactTypes, 3, "Other")

#define KV_TEXTS_TFormStatisticsStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "{ProductTitle} - Statistics") \
  TEXT(TabSheet1, "Number of processed files") \
  TEXT(TabSheet2, "Number of processed directories") \
  TEXT(TabSheet3, "Processed data volume") \
  TEXT(TabSheet4, "Different") \
  TEXT(Button1, "Reload") \
  TEXT(Button3, "Reset") \
  TEXT(Button2, "Close")
// clang-format on

struct TFormLogStrings {
  KV_TEXT_RECORD(TFormLogStrings)
};
inline std::shared_ptr<const TFormLogStrings> FormLogStrings() {
  return TTextRecordHolder<TFormLogStrings>::Current();
}

struct TFormContactStrings {
  KV_TEXT_RECORD(TFormContactStrings)
};
inline std::shared_ptr<const TFormContactStrings> FormContactStrings() {
  return TTextRecordHolder<TFormContactStrings>::Current();
}

struct TFormStatisticsStrings {
  KV_TEXT_RECORD(TFormStatisticsStrings)
};
inline std::shared_ptr<const TFormStatisticsStrings> FormStatisticsStrings() {
  return TTextRecordHolder<TFormStatisticsStrings>::Current();
}
