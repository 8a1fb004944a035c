// The calendar's parts by the object names Qt gives them.
#include "ui/calendar_names.h"

#include "language/accessible_strings.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>

// Only parts that findChild locates are named, so a calendar lacking one of these object names is
// left as it is there.
void NameCalendarParts(QCalendarWidget *Calendar) {
  if (!Calendar)
    return;
  const auto names = AccessibleStrings();
  const std::pair<const char *, QString> parts[] = {
      {"qt_calendar_calendarview", names->CalendarDays},
      {"qt_calendar_prevmonth", names->PreviousMonth},
      {"qt_calendar_nextmonth", names->NextMonth}};
  for (const auto &[part, name] : parts)
    if (auto *widget = Calendar->findChild<QWidget *>(QLatin1String(part)))
      widget->setAccessibleName(name);
}

// Without a drop-down calendar there is nothing to name; a null calendarWidget() is caught by the
// overload above.
void NameCalendarParts(QDateTimeEdit *Picker) {
  if (Picker && Picker->calendarPopup())
    NameCalendarParts(Picker->calendarWidget());
}
