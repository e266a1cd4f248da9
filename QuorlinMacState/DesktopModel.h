#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/catalogs/CuratedCatalogBundle.h"
#include "QuorlinMacCore/cloud/CloudSession.h"
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "QuorlinMacCore/common/TimerSource.h"
#include "QuorlinMacCore/datetools/DateCalculator.h"
#include "QuorlinMacCore/datetools/ToolInputs.h"
#include "QuorlinMacCore/snapshot/AppGroup.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/ShareCardConfig.h"
#include "QuorlinMacState/Destination.h"
#include "QuorlinMacState/DesktopSettings.h"
#include "QuorlinMacState/FollowedCountries.h"
#include "QuorlinMacState/MenuBarClock.h"
#include "QuorlinMacState/MomentStorage.h"

#include <QDateTime>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppServices;
class MomentListModel;
class UserDefaults;

// A moment opened in the editor sheet; a fresh id per opening so reopening presents a new sheet.
struct MomentDraft {
    QString id;
    Moment value;
    friend bool operator==(const MomentDraft &, const MomentDraft &) = default;
};

// The one state object of the application. Every window reads it and changes it only through its
// operations; each observed field has a change signal that fires only when the value changes.
class DesktopModel : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc;
        CivilCalendar calendar = CivilCalendar::system();
        QLocale systemLocale = QLocale::system();
        // Folder of account-bound files ("…/Quorlin/PersonalSync" lives below it).
        QString applicationSupport;
        // Where the widget snapshot goes; nothing = the shared app-group folder.
        std::optional<AppGroup::Paths> widgetStore;
        // Cache of downloaded catalogue files; empty = the per-user default.
        QString curatedCacheDirectory;
        // Clipboard and link opening; nothing = copies are skipped.
        std::shared_ptr<AppServices> services;
        // Timers of the model and its views; nothing = Qt's timers.
        std::shared_ptr<TimerSource> timers;
    };

    // No defaults store = a preview model: demonstration moments, nothing written or published.
    explicit DesktopModel(std::unique_ptr<UserDefaults> defaults, Environment environment, QObject *parent = nullptr);
    explicit DesktopModel(std::unique_ptr<UserDefaults> defaults, QObject *parent = nullptr);
    ~DesktopModel() override;

    static QString defaultApplicationSupport();
    static const QHash<QString, std::pair<QString, QString>> &seedNames();

    bool isPreview() const { return !m_defaults; }
    UserDefaults *defaults() const { return m_defaults.get(); }
    const Environment &environment() const { return m_env; }
    QDateTime now() const { return m_env.now(); }
    const CivilCalendar &calendar() const { return m_env.calendar; }
    TimerSource &timers() const { return m_env.timers ? *m_env.timers : TimerSource::system(); }

    // Observed state.
    const QList<Moment> &moments() const { return m_moments; }
    // The same moments as rows that change one at a time, for the views (filter with MomentFilterModel).
    MomentListModel &momentList() const { return *m_momentList; }
    const QSet<QString> &sampleIds() const { return m_sampleIds; }
    std::optional<QString> accountKey() const { return m_accountKey; }
    QDateTime menuBarNow() const { return m_menuBarNow; }
    const DesktopSettings &settings() const { return m_settings; }
    void setSettings(const DesktopSettings &settings); // persists on every assignment
    const ShareCardConfig &shareConfig() const { return m_shareConfig; }
    void setShareConfig(const ShareCardConfig &config);
    const ToolInputs &toolInputs() const { return m_toolInputs; }
    void setToolInputs(const ToolInputs &inputs); // persists on every assignment
    Destination destination() const { return m_destination; }
    std::optional<DateCalculator> selectedDateTool() const { return m_selectedDateTool; }
    void setSelectedDateTool(std::optional<DateCalculator> tool); // none = the tools home
    void setDestination(Destination destination);
    const std::optional<MomentDraft> &draft() const { return m_draft; }
    void setDraft(const std::optional<MomentDraft> &draft);
    const std::optional<Moment> &shareTarget() const { return m_shareTarget; }
    void setShareTarget(const std::optional<Moment> &moment);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    int searchRequested() const { return m_searchRequested; }
    void requestSearch(); // the "Search Moments" command
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString> &message);
    std::optional<QString> momentSyncError() const { return m_momentSyncError; }
    void setMomentSyncError(const std::optional<QString> &message);
    QString inboundLink() const { return m_inboundLink; }
    void setInboundLink(const QString &link);
    QString inboundInvite() const { return m_inboundInvite; }
    void setInboundInvite(const QString &code);
    std::optional<QString> highlightedMomentId() const { return m_highlightedMomentId; }
    void setHighlightedMomentId(const std::optional<QString> &id);
    std::optional<QString> activePinnedId() const { return m_activePinnedId; }
    void setActivePinnedId(const std::optional<QString> &id);
    std::optional<QString> toastMessage() const { return m_toastMessage; }
    const std::optional<CloudSession> &cloudSession() const { return m_cloudSession; }
    void setCloudSession(const std::optional<CloudSession> &session);
    const CloudSyncClient &cloud() const { return m_cloud; }
    bool isSyncingMoments() const { return m_isSyncingMoments; }
    PersonalMomentSync *momentSync() const { return m_momentSync.get(); }
    // The session part of start-up (keychain read, sync activation) runs after the window can
    // show; this turns true when it is over.
    bool isStartUpFinished() const { return m_startUpFinished; }

    // Account binding and personal sync.
    static QString accountKey(const CloudSession &session);
    static bool isAccountKey(const QString &text); // 64 lower-case hexadecimal digits
    std::unique_ptr<PersonalMomentSync> makeMomentSync(const QString &accountKey); // throws
    void activateMomentSync(const CloudSession &session, bool savingSession);             // throws
    PersonalMomentSync *coordinatorForLocalEdit();                                        // throws
    void requestMomentSync(bool reschedule);                                              // throws
    void cancelMomentSync();
    // Signs this machine out of `session` and tells the server, whose answer is not awaited.
    // Returns false (and stays signed in) when the stored session could not be deleted.
    bool signOut(const CloudSession &session);
    QCoro::Task<void> syncMoments(); // throws the run's failure
    void applyMomentUpdates(const QList<PersonalMomentSync::Update> &updates); // throws
    int syncPasses() const { return m_syncPasses; }
    QNetworkAccessManager *urlSession() { return &m_network; }

    // Language.
    QLocale chosenLocale() const;
    bool isChinese() const;
    QString displayTitle(const Moment &moment) const;
    // A localisation key in the chosen language; a missing key comes back unchanged.
    QString localizedKey(QStringView key) const;
    // "en", "zh-Hans" or the system locale's BCP 47 name: what the cloud is told.
    QString chosenLocaleIdentifier() const;

    // Persistence.
    void persist();
    void persistShareConfig();
    void persistToolInputs();
    void saveMoments(const QList<Moment> &list, const QSet<QString> &samples); // throws StorageError
    QString syncFolder() const;
    std::optional<MomentSnapshotFile> loadAccountMoments(const QString &accountKey) const;
    void writeAccountMoments(const MomentSnapshotFile &snapshot, const QString &accountKey);

    // Clock, messages, widgets.
    void startMenuBarClock();
    const MenuBarClock *menuBarClock() const { return m_clock.get(); }
    // Raises a toast (the window takes it down after its time; see ToastTimer).
    void showToast(const QString &message);
    void dismissToast();
    void publishSnapshot();
    WidgetSnapshot snapshot(const QDateTime &at) const;
    int publishedSnapshots() const { return m_publishedSnapshots; }

    // Links.
    void handle(const QUrl &url);
    QUrl offlineShareURL(const Moment &moment, const std::optional<QString> &style = std::nullopt) const; // throws
    QCoro::Task<QUrl> createCloudShortLink(Moment moment, std::optional<QString> style = std::nullopt);
    void copyShareLink(const Moment &moment);
    QString resolvedShareStyle(const std::optional<QString> &style) const;

    // Edits.
    void upsert(const Moment &moment);
    void edit(const Moment &moment);
    void deleteMoment(const QString &id);
    void togglePin(const Moment &moment);
    void focusPinned(const Moment &moment);
    QList<Moment> upcoming(const std::optional<QString> &excluding, const QDateTime &now) const;
    std::optional<int> count(Destination destination) const;

    // Catalogues and followed holidays.
    // Decoded on first use: the window's first frame needs no catalogue, so the window asks for
    // it once it is on screen.
    const std::optional<CuratedCatalogBundle> &curatedCatalog() const;
    QCoro::Task<void> refreshCuratedCatalog(bool force);
    void refreshFollowedHolidays(const HolidayCatalog &catalog, const QDateTime &now);
    QStringList effectiveFollowedCountries() const;
    void toggleFollowedCountry(const QString &code);
    void setFollowedCountries(const QStringList &codes);

