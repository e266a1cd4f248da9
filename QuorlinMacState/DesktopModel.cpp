#include "QuorlinMacState/DesktopModel.h"

#include "QuorlinMacState/AppServices.h"

#include "QuorlinMacCore/catalogs/CuratedDataSync.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacCore/model/NewMomentId.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/common/PrivateFiles.h"
#include "QuorlinMacState/ErrorText.h"
#include "QuorlinMacState/MomentListModel.h"
#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/snapshot/WidgetCenter.h"
#include "QuorlinMacState/UserDefaults.h"
#include "QuorlinMacCore/text/Localization.h"


#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

namespace {
const QString settingsKey = QStringLiteral("mac.settings");
const QString toolInputsKey = QStringLiteral("mac.toolInputs");
const QString shareConfigKey = QStringLiteral("mac.shareConfig");
const QString momentsKey = QStringLiteral("mac.moments");
const QString samplesKey = QStringLiteral("mac.moments.samples");
const QString accountKeyKey = QStringLiteral("mac.momentAccount");

ShareCardConfig defaultShareConfig()
{
    ShareCardConfig config;
    config.showExactDate = true;
    config.showNotes = true;
    config.linkMode = ShareCardConfig::LinkMode::offline;
    return config;
}

template <typename T, typename Signal>
void assign(DesktopModel *model, T &field, const T &value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit (model->*signal)();
}
} // namespace

DesktopModel::DesktopModel(std::unique_ptr<UserDefaults> defaults, QObject *parent)
    : DesktopModel(std::move(defaults), Environment{}, parent)
{
}

DesktopModel::DesktopModel(std::unique_ptr<UserDefaults> defaults, Environment environment, QObject *parent)
    : QObject(parent)
    , m_defaults(std::move(defaults))
    , m_env(std::move(environment))
    , m_shareConfig(defaultShareConfig())
{
    if (m_env.applicationSupport.isEmpty())
        m_env.applicationSupport = defaultApplicationSupport();
    if (m_env.curatedCacheDirectory.isEmpty())
        m_env.curatedCacheDirectory = CuratedDataSync::defaultCacheDirectory();
    m_momentList = new MomentListModel(m_env.calendar, m_env.now(), this);
    m_momentList->setTitleOf([this](const Moment &moment) { return displayTitle(moment); });
    connect(this, &DesktopModel::momentsChanged, m_momentList, [this] { m_momentList->setMoments(m_moments); });
    // Seed titles follow the interface language.
    connect(this, &DesktopModel::settingsChanged, m_momentList,
            [this] { m_momentList->setTitleOf([this](const Moment &moment) { return displayTitle(moment); }); });
    connect(this, &DesktopModel::menuBarNowChanged, m_momentList, [this] { m_momentList->setReferenceTime(now()); });
    startUp();
    m_momentList->setMoments(m_moments); // the stored list is read without a change signal
}

DesktopModel::~DesktopModel()
{
    cancelMomentSync();
}

QString DesktopModel::defaultApplicationSupport()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

const QHash<QString, std::pair<QString, QString>> &DesktopModel::seedNames()
{
    static const QHash<QString, std::pair<QString, QString>> names{
        {QStringLiteral("demo-paris"), {QStringLiteral("Paris Vacation"), QStringLiteral("巴黎度假之旅")}},
        {QStringLiteral("demo-mom"), {QStringLiteral("Mom's 60th Birthday"), QStringLiteral("妈妈 60 岁生日")}},
        {QStringLiteral("demo-wedding"), {QStringLiteral("Our Wedding"), QStringLiteral("我们的婚礼")}},
        {QStringLiteral("demo-christmas"), {QStringLiteral("Christmas Day"), QStringLiteral("圣诞节")}},
    };
    return names;
}

QString DesktopModel::syncFolder() const
{
    return QDir(m_env.applicationSupport).filePath(QStringLiteral("Quorlin/PersonalSync"));
}

// ---- start-up ----

