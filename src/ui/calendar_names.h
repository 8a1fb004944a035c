// Names for the parts of a calendar that assistive technology reads: Qt's
// calendar gives its table of days and its two month arrows none.
#pragma once

class QCalendarWidget;
class QDateTimeEdit;

// Names the day table and the month arrows in the language in force.
void NameCalendarParts(QCalendarWidget *Calendar);
// The same for the calendar a date picker drops down.
void NameCalendarParts(QDateTimeEdit *Picker);
