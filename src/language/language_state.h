// The language applied last and its code, and the refill of every text
// record and general table for a language. The form translation on top of
// this (src/language/gui) is the one caller that changes them.
#pragma once

#include <QString>

// The index passed to the latest translation, whatever its value (0, German,
// until the first one). Read from any thread.
int CurrentLanguage();
// "de" ... "ro" of the latest valid index; empty until the first one.
QString CurrentLanguageCode();
// Sets CurrentLanguage to Language and, for a valid index, the code; an
// invalid index leaves the code as it was.
void SetCurrentLanguage(int Language);

// Refills every text record and the general tables for Language (0 DE ...
// 4 RO): new records are built and swapped in whole, so a thread reading a
// record meanwhile keeps one language. Any other index changes nothing and
// gives false.
bool LoadLanguageStrings(int Language);
