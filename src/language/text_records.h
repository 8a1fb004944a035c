// The list of text records a language switch refills, and the switch itself.
#pragma once

#include "language/text_record.h"

#include <memory>
#include <vector>

// Every record in the order a language fills them (general texts first).
// A new record is one line in text_records.cpp.
const std::vector<TTextRecordEntry> &RegisteredTextRecords();

// Applies a language to every registered record: loads its translators,
// builds new records and swaps them in. An index that is no language changes
// nothing and gives false. Runs on one thread at a time; readers on other
// threads keep reading whole records meanwhile.
bool SwitchTextLanguage(int LanguageIndex);

// The same with a source made elsewhere (tests record its lookups).
void ApplyTextSource(std::shared_ptr<const TTextSource> Source);

// Every field of every registered record as "Record.Field", with its text.
void VisitAllTextFields(const TTextFieldVisitor &Visitor);
