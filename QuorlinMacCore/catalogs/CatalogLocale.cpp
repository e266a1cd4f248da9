#include "QuorlinMacCore/catalogs/CatalogLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

bool CatalogLocale::isChinese(const QLocale &locale) { return locale.language() == QLocale::Chinese; }

QString CatalogLocale::regionCode(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(locale.territory());
}

QString CatalogLocale::regionName(const QString &code, const QLocale &locale)
{
    const QByteArray tag = locale.bcp47Name().toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale display = icu::Locale::forLanguageTag(tag.constData(), status);
    if (U_FAILURE(status))
        return {};
    const QByteArray region = code.toUpper().toLatin1();
    const icu::Locale target("", region.constData());
    icu::UnicodeString name;
    target.getDisplayCountry(display, name);
    const QString text = QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    // ICU echoes codes it does not know.
    if (text.isEmpty() || text == QString::fromLatin1(region))
        return {};
    return text;
}

QString CatalogLocale::capitalized(const QString &text, const QLocale &locale)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            result.append(text.at(i));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(i, end - i);
        const qsizetype firstLength = word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1;
        result += locale.toUpper(word.left(firstLength)) + locale.toLower(word.mid(firstLength));
        i = end;
    }
    return result;
}

bool CatalogLocale::containsIgnoringCase(const QString &text, const QString &query)
{
    return text.contains(query, Qt::CaseInsensitive);
}
