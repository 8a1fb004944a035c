// Help content for tests: a loader over a table of resource texts, so the
// index grammar, page assembly and the window run on content of the test's
// own making.
#pragma once

#include "help/help_content.h"

#include <QHash>
#include <QString>

inline THelpTextLoader TableLoader(const QHash<QString, QString> &Resources) {
  return [Resources](const QString &Name) {
    for (auto it = Resources.begin(); it != Resources.end(); ++it)
      if (it.key().compare(Name, Qt::CaseInsensitive) == 0)
        return it.value();
    return QString();
  };
}

// A template, style sheet and footer that show where each piece landed.
inline QHash<QString, QString> FrameResources() {
  return {{"INDEX", "<html><style>%%CSS_INSERT%%</style><body>%%CONTENT_INSERT%%|"
                    "%%FOOTER_INSERT%%</body></html>"},
          {"CSS_STYLE", "css"},
          {"EN_FOOTER", "footer"}};
}
