// How a text record is declared, filled, visited and published.
//
// A record is a plain struct of QString fields. Its fields and English texts
// are listed once, in an X-macro named KV_TEXTS_<Record>(TEXT, BUILT, LIST,
// ITEM):
//   TEXT(Field, "English text")   a field filled from the translation;
//   BUILT(Field)                  a field the record's BuildTexts() writes
//                                 from other fields (after all TEXT/ITEM);
//   LIST(Field, Count)            a fixed array of texts (a list indexed by an
//                                 enumeration takes its count from it,
//                                 EnumCount<T>(), a list beside a table the
//                                 table's size);
//   ITEM(Field, Index, "English") one translated entry of such an array.
// An ITEM twice for one entry, or beyond its list, stops the compilation of
// the record's fill; so does a missing entry in a list whose count is no
// plain number (EnumCount<T>(), a table's size): a new member of an
// enumeration cannot be given its text in one list and forgotten in another.
// (Lists with a plain count may leave entries to the record's BuildTexts() or
// to a window's caption table.)
// KV_TEXT_RECORD(Record) in the struct declares the fields and the fill and
// visit functions; KV_TEXT_RECORD_FILL(Record) in one .cpp defines the fill
// (the record then defines BuildTexts() itself), KV_TEXT_RECORD_FILL_PLAIN
// the fill of a record without built fields.
// The translation context of every text is the record's name, the source its
// English text and the disambiguation the field's name ("Field" or
// "Field[Index]").
//
// Readers take the record in force with TTextRecordHolder<Record>::Current()
// (each record offers a named accessor, such as GeneralStrings()): a shared
// pointer to a record that is never changed again. A language switch builds
// new records and swaps the pointers, so a reader in another thread keeps a
// whole record of one language for as long as it holds the pointer.
//
// Adding a record: its X-macro, struct and accessor in a header of
// src/language/, its fill in a .cpp, one line in RegisteredTextRecords()
// (text_records.cpp), then `scripts/lang-ts-sync <topic> <headers>` writes
// its entries into resources/lang/<topic>_<code>.ts for translation. A new
// topic also needs `kovra_language_topic(<library> <topic>)` in the
// CMakeLists.txt of the library that owns the texts. Texts that name the
// product or a program file write a marker ("{ProductTitle}", see
// TextMarkers()); format texts keep "%s"/"%d"/"%%" and are filled with
// FormatText (text_format.h).
#pragma once

#include "language/text_source.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

// Reports one field: its name ("Field" or "Field[2]") and its text.
using TTextFieldVisitor = std::function<void(const QString &Name, const QString &Value)>;

// A list's count written as a number ("4"), not taken from an enumeration
// or a table.
constexpr bool IsPlainCount(std::string_view Count) {
  return !Count.empty() && Count.front() >= '0' && Count.front() <= '9';
}

