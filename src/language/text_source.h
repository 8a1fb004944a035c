// The translations of one language, as the text records read them while they
// are filled. A source owns its translators (one per text topic), so filling
// needs no application object and touches no global translator state; a
// source is built whole, then only read.
#pragma once

#include "shared/diff_variables.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTranslator;

class TTextSource {
public:
  // Called for every text looked up: context, English source, field name
  // and whether the language had a translation for it.
  using TLookupRecorder = std::function<void(const char *Context, const char *Source,
                                             const char *Field, bool Translated)>;

  // English: no translators, every text is its English source.
  TTextSource();
  ~TTextSource();
  TTextSource(const TTextSource &) = delete;
  TTextSource &operator=(const TTextSource &) = delete;

  // The source of a language (0 DE ... 4 RO), with the translators of every
  // topic embedded as ":/lang/<topic>_<code>.qm"; English has none. Null for
  // an index that is no language.
  static std::shared_ptr<TTextSource> ForLanguage(int LanguageIndex);

  int Language() const { return FLanguage; }
  // "de" ... "ro".
  QString Code() const;
  // The topics whose translations were loaded ("general", ...).
  QStringList Topics() const { return FTopics; }

  // The text of a field: the translation of Source (English, UTF-8) in
  // Context (the record's type name), told apart by Field (the field's name,
  // so one English text may translate differently in two fields); the English
  // source when the language has none. Markers are replaced (TextMarkers()).
  QString Text(const char *Context, const char *Field, const char *Source) const;

private:
  // Tests have every lookup reported to a recorder (test_seams.h).
  friend struct TTextSourceSeams;

  int FLanguage = int(TLanguageList::EN);
  QStringList FTopics;
  std::vector<std::unique_ptr<QTranslator>> FTranslators;
  TLookupRecorder FRecorder;
};

// The markers a text may carry in place of a name that is the same in every
// language ("{ProductTitle}" for "Kovra Rizero", "{SevenZipLibrary}" for
// "7z.so", the program file names), and their values. Replaced when a text is
// filled, so translations never spell these names themselves.
struct TTextMarker {
  QLatin1StringView Marker;
  QLatin1StringView Value;
};
const std::vector<TTextMarker> &TextMarkers();
QString ReplaceTextMarkers(QString Text);
