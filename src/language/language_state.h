// The language applied last, and the refill of every text
// record and general table for a language. The form translation on top of
// this (src/language/gui) is the one caller that changes them.
#pragma once

#include <QString>

// The index passed to the latest translation, whatever its value (0, German,
// until the first one). Read from any thread.
int CurrentLanguage();
// Sets CurrentLanguage to Language, whatever its value.
void SetCurrentLanguage(int Language);

// Refills every text record and the general tables for Language (0 DE ...
// 4 RO): new records are built and swapped in whole, so a thread reading a
// record meanwhile keeps one language. Any other index changes nothing and
// gives false.
bool LoadLanguageStrings(int Language);
