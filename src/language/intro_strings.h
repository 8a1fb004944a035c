// The texts of the introduction window: its title, seven pages (tab caption,
// headline, body), the quick-start check box, the footnote and the buttons.
// The headlines of the updates page and of the last page are their tab
// captions; the conclusion names the web site's host ("%s").
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TIntroStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "{ProductTitle} introduction") \
  TEXT(TabIntroduction, "Introduction") \
  TEXT(Welcome, "Welcome!") \
  TEXT(IntroductionText, "This is a short introduction for this program. Here you will learn the most important features in order to use this program in an easier way.\r\n\r\nIf you think that you do not need this introduction, you can close this dialogue.") \
  TEXT(TabWayOfWorking, "Way of working") \
  TEXT(WayOfWorking, "The way of working of this program") \
  TEXT(WayOfWorkingText, "The way of working of this program is based on \"profiles\". All necessary will be stored in these profiles, which are required for backup your data. The following will be stored among other values: source and destination directory, processing interval, mode and priority, treatment of specific data, profile name.\r\n\r\nMany other parameters will be stored, but these here are not important now.\r\n\r\nThis program executes these profiles either automatically or manually. The automatic execution of the profiles is particularly suitable for servers or unattended computers.\r\n\r\nOn the next page you learn, how to add, delete and edit profiles.") \
  TEXT(TabManagement, "Profile management") \
  TEXT(Management, "Add, delete and edit profiles") \
  TEXT(ManagementText, "With the toolbar located on the left you can add, delete and edit profiles.\r\n\r\nThe button for adding new profiles is always enabled.\r\n\r\nThe buttons for deleting profiles (bin) and editing the profile properties (pencil) are only enabled if there is at least one profile selected.") \
  TEXT(TabView, "View") \
  TEXT(Views, "The profile views") \
  TEXT(ViewsText, "The profiles can be displayed with different views.\r\n\r\nList: the list displays the profiles in a small version. Only the profile name will be displayed.\r\n\r\nDetails: displays the profile names with the most important information in a list.") \
  TEXT(TabSearch, "Profile search") \
  TEXT(Search, "Find profiles based on their properties") \
  TEXT(SearchText, "You do not need to change every time the profile view to find a specific profile based on its profile properties.\r\n\r\nThe profile search finds for you the profiles which are matching to your criteria!\r\n\r\nYou activate or deactivate the profile search via the main menu » Edit » Profile search or via the shortcut Ctrl + F.") \
  TEXT(TabUpdates, "Updates") \
  TEXT(UpdatesText, "This application supports a full value auto update feature. For privacy reasons this auto-update feature is disabled by default*.\r\n\r\nYou can enable this feature anyway via Options (short cut F5) » Update » Auto Update Options and set an interval in days when the application will search for updates.\r\n\r\nOf course you can also download updates manually without this auto update feature.") \
  TEXT(TabConclusion, "Conclusion") \
  TEXT(ConclusionText, "This short introduction is intended to give you a short overview of the first steps with this program.\r\n\r\nIt is not a replacement for a complete manual and should not be considered as that.\r\n\r\nIf you need more help for using this program, please visit %s and contact the author of this program.\r\n\r\nAfter closing this dialogue you will see once an animated introduction for this program if you want.") \
  TEXT(QuickStart, "When closing this dialogue show the graphical {ProductTitle} Quick Start Guide") \
  TEXT(Footnote, "* = can be changed in the options") \
  TEXT(Back, "Back") \
  TEXT(Forward, "Forward") \
  TEXT(Close, "Close")
// clang-format on

struct TIntroStrings {
  // The fields come from the KV_TEXTS_TIntroStrings list above, so a text is added, renamed or
  // dropped there, and code that reads it uses the first argument of its TEXT entry as the member
  // name. The record has the plain fill, without a BuildTexts step, so ConclusionText still holds
  // its "%s" when it is read, and whoever shows it has to put the host in first. Caption and
  // QuickStart write the product marker instead of a name. The asterisk after "disabled by
  // default" in UpdatesText belongs to Footnote, so the two have to change together.
  KV_TEXT_RECORD(TIntroStrings)
};
// Gives the record of the language loaded last. A language switch swaps in a new record and leaves
// the old one unchanged, so a caller that needs several texts should keep one pointer and read
// them all through it: two calls with a switch between them could pair a tab caption in one
// language with a body in another. A pointer kept after the switch goes on giving the old
// language, so a window has to call this again when it is translated.
inline std::shared_ptr<const TIntroStrings> IntroStrings() {
  // The shared pointer is returned by value, so the caller's copy keeps its record alive even
  // after a newer one has replaced it.
  return TTextRecordHolder<TIntroStrings>::Current();
}