void DesktopModel::startUp()
{
    const QDateTime now = m_env.now();
    m_menuBarNow = now;
    if (m_defaults) {
        loadAccountKey();
        loadSettings();
        if (const auto data = m_defaults->data(toolInputsKey))
            m_toolInputs = ToolInputs::decode(*data).value_or(ToolInputs{});
        if (const auto data = m_defaults->data(shareConfigKey))
            m_shareConfig = ShareCardConfig::decoded(*data).value_or(defaultShareConfig());
    }

    if (m_accountKey)
        loadAccountRouteMoments(*m_accountKey);
    else
        loadLocalMoments();

    m_started = true;
    persist(); // writes the settings back and publishes the first widget snapshot

    if (!m_defaults) {
        m_startUpFinished = true;
        return;
    }
    finishStartUp(); // continues after the keychain answers
}

void DesktopModel::loadAccountKey()
{
    const std::optional<QString> stored = m_defaults->string(accountKeyKey);
    // The key names files in the sync folder: anything but the key's own form is refused.
    if (stored && isAccountKey(*stored)) {
        m_accountKey = stored;
        return;
    }
    if (stored || m_defaults->isUnreadable(accountKeyKey))
        addProblem(QStringLiteral("The account this computer was signed in to could not be read, so Quorlin starts "
                                  "signed out with the moments kept on this computer."));
}

bool DesktopModel::isAccountKey(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    return form.match(text).hasMatch();
}

void DesktopModel::loadSettings()
{
    if (m_defaults->isUnreadable(settingsKey)) {
        const QString problem = m_defaults->readProblem(settingsKey);
        const QString kept = keepUnreadable(settingsKey, QStringLiteral("settings.json"), std::nullopt);
        addProblem(kept.isEmpty()
            ? QStringLiteral("Your settings could not be opened (%1), so nothing will be saved over them.").arg(problem)
            : QStringLiteral("Your settings could not be opened (%1) and were reset. The file was kept as %2.")
                  .arg(problem, kept));
        return;
    }
    const std::optional<QByteArray> data = m_defaults->data(settingsKey);
    if (!data)
        return;
    // Field by field: one value of the wrong type must not reset the user's other choices.
    const DesktopSettings::Decoded decoded = DesktopSettings::decode(*data);
    m_settings = decoded.settings;
    if (decoded.isClean())
        return;
    const QString kept = keepUnreadable(settingsKey, QStringLiteral("settings.json"), *data);
    const QString what = decoded.wholeValueUnreadable
        ? QStringLiteral("Your settings could not be read and were reset.")
        : QStringLiteral("Some of your settings could not be read and were reset (%1).")
              .arg(decoded.unreadableFields.join(QStringLiteral(", ")));
    addProblem(kept.isEmpty()
        ? what + QStringLiteral(" No copy could be kept in %1, so nothing will be saved over them.").arg(syncFolder())
        : what + QStringLiteral(" A copy was kept as %1.").arg(kept));
}

void DesktopModel::loadLocalMoments()
{
    const QDateTime now = m_env.now();
    const std::optional<QByteArray> stored = m_defaults ? m_defaults->data(momentsKey) : std::nullopt;
    if (m_defaults && m_defaults->isUnreadable(momentsKey)) {
        // There is a list, only it cannot be opened: not a first run, so no demonstration
        // moments, and nothing is written in its place.
        const QString problem = m_defaults->readProblem(momentsKey);
        const QString kept = keepUnreadable(momentsKey, QStringLiteral("moments.json"), std::nullopt);
        m_moments.clear();
        addProblem(kept.isEmpty()
            ? QStringLiteral("Your saved moments could not be opened (%1), so nothing will be saved over them.").arg(problem)
            : QStringLiteral("Your saved moments could not be opened (%1). The file was kept as %2.").arg(problem, kept));
    } else if (!stored) {
        m_moments = MomentStorage::demos(now, m_env.calendar);
    } else {
        // Read element by element: one bad record must not cost the user the others, and what
        // cannot be read is kept aside rather than overwritten by the next save.
        const DecodedMomentList decoded = MomentStorage::decodeList(*stored);
        m_moments = decoded.moments;
        if (!decoded.isClean()) {
            const QString kept = keepUnreadable(momentsKey, QStringLiteral("moments.json"), *stored);
            const QString what = decoded.wholeValueUnreadable
                ? QStringLiteral("Your saved moments could not be read.")
                : QStringLiteral("%1 saved moments could not be read.").arg(decoded.unreadableElements.size());
            addProblem(kept.isEmpty()
                ? what + QStringLiteral(" No copy could be kept in %1, so nothing will be saved over them.").arg(syncFolder())
                : what + QStringLiteral(" A copy was kept in %1.").arg(syncFolder()));
        }
    }
    if (const auto samples = m_defaults ? m_defaults->stringList(samplesKey) : std::nullopt) {
        m_sampleIds = QSet<QString>(samples->begin(), samples->end());
    } else {
        const QStringList untouched = MomentStorage::untouchedSamples(m_moments, now, m_env.calendar);
        m_sampleIds = QSet<QString>(untouched.begin(), untouched.end());
    }
}

