// The account the program runs under, as the user database names it. Path
// tokens and texts name the user; the environment's USER can be missing or
// stale (su, services), so the database is asked first.
#pragma once

#include <QString>

namespace platform {

// The login name of the effective user; $USER when the database has no entry
// for it (the reason is then the last error); empty when neither is known.
QString CurrentUserName();

} // namespace platform