#define KV_TEXT_IGNORE(...)
#define KV_TEXT_DECLARE_TEXT(Field, English) QString Field;
#define KV_TEXT_DECLARE_BUILT(Field) QString Field;
#define KV_TEXT_DECLARE_LIST(Field, Count) std::array<QString, Count> Field;
#define KV_TEXT_FILL_TEXT(Field, English) Field = Source.Text(RecordName, #Field, English);
#define KV_TEXT_FILL_ITEM(Field, Index, English)                                                   \
  Field[Index] = Source.Text(RecordName, #Field "[" #Index "]", English);
#define KV_TEXT_VISIT_TEXT(Field, English) Visitor(QStringLiteral(#Field), Field);
#define KV_TEXT_VISIT_BUILT(Field) Visitor(QStringLiteral(#Field), Field);
#define KV_TEXT_VISIT_LIST(Field, Count)                                                           \
  for (std::size_t i = 0; i < Field.size(); ++i)                                                   \
    Visitor(QStringLiteral(#Field "[%1]").arg(i), Field[i]);
// Counts the ITEMs of the list named List, entry by entry.
#define KV_TEXT_COUNT_ITEM(Field, Index, English)                                                  \
  if (std::string_view(#Field) == List) {                                                          \
    if (std::size_t(Index) >= Count)                                                               \
      return false;                                                                                \
    ++seen[std::size_t(Index)];                                                                    \
  }
#define KV_TEXT_CHECK_LIST(Field, Count)                                                           \
  static_assert(ListItemsValid<Count>(#Field, !IsPlainCount(#Count)),                              \
                "the ITEMs of " #Field " do not match its entries");

// Inside the struct of a record.
#define KV_TEXT_RECORD(Record)                                                                     \
  static constexpr const char *RecordName = #Record;                                               \
  KV_TEXTS_##Record(KV_TEXT_DECLARE_TEXT, KV_TEXT_DECLARE_BUILT, KV_TEXT_DECLARE_LIST,             \
                    KV_TEXT_IGNORE) /* Writes every translated field, then the built ones. */      \
      void                                                                                         \
      Fill(const TTextSource &Source) {                                                            \
    FillTexts(Source);                                                                             \
    BuildTexts();                                                                                  \
  }                                                                                                \
  void FillTexts(const TTextSource &Source);                                                       \
  void BuildTexts();                                                                               \
  void VisitFields(const TTextFieldVisitor &Visitor) const {                                       \
    KV_TEXTS_##Record(KV_TEXT_VISIT_TEXT, KV_TEXT_VISIT_BUILT, KV_TEXT_VISIT_LIST, KV_TEXT_IGNORE) \
  }                                                                                                \
  /* No entry of List has two ITEMs or one beyond its Count entries; when   */                     \
  /* Complete, every entry has one.                                          */                    \
  template <std::size_t Count>                                                                     \
  static constexpr bool ListItemsValid(std::string_view List, bool Complete) {                     \
    std::array<int, Count> seen{};                                                                 \
    KV_TEXTS_##Record(KV_TEXT_IGNORE, KV_TEXT_IGNORE, KV_TEXT_IGNORE,                              \
                      KV_TEXT_COUNT_ITEM) for (const int n :                                       \
                                               seen) if (n > 1 ||                                  \
                                                         (Complete && n == 0)) return false;       \
    return true;                                                                                   \
  }

// In one .cpp of the record.
#define KV_TEXT_RECORD_FILL(Record)                                                                \
  void Record::FillTexts(const TTextSource &Source) {                                              \
    KV_TEXTS_##Record(KV_TEXT_IGNORE, KV_TEXT_IGNORE, KV_TEXT_CHECK_LIST, KV_TEXT_IGNORE)          \
        KV_TEXTS_##Record(KV_TEXT_FILL_TEXT, KV_TEXT_IGNORE, KV_TEXT_IGNORE, KV_TEXT_FILL_ITEM)    \
  }

#define KV_TEXT_RECORD_FILL_PLAIN(Record)                                                          \
  KV_TEXT_RECORD_FILL(Record)                                                                      \
  void Record::BuildTexts() {}

// The one published instance of a record type. The pointer is guarded by a
// mutex held only to copy or swap it (std::atomic<std::shared_ptr> of g++ 12
// reads the pointer outside its lock); the records themselves are never
// written once published, so readers use them without any lock.
template <class T> class TTextRecordHolder {
public:
  static std::shared_ptr<const T> Current() {
    TSlot &slot = Slot();
    const std::lock_guard<std::mutex> lock(slot.Mutex);
    return slot.Record;
  }
  static void Publish(std::shared_ptr<const T> Record) {
    TSlot &slot = Slot();
    // Declared before the lock: the old record is freed after the unlock.
    std::shared_ptr<const T> previous;
    const std::lock_guard<std::mutex> lock(slot.Mutex);
    previous.swap(slot.Record);
    slot.Record = std::move(Record);
  }
  // A new record: a copy of the one in force (so fields a fill does not write
  // keep their text) filled from Source.
  static void Refill(const TTextSource &Source) {
    auto next = std::make_shared<T>(*Current());
    next->Fill(Source);
    Publish(std::move(next));
  }
  // Changes some fields outside a fill (a window's caption table writing the
  // texts it owns): copy, change, swap.
  static void Update(const std::function<void(T &)> &Change) {
    auto next = std::make_shared<T>(*Current());
    Change(*next);
    Publish(std::move(next));
  }

private:
  struct TSlot {
    std::mutex Mutex;
    std::shared_ptr<const T> Record;
  };
  // English until a language is applied, so core programs and tests that
  // never switch read real texts.
  static TSlot &Slot() {
    static TSlot slot{{}, [] {
                        auto record = std::make_shared<T>();
                        record->Fill(TTextSource());
                        return std::shared_ptr<const T>(std::move(record));
                      }()};
    return slot;
  }
};

// One entry of the list of records a language switch refills
// (RegisteredTextRecords()).
struct TTextRecordEntry {
  QString Name;
  std::function<void(const TTextSource &)> Refill;
  std::function<void(const TTextFieldVisitor &)> Visit;
};

template <class T> TTextRecordEntry TextRecordEntry() {
  return {QString::fromLatin1(T::RecordName),
          [](const TTextSource &Source) { TTextRecordHolder<T>::Refill(Source); },
          [](const TTextFieldVisitor &Visitor) {
            TTextRecordHolder<T>::Current()->VisitFields(Visitor);
          }};
}
