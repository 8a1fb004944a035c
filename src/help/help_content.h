// The help's content is carried inside the program as Qt resources: the page
// index, the page template, the style sheet, the footer and one HTML
// fragment per page. The viewer reads no file: this unit turns a resource
// into text and puts a page together from template, style sheet, content
// and footer.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <functional>

namespace HelpContent {
using L1 = QLatin1StringView;
// The language prefix of every content resource; the help is English only.
inline constexpr L1 Language{"EN"};
// The page template with its three placeholders, and the style sheet; both
// are shared by every language.
inline constexpr L1 TemplateResource{"INDEX"};
inline constexpr L1 StyleResource{"CSS_STYLE"};
// Language + suffix: the page index and the footer.
inline constexpr L1 IndexSuffix{"_INDEX"};
inline constexpr L1 FooterSuffix{"_FOOTER"};
inline constexpr L1 StylePlaceholder{"%%CSS_INSERT%%"};
inline constexpr L1 ContentPlaceholder{"%%CONTENT_INSERT%%"};
inline constexpr L1 FooterPlaceholder{"%%FOOTER_INSERT%%"};
} // namespace HelpContent

// Reads a resource by name. The index reading and the page assembly take
// one, so tests can give their own content.
using THelpTextLoader = std::function<QString(const QString &Name)>;

// The resource of that name (compared without regard to case) decoded as
// UTF-8 and read line by line: every line of the result ends with CR LF,
// the last one included. Empty when there is no such resource.
QString LoadResourceText(const QString &Name);

// The resource name of a page: language + "_" + page identifier.
QString PageResourceName(const QString &Language, const QString &PageId);

// The complete page for Content: the template with the style sheet put in
// first, then the content, then the footer (each placeholder replaced
// exactly, wherever it stands), so a footer placeholder inside a page also
// receives the footer while a style placeholder there stays as written.
QString AssembleHelpPage(const QString &Content, const QString &Language,
                         const THelpTextLoader &Load);
