// Task lists of the older peer tool Cobian Rizero (".lst"): recognition by
// their first line and conversion into the profile file form with list meta
// sections, the form in which exported profiles are imported.
#pragma once

#include <QString>
#include <QStringList>

// True when the file exists and its first line, trimmed, is "{11//"; false for
// a missing, empty or unreadable file (the last is logged).
bool IsCobianListFile(const QString &FileName);

// Converts the list file into an INI file named FileName + ".converted" (one
// profile section per task, named by the task's name, and the tasks' path
// lists as meta sections) and replaces FileName with that name. False, with
// FileName unchanged and a line in "exceptions.log", when the list cannot be
// read or the converted file cannot be written.
bool ConvertCobianListToProfiles(QString &FileName);

// The paths of a Cobian item list value (items "n,path,0,0" in double quotes,
// separated by commas).
QStringList ParseCobianItemList(const QString &Text);

// The path of a Cobian source or destination value ("n,path" in double quotes;
// of several items the first).
QString ExtractCobianPath(const QString &Value);
