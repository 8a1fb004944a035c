// The data files that hold scrambled secrets: the mail password in
// "settings.dat", archive passwords in "profiles.dat", in the preset file
// and in export files. Scrambling is no encryption, so every save of such a
// file leaves it readable by its owner only, also when the user or an older
// version had made it readable by others. The list lives here once; the
// INI store and the writers that build such a file themselves ask it.
#pragma once

#include "platform/atomic_file.h"

#include <QString>

bool HoldsSecrets(const QString &FileName);
// The access for a save of FileName.
platform::TFileAccess FileAccessFor(const QString &FileName);
