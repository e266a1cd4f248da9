#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QTranslator>

#include <concepts>
#include <optional>

enum class InterfaceLanguage { english, simplifiedChinese };

// Resolves localisation keys in the interface language chosen by the language setting
// ("english", "simplifiedChinese", anything else follows the system), through Qt's translations
// (QuorlinMacCore/text/quorlin_*.ts, context "Quorlin"). Keys are the English texts unless
// quorlin_en.ts gives an English form of its own (for example "type.birthday"). The translator of
// the chosen language is installed in the application, so a change of language also reaches every
// widget as a QEvent::LanguageChange.
class Localization : public QObject
{
    Q_OBJECT
public:
    static Localization &instance();

    // The raw language setting; unknown text behaves like "system".
    void setLanguageSetting(const QString &setting);
    QString languageSetting() const { return m_setting; }

    // The locale "system" stands for (tests); nullopt follows QLocale::system() as it changes.
    void setSystemLocale(std::optional<QLocale> locale);

    // "en", "zh-Hans" or the system locale, by the setting.
    QLocale locale() const;
    InterfaceLanguage language() const;
    bool isChinese() const { return language() == InterfaceLanguage::simplifiedChinese; }

    QString text(QStringView key) const { return lookup(key, language()); }

    // Folder name of a locale's strings: "zh-Hans" for any Chinese locale, else "en".
    static QString bundleName(const QLocale &locale);
    static InterfaceLanguage languageOf(const QLocale &locale);
    // The key in that language; a key missing from the table is returned unchanged.
    static QString lookup(QStringView key, InterfaceLanguage language);
    // The translation context of every interface text.
    static constexpr const char *context = "Quorlin";

    // Puts the chosen language's translator into the application (when it starts and on each change).
    void installTranslator();
    // Fills "%@" (text) and "%lld" / "%d" (integer) placeholders in order; "%1$@" and "%2$lld"
    // pick an argument by position so translations may reorder them.
    static QString fill(const QString &pattern, const QStringList &arguments);

signals:
    void languageChanged();

private:
    Localization();
    void changeIfNeeded(InterfaceLanguage before);
    QTranslator &translator(InterfaceLanguage language);

    QTranslator m_english;
    QTranslator m_chinese;
    QTranslator *m_installed = nullptr;

    QString m_setting = QStringLiteral("system");
    std::optional<QLocale> m_systemLocale;
};

// Short forms used by every view. Keys are written as u"…" literals at the call so that
// tst_localization and tools/texts.py find them in the sources.
namespace Text {

inline QString key(QStringView key) { return Localization::instance().text(key); }

// A text for a menu item or button label that shows as written: the toolkit reads a single "&"
// as the mark of a keyboard mnemonic, so each one is doubled ("Share & Export…", a moment's title).
inline QString literalLabel(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

inline QString argument(const QString &value) { return value; }
inline QString argument(const char16_t *value) { return QString::fromUtf16(value); }
inline QString argument(std::integral auto value) { return QString::number(qint64(value)); }

template<typename... Args> QString format(QStringView pattern, const Args &...args)
{
    return Localization::fill(key(pattern), QStringList{argument(args)...});
}

} // namespace Text
