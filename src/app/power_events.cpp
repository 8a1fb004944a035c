// Suspend and resume from logind to the profile watches.
#include "app/power_events.h"

#include "app/logind_session.h"
#include "app/profile_watch.h"

void ConnectPowerEvents(TLogindSession &Session, TProfileWatchList &Watches) {
  QObject::connect(&Session, &TLogindSession::SleepAnnounced, &Watches,
                   &TProfileWatchList::OnSleepAnnounced);
}