void DesktopModel::loadAccountRouteMoments(const QString &key)
{
    try {
        if (auto file = loadAccountMoments(key)) {
            m_moments = file->moments;
            m_sampleIds = file->samples;
            return;
        }
    } catch (const StorageError &error) {
        // Falls back to the older per-account keys. The unreadable file is kept aside at once, so
        // that edits can go on into a fresh file instead of failing on it forever.
        m_momentSyncError = error.message();
        const QString path = MomentStorage::accountFilePath(syncFolder(), key);
        if (!PrivateFiles::moveAside(path, m_env.now()).isEmpty())
            m_momentSyncError = error.message() + QStringLiteral(" A copy was kept beside it.");
        // The sync line is cleared by the first sync after sign-in; the alert stays until read.
        addProblem(*m_momentSyncError);
    }
    m_moments.clear();
    m_sampleIds.clear();
    const QString legacyKey = momentsKey + QLatin1Char('.') + key;
    if (const auto stored = m_defaults->data(legacyKey)) {
        const DecodedMomentList decoded = MomentStorage::decodeList(*stored);
        m_moments = decoded.moments;
        if (!decoded.isClean())
            keepUnreadable(legacyKey, QStringLiteral("moments-%1.json").arg(key), *stored);
    }
    if (const auto samples = m_defaults->stringList(momentsKey + QLatin1Char('.') + key + QStringLiteral(".samples")))
        m_sampleIds = QSet<QString>(samples->begin(), samples->end());
}

QString DesktopModel::keepUnreadable(const QString &key, const QString &what, const std::optional<QByteArray> &bytes)
{
    if (!m_defaults)
        return {};
    QString kept;
    if (bytes) {
        kept = PrivateFiles::keepAside(syncFolder(), what, *bytes, m_env.now());
    } else {
        kept = PrivateFiles::moveAside(m_defaults->filePath(key), m_env.now());
        m_defaults->reload(key);
    }
    if (kept.isEmpty())
        m_unkept.insert(key, UnkeptValue{what, bytes});
    else
        m_unkept.remove(key);
    return kept;
}

bool DesktopModel::mayOverwrite(const QString &key)
{
    const auto unkept = m_unkept.constFind(key);
    if (unkept == m_unkept.constEnd())
        return true;
    const UnkeptValue value = *unkept;
    return !keepUnreadable(key, value.what, value.bytes).isEmpty();
}

void DesktopModel::addProblem(const QString &message)
{
    setErrorMessage(m_errorMessage ? *m_errorMessage + QLatin1Char(' ') + message : message);
}

// ---- persistence ----

void DesktopModel::persist()
{
    if (m_defaults) {
        // Settings that could not be read are written over only once a copy of them is kept;
        // start-up's message already said why nothing is saved.
        if (!mayOverwrite(settingsKey)) {
            if (m_started && m_startUpFinished)
                setErrorMessage(QStringLiteral("Your settings could not be saved: the unreadable settings file could not be kept aside."));
        } else if (!m_defaults->setData(settingsKey, m_settings.toJson())) {
            setErrorMessage(QStringLiteral("Your settings could not be saved."));
        }
    }
    publishSnapshot();
}

void DesktopModel::persistShareConfig()
{
    if (m_defaults && !m_defaults->setData(shareConfigKey, m_shareConfig.encoded()))
        setErrorMessage(QStringLiteral("Your share options could not be saved."));
}

void DesktopModel::setToolInputs(const ToolInputs &inputs)
{
    assign(this, m_toolInputs, inputs, &DesktopModel::toolInputsChanged);
    if (m_started)
        persistToolInputs();
}

void DesktopModel::persistToolInputs()
{
    if (m_defaults && !m_defaults->setData(toolInputsKey, m_toolInputs.toJsonBytes()))
        setErrorMessage(QStringLiteral("Your calculator inputs could not be saved."));
}

