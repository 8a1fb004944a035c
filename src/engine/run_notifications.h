// What a run's end tells the user: the notification (balloon and run-log
// line) of a run's end, and the final message after a queue with errors.
#pragma once

#include "engine/run_records.h"
#include "shared/diff_enums_types.h"

#include <QString>

class IRunWindows;

enum class TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };

struct TNotificationContent {
  QString Caption;
  QString Text;
  TBalloonFlags BalloonFlags = TBalloonFlags::bfError;
  TNotificationTypes NotificationType = ntError;
};

// The notification of a run's end with Error: the balloon and the run-log
// line share it. Empty text: nothing is shown or logged.
TNotificationContent GetNotificationContent(TProcessPreparingError Error,
                                            const TPrepareProfileData &Data,
                                            const QString &ProfileName, bool DataProcessed);

// The notification of Error speaks of the run's source folder (missing,
// not interpretable, of another volume, empty, not writable): a quick copy
// is named by its source there.
bool NotificationIsAboutSource(TProcessPreparingError Error);

// The totals of one queue for the final message (the queue's pass keeps
// them, see TQueueTotals).
struct TFinalMessageState {
  qint64 CopiedCount = 0;
  qint64 ErrorCount = 0;
  // Each failed profile's name preceded by "|".
  QString FailedProfiles;
};
// The final message's text; empty when no error was counted.
QString FinalMessageText(const TFinalMessageState &State);
// Shows it when there were errors, then resets State.
void ShowFinalMessage(IRunWindows *Windows, TFinalMessageState &State);
