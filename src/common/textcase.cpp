#include "common/textcase.h"

namespace korvane {

QString upperAscii(const QString &text) {
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(static_cast<char16_t>(u - (u'a' - u'A')));
    }
    return result;
}

bool equalsUpperAscii(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    return upperAscii(a) == upperAscii(b);
}

} // namespace korvane