void DesktopModel::saveMoments(const QList<Moment> &list, const QSet<QString> &samples)
{
    if (m_accountKey) {
        writeAccountMoments(MomentSnapshotFile{list, samples}, *m_accountKey);
    } else if (m_defaults) {
        if (!mayOverwrite(momentsKey))
            throw StorageError(QStringLiteral("Your moments could not be saved: the saved moments that could not be read could not be kept aside."));
        if (!m_defaults->setData(momentsKey, MomentStorage::encodeList(list))
            || !m_defaults->setStringList(samplesKey, MomentStorage::sortedIds(samples)))
            throw StorageError(QStringLiteral("Your moments could not be saved."));
    }
    setMoments(list, samples);
    publishSnapshot();
}

std::optional<MomentSnapshotFile> DesktopModel::loadAccountMoments(const QString &accountKey) const
{
    return MomentStorage::loadAccountFile(MomentStorage::accountFilePath(syncFolder(), accountKey));
}

void DesktopModel::writeAccountMoments(const MomentSnapshotFile &snapshot, const QString &accountKey)
{
    const QString path = MomentStorage::accountFilePath(syncFolder(), accountKey);
    if (!m_accountFilesChecked.contains(accountKey)) {
        // A file we could not read is the user's data too: keep it before writing in its place.
        try {
            MomentStorage::loadAccountFile(path);
        } catch (const StorageError &) {
            if (PrivateFiles::moveAside(path, m_env.now()).isEmpty())
                throw StorageError(QStringLiteral("The unreadable moments file %1 could not be kept aside.").arg(path));
        }
        m_accountFilesChecked.insert(accountKey);
    }
    MomentStorage::writeAccountFile(path, snapshot);
}

// ---- observed fields ----

void DesktopModel::setMoments(const QList<Moment> &moments, const QSet<QString> &samples)
{
    assign(this, m_moments, moments, &DesktopModel::momentsChanged);
    assign(this, m_sampleIds, samples, &DesktopModel::sampleIdsChanged);
}

void DesktopModel::setSettings(const DesktopSettings &settings)
{
    assign(this, m_settings, settings, &DesktopModel::settingsChanged);
    if (m_started)
        persist();
}

void DesktopModel::setShareConfig(const ShareCardConfig &config)
{
    assign(this, m_shareConfig, config, &DesktopModel::shareConfigChanged);
    if (m_started)
        persistShareConfig();
}

void DesktopModel::setDestination(Destination destination) { assign(this, m_destination, destination, &DesktopModel::destinationChanged); }
void DesktopModel::setSelectedDateTool(std::optional<DateCalculator> tool) { assign(this, m_selectedDateTool, tool, &DesktopModel::selectedDateToolChanged); }
void DesktopModel::setDraft(const std::optional<MomentDraft> &draft) { assign(this, m_draft, draft, &DesktopModel::draftChanged); }
void DesktopModel::setShareTarget(const std::optional<Moment> &moment) { assign(this, m_shareTarget, moment, &DesktopModel::shareTargetChanged); }
void DesktopModel::setSearch(const QString &search) { assign(this, m_search, search, &DesktopModel::searchChanged); }
void DesktopModel::setErrorMessage(const std::optional<QString> &message) { assign(this, m_errorMessage, message, &DesktopModel::errorMessageChanged); }
void DesktopModel::setMomentSyncError(const std::optional<QString> &message) { assign(this, m_momentSyncError, message, &DesktopModel::momentSyncErrorChanged); }
void DesktopModel::setInboundLink(const QString &link) { assign(this, m_inboundLink, link, &DesktopModel::inboundLinkChanged); }
void DesktopModel::setInboundInvite(const QString &code) { assign(this, m_inboundInvite, code, &DesktopModel::inboundInviteChanged); }
void DesktopModel::setHighlightedMomentId(const std::optional<QString> &id) { assign(this, m_highlightedMomentId, id, &DesktopModel::highlightedMomentIdChanged); }
void DesktopModel::setActivePinnedId(const std::optional<QString> &id) { assign(this, m_activePinnedId, id, &DesktopModel::activePinnedIdChanged); }
void DesktopModel::setMenuBarNow(const QDateTime &now) { assign(this, m_menuBarNow, now, &DesktopModel::menuBarNowChanged); }
void DesktopModel::setToastMessage(const std::optional<QString> &message) { assign(this, m_toastMessage, message, &DesktopModel::toastMessageChanged); }

