#include "QuorlinMacState/SettingsKeeper.h"

#include "QuorlinMacCore/common/PrivateFiles.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/ObservedField.h"
#include "QuorlinMacState/StoredKeys.h"
#include "QuorlinMacState/UserDefaults.h"

namespace {
ShareCardConfig defaultShareConfig()
{
    ShareCardConfig config;
    config.showExactDate = true;
    config.showNotes = true;
    config.linkMode = ShareCardConfig::LinkMode::offline;
    return config;
}
} // namespace

SettingsKeeper::SettingsKeeper(DesktopModel &model) : m_model(model), m_shareConfig(defaultShareConfig()) {}

void SettingsKeeper::load()
{
    UserDefaults *defaults = m_model.defaults();
    if (!defaults)
        return;
    loadSettings();
    if (const auto data = defaults->data(StoredKeys::toolInputs()))
        m_toolInputs = ToolInputs::decode(*data).value_or(ToolInputs{});
    if (const auto data = defaults->data(StoredKeys::shareConfig()))
        m_shareConfig = ShareCardConfig::decoded(*data).value_or(defaultShareConfig());
}

void SettingsKeeper::loadSettings()
{
    UserDefaults *defaults = m_model.defaults();
    const QString key = StoredKeys::settings();
    if (defaults->isUnreadable(key)) {
        const QString problem = defaults->readProblem(key);
        const QString kept = keepUnreadable(key, QStringLiteral("settings.json"), std::nullopt);
        m_model.addProblem(
            kept.isEmpty()
                ? QStringLiteral("Your settings could not be opened (%1), so nothing will be saved over them.")
                      .arg(problem)
                : QStringLiteral("Your settings could not be opened (%1) and were reset. The file was kept as %2.")
                      .arg(problem, kept));
        return;
    }
    const std::optional<QByteArray> data = defaults->data(key);
    if (!data)
        return;
    // Field by field: one value of the wrong type must not reset the user's other choices.
    const DesktopSettings::Decoded decoded = DesktopSettings::decode(*data);
    m_settings = decoded.settings;
    if (decoded.isClean())
        return;
    const QString kept = keepUnreadable(key, QStringLiteral("settings.json"), *data);
    const QString what = decoded.wholeValueUnreadable
        ? QStringLiteral("Your settings could not be read and were reset.")
        : QStringLiteral("Some of your settings could not be read and were reset (%1).")
              .arg(decoded.unreadableFields.join(QStringLiteral(", ")));
    m_model.addProblem(kept.isEmpty() ? what
                               + QStringLiteral(" No copy could be kept in %1, so nothing will be saved over them.")
                                     .arg(m_model.syncFolder())
                                      : what + QStringLiteral(" A copy was kept as %1.").arg(kept));
}

void SettingsKeeper::setSettings(const DesktopSettings &settings)
{
    assignObserved(m_model, m_settings, settings, &DesktopModel::settingsChanged);
    if (m_model.hasStarted()) {
        persistSettings();
        m_model.publishSnapshot();
    }
}

void SettingsKeeper::setShareConfig(const ShareCardConfig &config)
{
    assignObserved(m_model, m_shareConfig, config, &DesktopModel::shareConfigChanged);
    if (m_model.hasStarted())
        persistShareConfig();
}

void SettingsKeeper::setToolInputs(const ToolInputs &inputs)
{
    assignObserved(m_model, m_toolInputs, inputs, &DesktopModel::toolInputsChanged);
    if (m_model.hasStarted())
        persistToolInputs();
}

void SettingsKeeper::persistSettings()
{
    UserDefaults *defaults = m_model.defaults();
    if (!defaults)
        return;
    // Settings that could not be read are written over only once a copy of them is kept;
    // start-up's message already said why nothing is saved.
    if (!mayOverwrite(StoredKeys::settings())) {
        if (m_model.hasStarted() && m_model.isStartUpFinished())
            m_model.setErrorMessage(QStringLiteral(
                "Your settings could not be saved: the unreadable settings file could not be kept aside."));
    } else if (!defaults->setData(StoredKeys::settings(), m_settings.toJson())) {
        m_model.setErrorMessage(QStringLiteral("Your settings could not be saved."));
    }
}

void SettingsKeeper::persistShareConfig()
{
    if (m_model.defaults() && !m_model.defaults()->setData(StoredKeys::shareConfig(), m_shareConfig.encoded()))
        m_model.setErrorMessage(QStringLiteral("Your share options could not be saved."));
}

void SettingsKeeper::persistToolInputs()
{
    if (m_model.defaults() && !m_model.defaults()->setData(StoredKeys::toolInputs(), m_toolInputs.toJsonBytes()))
        m_model.setErrorMessage(QStringLiteral("Your calculator inputs could not be saved."));
}

QString SettingsKeeper::keepUnreadable(const QString &key, const QString &what, const std::optional<QByteArray> &bytes)
{
    UserDefaults *defaults = m_model.defaults();
    if (!defaults)
        return {};
    QString kept;
    if (bytes) {
        kept = PrivateFiles::keepAside(m_model.syncFolder(), what, *bytes, m_model.now());
    } else {
        kept = PrivateFiles::moveAside(defaults->filePath(key), m_model.now());
        defaults->reload(key);
    }
    if (kept.isEmpty())
        m_unkept.insert(key, UnkeptValue{what, bytes});
    else
        m_unkept.remove(key);
    return kept;
}

bool SettingsKeeper::mayOverwrite(const QString &key)
{
    const auto unkept = m_unkept.constFind(key);
    if (unkept == m_unkept.constEnd())
        return true;
    const UnkeptValue value = *unkept;
    return !keepUnreadable(key, value.what, value.bytes).isEmpty();
}
