// The account the program runs under, as the user database names it. Path
// tokens and texts name the user; the environment's USER can be missing or
// stale (su, services), so the database is asked first. The home folder is
// the other way round: $HOME is the user's choice, the database the fallback.
#pragma once

#include <QString>

namespace platform {

// The login name of the effective user; $USER when the database has no entry
// for it (the reason is then the last error); empty when neither is known.
QString CurrentUserName();

// The user's home folder: $HOME when it holds an absolute path, else the
// effective user's home from the database (services and cron jobs may run
// without HOME). Empty when neither names an absolute folder; Qt's own
// answer would then be "/", which is nobody's home.
QString UserHomeFolder();

} // namespace platform