void DesktopModel::setCloudSession(const std::optional<CloudSession> &session) { assign(this, m_cloudSession, session, &DesktopModel::cloudSessionChanged); }

void DesktopModel::requestSearch()
{
    setDestination(Destination::all);
    ++m_searchRequested;
    emit searchRequestedChanged();
}

// ---- language ----

QLocale DesktopModel::chosenLocale() const
{
    switch (m_settings.languageChoice()) {
    case AppLanguage::english: return QLocale(QStringLiteral("en"));
    case AppLanguage::simplifiedChinese: return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case AppLanguage::system: break;
    }
    return m_env.systemLocale;
}

bool DesktopModel::isChinese() const
{
    return chosenLocale().language() == QLocale::Chinese;
}

QString DesktopModel::localizedKey(QStringView key) const
{
    return Localization::lookup(key, Localization::languageOf(chosenLocale()));
}

QString DesktopModel::displayTitle(const Moment &moment) const
{
    const auto seed = seedNames().constFind(moment.id);
    if (seed != seedNames().constEnd() && moment.title == seed->first)
        return isChinese() ? seed->second : seed->first;
    return moment.title;
}

QString DesktopModel::chosenLocaleIdentifier() const
{
    switch (m_settings.languageChoice()) {
    case AppLanguage::english: return QStringLiteral("en");
    case AppLanguage::simplifiedChinese: return QStringLiteral("zh-Hans");
    case AppLanguage::system: break;
    }
    return m_env.systemLocale.bcp47Name();
}

// ---- clock, messages, widgets ----

void DesktopModel::startMenuBarClock()
{
    if (m_clock)
        return;
    m_clock = std::make_unique<MenuBarClock>(m_env.now);
    connect(m_clock.get(), &MenuBarClock::ticked, this, &DesktopModel::setMenuBarNow);
    m_clock->start();
}

void DesktopModel::showToast(const QString &message)
{
    setToastMessage(message);
    emit toastShown();
}

void DesktopModel::dismissToast()
{
    setToastMessage(std::nullopt);
}

WidgetSnapshot DesktopModel::snapshot(const QDateTime &at) const
{
    QList<Moment> titled = m_moments;
    for (Moment &moment : titled)
        moment.title = displayTitle(moment);
    const AppGroup::Paths paths = m_env.widgetStore.value_or(AppGroup::paths());
    return WidgetSnapshot::build(titled, m_settings.artwork, chosenLocale(), at, m_env.calendar,
                                 SnapshotStore::configuredIDs(paths));
}

void DesktopModel::publishSnapshot()
{
    if (!m_defaults)
        return;
    const AppGroup::Paths paths = m_env.widgetStore.value_or(AppGroup::paths());
    try {
        SnapshotStore::save(snapshot(m_env.now()), paths);
    } catch (...) {
        setErrorMessage(ErrorText::describeCurrent());
        return;
    }
    ++m_publishedSnapshots;
    WidgetCenter::reloadTimelines(QString::fromLatin1(WidgetCenter::desktopKind), paths);
}

// ---- links ----

