/*
 * Builds a Qt expression anew for each call.
 */
#include "platform/regex.h"

#include <QRegularExpression>

namespace lyrabee::platform {

bool MatchesWhole(std::string_view pattern, std::string_view text) {
  // The anchors hold around the whole pattern: "a|bc" does not match "ab". An invalid pattern
  // matches nothing.
  const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)),
                                      QRegularExpression::UseUnicodePropertiesOption);
  return expression.match(QString::fromUtf8(text)).hasMatch();
}

}  // namespace lyrabee::platform
