// The fill of the progress details texts and the two texts composed from
// them.
#include "language/detailed_progress_strings.h"

#include "language/text_format.h"
#include "shared/copy_mode_facts.h"

KV_TEXT_RECORD_FILL(TDetailedProgressStrings)

// Both status lines embed the word that the details window also looks for in
// its status line, so they are built from it.
void TDetailedProgressStrings::BuildTexts() {
  DetailsDialogFoundCaptionSingular.replace(QLatin1String("{Found}"), Found);
  DetailsDialogFoundCaptionPlural.replace(QLatin1String("{Found}"), Found);
}

QString CopyModeActionWord(TCopyModes Mode) {
  const auto texts = DetailedProgressStrings();
  const TCopyModeFacts &facts = CopyModeFacts(Mode);
  if (facts.Move)
    return texts->Moving;
  if (facts.Archive)
    return texts->CompressingNow;
  if (facts.CopiesBack)
    return texts->Synchronising;
  return texts->Processing;
}

QString DetailDialogCaption(const QString &ActionWord, qint64 Count, const QString &CountText,
                            const QString &SizeText) {
  const auto texts = DetailedProgressStrings();
  const QString &pattern =
      Count == 1 ? texts->DetailDialogCaptionSingular : texts->DetailDialogCaptionPlural;
  return FormatText(pattern, {ActionWord, CountText, SizeText}).trimmed();
}