void DesktopModel::handle(const QUrl &url)
{
    // Split the raw path before decoding, so an id holding an encoded "/" stays one component.
    QStringList components;
    for (const QString &raw : url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        components.append(QUrl::fromPercentEncoding(raw.toUtf8()));

    if (url.scheme() == QLatin1String("quorlin") && url.host() == QLatin1String("event") && !components.isEmpty()) {
        const QString id = components.first();
        for (const Moment &moment : std::as_const(m_moments)) {
            if (moment.id == id) {
                setDestination(Destination::all);
                setHighlightedMomentId(id);
                edit(moment);
                return;
            }
        }
    }
    if (components.size() == 2 && components.first() == QLatin1String("j"))
        setInboundInvite(components.at(1));
    else
        setInboundLink(url.toString(QUrl::FullyEncoded));
    setDestination(Destination::family);
}

QString DesktopModel::resolvedShareStyle(const std::optional<QString> &style) const
{
    return style ? *style : m_shareConfig.resolvedArtworkStyle(m_settings.artwork);
}

QUrl DesktopModel::offlineShareURL(const Moment &moment, const std::optional<QString> &style) const
{
    Moment titled = moment;
    titled.title = displayTitle(moment);
    return CloudSyncClient::offlineLink(titled, resolvedShareStyle(style));
}

QCoro::Task<QUrl> DesktopModel::createCloudShortLink(Moment moment, std::optional<QString> style)
{
    if (!m_cloudSession)
        throw CloudSyncError::invalidResponse();
    Moment titled = moment;
    titled.title = displayTitle(moment);
    // Named task: temporaries inside co_await are destroyed twice by g++ 12.
    QCoro::Task<QUrl> request =
        m_cloud.createShortLink(titled, resolvedShareStyle(style), chosenLocaleIdentifier(), *m_cloudSession);
    co_return co_await request;
}

void DesktopModel::copyShareLink(const Moment &moment)
{
    QUrl link;
    try {
        link = offlineShareURL(moment);
    } catch (...) {
        setErrorMessage(ErrorText::describeCurrent());
        return;
    }
    if (m_env.services)
        m_env.services->setClipboardText(link.toString(QUrl::FullyEncoded));
    showToast(localizedKey(u"Share link copied."));
}

// ---- edits ----

void DesktopModel::edit(const Moment &moment)
{
    Moment value = moment;
    value.date = moment.dateIn(m_env.calendar);
    setDraft(MomentDraft{QUuid::createUuid().toString(QUuid::WithoutBraces), value});
}

QString DesktopModel::saveLocalEdit(QList<Moment> list, QList<Moment> upserting, const std::optional<QString> &promoting)
{
    QSet<QString> samples = m_sampleIds;
    std::optional<QString> newId;
    if (promoting) {
        const bool wasSample = samples.remove(*promoting);
        const auto found = std::find_if(list.begin(), list.end(), [&](const Moment &m) { return m.id == *promoting; });
        if (wasSample && found != list.end()) {
            Moment promoted = *found;
            promoted.title = displayTitle(promoted);
            promoted.id = newMomentId();
            *found = promoted;
            const auto inUpsert = std::find_if(upserting.begin(), upserting.end(), [&](const Moment &m) { return m.id == *promoting; });
            if (inUpsert != upserting.end())
                *inUpsert = promoted;
            newId = promoted.id;
        }
    }
    QList<Moment> toUpsert;
    for (const Moment &moment : std::as_const(upserting)) {
        if (!samples.contains(moment.id))
            toUpsert.append(moment);
    }
    try {
        // The outbox is written before the list, so an edit is never saved without being queued.
        if (!toUpsert.isEmpty()) {
            if (PersonalMomentSync *engine = coordinatorForLocalEdit())
                engine->upsert(toUpsert);
        }
        saveMoments(list, samples);
    } catch (...) {
        setErrorMessage(ErrorText::describeCurrent());
        return newId ? *newId : promoting.value_or(upserting.isEmpty() ? QString() : upserting.first().id);
    }
    if (newId) {
        if (m_highlightedMomentId == promoting)
            setHighlightedMomentId(newId);
        if (m_activePinnedId == promoting)
            setActivePinnedId(newId);
    }
    if (!toUpsert.isEmpty()) {
        try {
            requestMomentSync(true);
        } catch (...) {
            setMomentSyncError(ErrorText::describeCurrent());
        }
    }
    if (newId)
        return *newId;
    if (promoting)
        return *promoting;
    return upserting.isEmpty() ? QString() : upserting.first().id;
}

void DesktopModel::upsert(const Moment &moment)
{
    Moment copy = moment;
    copy.captureCivilDate(m_env.calendar);
    QList<Moment> list = m_moments;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Moment &m) { return m.id == copy.id; });
    const bool wasPinned = found != list.end() && found->pinned;
    if (found != list.end())
        *found = copy;
    else
        list.append(copy);
    const QString newId = saveLocalEdit(list, {copy}, copy.id);
    if (copy.pinned && !wasPinned) {
        setActivePinnedId(newId);
    } else if (!copy.pinned && (m_activePinnedId == copy.id || m_activePinnedId == newId)) {
        setActivePinnedId(MomentOrdering::nextActivePinnedID(newId, newId, m_moments, m_env.now(), m_env.calendar));
    }
}