signals:
    void momentsChanged();
    void sampleIdsChanged();
    void accountKeyChanged();
    void menuBarNowChanged();
    void settingsChanged();
    void shareConfigChanged();
    void toolInputsChanged();
    void destinationChanged();
    void selectedDateToolChanged();
    void draftChanged();
    void shareTargetChanged();
    void searchChanged();
    void searchRequestedChanged();
    void errorMessageChanged();
    void momentSyncErrorChanged();
    void inboundLinkChanged();
    void inboundInviteChanged();
    void highlightedMomentIdChanged();
    void activePinnedIdChanged();
    void toastMessageChanged();
    // Every showToast, also of the message already shown: its time starts again.
    void toastShown();
    void cloudSessionChanged();
    void isSyncingMomentsChanged();
    void curatedCatalogChanged();
    void startUpFinished();
    void syncRunEnded(); // a sync task (running or retiring) ended

private:
    void startUp();
    QCoro::Task<void> finishStartUp();
    void loadCuratedCatalog() const;
    void setCuratedCatalog(const CuratedCatalogBundle &bundle);
    QCoro::Task<void> runSyncTask(int generation, std::shared_ptr<PersonalMomentSync> engine, CloudSession session);
    void setIsSyncingMoments(bool syncing);
    void loadLocalMoments();
    void loadAccountRouteMoments(const QString &key);
    void setMoments(const QList<Moment> &moments, const QSet<QString> &samples);
    void setMenuBarNow(const QDateTime &now);
    void setToastMessage(const std::optional<QString> &message);
    QString saveLocalEdit(QList<Moment> list, QList<Moment> upserting, const std::optional<QString> &promoting);
    struct FollowedCountries::Context followedContext() const;
    void loadAccountKey();
    void loadSettings();
    // Keeps a stored value that could not be read: a copy of its bytes in the sync folder, or,
    // when the file could not even be opened, the file itself moved beside it. Returns where it
    // went; empty when that failed, and the key is then never written until it succeeds.
    QString keepUnreadable(const QString &key, const QString &what, const std::optional<QByteArray> &bytes);
    bool mayOverwrite(const QString &key); // retries keeping an unkept value aside
    // Adds to the error message not yet dismissed, so that no notice replaces an unseen one.
    void addProblem(const QString &message);

    std::unique_ptr<UserDefaults> m_defaults;
    Environment m_env;
    struct UnkeptValue {
        QString what;
        std::optional<QByteArray> bytes; // none: the file could not be opened
    };
    QHash<QString, UnkeptValue> m_unkept; // by user-default key
    bool m_started = false;

    QList<Moment> m_moments;
    MomentListModel *m_momentList;
    QSet<QString> m_sampleIds;
    std::optional<QString> m_accountKey;
    QSet<QString> m_accountFilesChecked; // account files known to be ours to overwrite
    QDateTime m_menuBarNow;
    DesktopSettings m_settings;
    ShareCardConfig m_shareConfig;
    ToolInputs m_toolInputs;
    Destination m_destination = Destination::all;
    std::optional<DateCalculator> m_selectedDateTool;
    std::optional<MomentDraft> m_draft;
    std::optional<Moment> m_shareTarget;
    QString m_search;
    int m_searchRequested = 0;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_momentSyncError;
    QString m_inboundLink;
    QString m_inboundInvite;
    std::optional<QString> m_highlightedMomentId;
    std::optional<QString> m_activePinnedId;
    std::optional<QString> m_toastMessage;
    std::optional<CloudSession> m_cloudSession;
    QNetworkAccessManager m_network;
    CloudSyncClient m_cloud{&m_network};
    std::shared_ptr<PersonalMomentSync> m_momentSync;
    mutable std::optional<CuratedCatalogBundle> m_curatedCatalog;
    mutable bool m_curatedCatalogLoaded = false;
    bool m_isSyncingMoments = false; // a sync task runs for the current generation
    bool m_startUpFinished = false;
    bool m_syncRequested = false; // one more pass is wanted
    int m_syncGeneration = 0;     // raised by each cancellation
    int m_retiringRuns = 0;       // cancelled tasks still inside the engine
    int m_syncPasses = 0;
    std::optional<QString> m_lastSyncFailure;
    std::unique_ptr<MenuBarClock> m_clock;
    int m_publishedSnapshots = 0;
};
