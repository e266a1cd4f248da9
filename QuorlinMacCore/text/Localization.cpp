#include "QuorlinMacCore/text/Localization.h"

#include <QCoreApplication>
#include <QRegularExpression>

Localization &Localization::instance()
{
    static Localization *localization = new Localization;
    return *localization;
}

Localization::Localization()
{
    // Both are compiled into the library (qt_add_translations); a missing one is a build fault.
    const bool loaded = m_english.load(QStringLiteral(":/i18n/quorlin_en.qm"))
        && m_chinese.load(QStringLiteral(":/i18n/quorlin_zh_CN.qm"));
    if (!loaded)
        qWarning("Localization: the compiled interface texts are missing from the resources");
}

namespace {

// The application may be created after the language was chosen; install the translator then.
void installInterfaceTranslator() { Localization::instance().installTranslator(); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installInterfaceTranslator)

void Localization::installTranslator()
{
    QTranslator *wanted = &translator(language());
    if (wanted == m_installed || !QCoreApplication::instance())
        return;
    // Installing sends QEvent::LanguageChange to the application, which passes it to every widget.
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed);
    QCoreApplication::installTranslator(wanted);
    m_installed = wanted;
}

QTranslator &Localization::translator(InterfaceLanguage language)
{
    return language == InterfaceLanguage::simplifiedChinese ? m_chinese : m_english;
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
    if (language() == before)
        return;
    installTranslator();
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

InterfaceLanguage Localization::language() const { return languageOf(locale()); }

InterfaceLanguage Localization::languageOf(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese ? InterfaceLanguage::simplifiedChinese : InterfaceLanguage::english;
}

QString Localization::bundleName(const QLocale &locale)
{
    return languageOf(locale) == InterfaceLanguage::simplifiedChinese ? QStringLiteral("zh-Hans")
                                                                      : QStringLiteral("en");
}

QString Localization::lookup(QStringView key, InterfaceLanguage language)
{
    const QString translated = instance().translator(language).translate(context, key.toUtf8().constData());
    return translated.isEmpty() ? key.toString() : translated;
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