void DesktopModel::togglePin(const Moment &moment)
{
    // By value: `moment` may be an element of the list that saving replaces.
    const QString id = moment.id;
    const MomentOrdering::TogglePinResult result = MomentOrdering::togglePin(id, m_moments);
    if (!result.changed)
        return;
    const QString newId = saveLocalEdit(result.moments, {*result.changed}, id);
    if (result.isPinned) {
        setActivePinnedId(newId);
        return;
    }
    const std::optional<QString> current = m_activePinnedId == id ? std::optional(newId) : m_activePinnedId;
    setActivePinnedId(MomentOrdering::nextActivePinnedID(newId, current, m_moments, m_env.now(), m_env.calendar));
}

void DesktopModel::focusPinned(const Moment &moment)
{
    for (const Moment &stored : std::as_const(m_moments)) {
        if (stored.id == moment.id) {
            if (stored.pinned)
                setActivePinnedId(stored.id);
            return;
        }
    }
}

QList<Moment> DesktopModel::upcoming(const std::optional<QString> &excluding, const QDateTime &now) const
{
    QList<Moment> kept;
    for (const Moment &moment : m_moments) {
        if (moment.id == excluding || moment.direction != Direction::countdown)
            continue;
        if (MomentEngine::nextOccurrence(moment, now, m_env.calendar, LeapDayRule::feb28))
            kept.append(moment);
    }
    return MomentOrdering::sort(kept, now, m_env.calendar);
}

void DesktopModel::deleteMoment(const QString &idRef)
{
    const QString id = idRef; // a copy: the caller's text may live in the list that saving replaces
    const auto found = std::find_if(m_moments.begin(), m_moments.end(), [&](const Moment &m) { return m.id == id; });
    if (found == m_moments.end())
        return;
    const Moment target = *found; // binding an account below may replace the list
    QList<Moment> remaining;
    for (const Moment &moment : std::as_const(m_moments)) {
        if (moment.id != id)
            remaining.append(moment);
    }
    try {
        if (!m_sampleIds.contains(id)) {
            if (PersonalMomentSync *engine = coordinatorForLocalEdit())
                engine->remove(target);
        }
        QSet<QString> samples = m_sampleIds;
        samples.remove(id);
        saveMoments(remaining, samples);
    } catch (...) {
        setErrorMessage(ErrorText::describeCurrent());
        return;
    }
    if (m_highlightedMomentId == id)
        setHighlightedMomentId(std::nullopt);
    if (m_activePinnedId == id)
        setActivePinnedId(MomentOrdering::nextActivePinnedID(id, id, remaining, m_env.now(), m_env.calendar));
    try {
        requestMomentSync(true);
    } catch (...) {
        setMomentSyncError(ErrorText::describeCurrent());
    }
}

std::optional<int> DesktopModel::count(Destination destination) const
{
    const auto countIf = [this](auto predicate) {
        return int(std::count_if(m_moments.begin(), m_moments.end(), predicate));
    };
    switch (destination) {
    case Destination::all: return int(m_moments.size());
    case Destination::pinned: return countIf([](const Moment &m) { return m.pinned; });
    case Destination::countdowns: return countIf([](const Moment &m) { return m.direction == Direction::countdown; });
    case Destination::countups: return countIf([](const Moment &m) { return m.direction == Direction::countup; });
    case Destination::holidays:
    case Destination::tools:
    case Destination::family:
    case Destination::themes: return std::nullopt;
    }
    return std::nullopt;
}

// ---- followed holidays ----

FollowedCountries::Context DesktopModel::followedContext() const
{
    FollowedCountries::Context context;
    context.isChinese = isChinese();
    if (const auto &bundle = curatedCatalog()) {
        const QStringList codes = bundle->holidays.countryCodes();
        context.known = QSet<QString>(codes.begin(), codes.end());
        const HolidayCatalog *catalog = &bundle->holidays;
        const QString locale = chosenLocaleIdentifier();
        context.defaultCountry = [catalog, locale] { return catalog->defaultCountry(locale); };
    }
    return context;
}

QStringList DesktopModel::effectiveFollowedCountries() const
{
    return FollowedCountries::effective(m_settings, followedContext());
}

void DesktopModel::toggleFollowedCountry(const QString &code)
{
    setFollowedCountries(FollowedCountries::toggled(effectiveFollowedCountries(), code));
}

void DesktopModel::setFollowedCountries(const QStringList &codes)
{
    setSettings(FollowedCountries::withFollowed(m_settings, codes));
}
