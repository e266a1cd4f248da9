#include "QuorlinMacCore/common/LocaleIdentifier.h"

#include <unicode/locid.h>

LocaleIdentifier::Parts LocaleIdentifier::parts(const QString &identifier)
{
    const QByteArray id = identifier.toUtf8();
    icu::Locale locale;
    if (id.contains('_') || id.contains('.') || id.contains('@')) {
        locale = icu::Locale(id.constData()); // POSIX form: "de_DE.UTF-8"
    } else {
        UErrorCode status = U_ZERO_ERROR;
        locale = icu::Locale::forLanguageTag(id.constData(), status);
        if (U_FAILURE(status))
            locale = icu::Locale(id.constData());
    }
    if (locale.isBogus())
        return {};
    return {QString::fromLatin1(locale.getLanguage()), QString::fromLatin1(locale.getScript()),
            QString::fromLatin1(locale.getCountry())};
}
