#include "QuorlinMacCore/text/Localization.h"

#include "QuorlinMacCore/text/StringTable.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct Forms
{
    QString english;
    QString chinese;
};

const QHash<QString, Forms> &table()
{
    static const QHash<QString, Forms> forms = [] {
        QHash<QString, Forms> out;
        for (const StringTable::Row &row : StringTable::rows()) {
            const QString key = QString::fromUtf16(row.key);
            out.insert(key, {row.english ? QString::fromUtf16(row.english) : key,
                             QString::fromUtf16(row.simplifiedChinese)});
        }
        return out;
    }();
    return forms;
}

} // namespace

Localization &Localization::instance()
{
    static Localization *localization = new Localization;
    return *localization;
}

void Localization::setLanguageSetting(const QString &setting)
{
    const InterfaceLanguage before = language();
    m_setting = setting;
    changeIfNeeded(before);
}

void Localization::setSystemLocale(std::optional<QLocale> locale)
{
    const InterfaceLanguage before = language();
    m_systemLocale = locale;
    changeIfNeeded(before);
}

void Localization::changeIfNeeded(InterfaceLanguage before)
{
    if (language() != before)
        emit languageChanged();
}

QLocale Localization::locale() const
{
    if (m_setting == u"english")
        return QLocale(QStringLiteral("en"));
    if (m_setting == u"simplifiedChinese")
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::AnyTerritory);
    return m_systemLocale.value_or(QLocale::system());
}

InterfaceLanguage Localization::language() const
{
    return languageOf(locale());
}

InterfaceLanguage Localization::languageOf(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese ? InterfaceLanguage::simplifiedChinese
                                                 : InterfaceLanguage::english;
}

QString Localization::bundleName(const QLocale &locale)
{
    return languageOf(locale) == InterfaceLanguage::simplifiedChinese ? QStringLiteral("zh-Hans")
                                                                      : QStringLiteral("en");
}

QString Localization::lookup(QStringView key, InterfaceLanguage language)
{
    const auto found = table().constFind(key.toString());
    if (found == table().constEnd())
        return key.toString();
    return language == InterfaceLanguage::simplifiedChinese ? found->chinese : found->english;
}

QString Localization::fill(const QString &pattern, const QStringList &arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:(\\d+)\\$)?(@|lld|d|%)"));
    QString out;
    qsizetype last = 0;
    qsizetype next = 0;
    auto it = placeholder.globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(pattern).sliced(last, m.capturedStart() - last);
        last = m.capturedEnd();
        if (m.captured(2) == u"%") {
            out += u'%';
            continue;
        }
        const qsizetype index = m.captured(1).isEmpty() ? next++ : m.captured(1).toLongLong() - 1;
        out += (index >= 0 && index < arguments.size()) ? arguments[index] : m.captured(0);
    }
    out += QStringView(pattern).sliced(last);
    return out;
}
