#include "QuorlinMac/family/FamilyPageState.h"

#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/AppServices.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/ErrorText.h"

#include <QCryptographicHash>
#include <QPointer>

namespace {

bool isCancellation(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudTransportError &e) {
        return e.isCancellation();
    } catch (const CloudSyncError &e) {
        return e.kind() == CloudSyncError::Kind::googleCancelled;
    } catch (...) {
        return false;
    }
}

// Thrown inside a run when the page went away or the run was cancelled; never shown.
struct RunCancelled {};

} // namespace

FamilyPageState::FamilyPageState(DesktopModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_client(model.cloud()), m_googleConfig(GoogleLoopbackAuth::defaultConfig())
{
    m_cooldownTimer.setInterval(1000);
    connect(&m_cooldownTimer, &QTimer::timeout, this, &FamilyPageState::tick);
    connect(&model, &DesktopModel::momentsChanged, this, &FamilyPageState::keepSelectionValid);
    for (auto signal : {&DesktopModel::cloudSessionChanged, &DesktopModel::momentSyncErrorChanged,
                        &DesktopModel::isSyncingMomentsChanged, &DesktopModel::inboundLinkChanged,
                        &DesktopModel::inboundInviteChanged})
        connect(&model, signal, this, &FamilyPageState::changed);
    keepSelectionValid();
}

FamilyPageState::~FamilyPageState()
{
    // A run still in flight ends silently: its requests are aborted and it touches nothing.
    blockSignals(true);
    m_pageCancel.cancel();
    if (m_google)
        m_google->cancel();
}

void FamilyPageState::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    if (m_statusIsError) {
        m_status.reset();
        m_statusIsError = false;
    }
    emit changed();
}

QString FamilyPageState::filteredCode(const QString &code)
{
    QString digits;
    for (const QChar c : code) {
        if (c >= u'0' && c <= u'9' && digits.size() < 6)
            digits.append(c);
    }
    return digits;
}

void FamilyPageState::setOtpCode(const QString &code)
{
    const QString digits = filteredCode(code);
    m_otpCode = digits;
    if (m_statusIsError) {
        m_status.reset();
        m_statusIsError = false;
    }
    emit changed();
    // A complete code goes out once by itself; after a refusal the same code waits for a click.
    if (m_otpCode.size() == 6 && m_otpCode != m_lastSubmittedOTP && !m_work) {
        m_lastSubmittedOTP = m_otpCode;
        triggerVerifyOTP();
    }
}

void FamilyPageState::setSelectedId(const std::optional<QString> &id)
{
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    emit changed();
}

void FamilyPageState::setStatus(const std::optional<QString> &status, bool isError)
{
    m_status = status;
    m_statusIsError = isError;
    emit changed();
}

std::optional<QString> FamilyPageState::bannerMessage() const
{
    if (m_status)
        return m_status->isEmpty() ? std::nullopt : m_status;
    if (!m_model.cloudSession()) {
        const auto syncError = m_model.momentSyncError();
        if (syncError && !syncError->isEmpty())
            return syncError;
    }
    return std::nullopt;
}

bool FamilyPageState::bannerIsError() const
{
    return m_statusIsError || (!m_status && m_model.momentSyncError());
}

std::optional<Moment> FamilyPageState::chosenMoment() const
{
    const QList<Moment> &moments = m_model.moments();
    if (moments.isEmpty())
        return std::nullopt;
    if (m_selectedId) {
        for (const Moment &moment : moments) {
            if (moment.id == *m_selectedId)
                return moment;
        }
    }
    return moments.first();
}

void FamilyPageState::keepSelectionValid()
{
    const QList<Moment> &moments = m_model.moments();
    if (m_selectedId) {
        for (const Moment &moment : moments) {
            if (moment.id == *m_selectedId) {
                emit changed();
                return;
            }
        }
    }
    m_selectedId = moments.isEmpty() ? std::nullopt : std::optional<QString>(moments.first().id);
    emit changed();
}

bool FamilyPageState::queue(ActionKind kind)
{
    Action action;
    action.kind = kind;
    return queue(action);
}

bool FamilyPageState::queue(const Action &action)
{
    if (m_work)
        return false;
    m_work = Work{QUuid::createUuid(), action};
    m_status.reset();
    m_statusIsError = false;
    emit changed();
    run(*m_work);
    return true;
}

QCoro::Task<void> FamilyPageState::run(Work work)
{
    QPointer<FamilyPageState> self(this);
    const CloudCancellation cancel = m_pageCancel.child();
    const CloudSyncClient client = m_client.withCancellation(cancel);
    std::exception_ptr failure;
    try {
        QCoro::Task<void> body = perform(work.action, client, cancel);
        co_await body;
    } catch (const RunCancelled &) {
    } catch (...) {
        failure = std::current_exception();
    }
    // A page that went away (its state is being torn down) is left alone.
    if (!self || m_pageCancel.isCancelled())
        co_return;
    if (failure && !isCancellation(failure) && !cancel.isCancelled()) {
        m_status = errorMessage(failure);
        m_statusIsError = true;
    }
    if (m_work && m_work->id == work.id)
        m_work.reset();
    emit changed();
    emit workFinished();
}

QCoro::Task<void> FamilyPageState::perform(Action action, CloudSyncClient client, CloudCancellation cancel)
{
    QPointer<FamilyPageState> self(this);
    DesktopModel &model = m_model;
    // After every awaited reply: a page that went away or a cancelled run stops here.
    const auto check = [&] {
        if (!self || cancel.isCancelled())
            throw RunCancelled{};
    };
    const CloudRegion deviceRegion = CloudRegion::recommendedForSystem();
    const QString locale = model.chosenLocaleIdentifier();

    switch (action.kind) {
    case ActionKind::appleSignIn: {
        QCoro::Task<CloudSession> request = client.signIn(action.credential, deviceRegion, action.nonce);
        const CloudSession session = co_await request;
        check();
        QCoro::Task<void> activation = activate(session, false, client, cancel);
        co_await activation;
        break;
    }
    case ActionKind::googleSignIn: {
        m_google = new GoogleLoopbackAuth(m_googleConfig, this);
        QPointer<GoogleLoopbackAuth> google = m_google;
        emit changed();
        GoogleLoopbackAuth::Result result;
        try {
            QCoro::Task<GoogleLoopbackAuth::Result> flow = google->signIn(client.urlSession());
            result = co_await flow;
        } catch (...) {
            if (google)
                google->deleteLater();
            throw;
        }
        if (google)
            google->deleteLater();
        check();
        QCoro::Task<CloudSession> exchange = client.exchangeGoogleIdentity(result.idToken, result.nonce, deviceRegion);
        const CloudSession session = co_await exchange;
        check();
        QCoro::Task<void> activation = activate(session, false, client, cancel);
        co_await activation;
        break;
    }
    case ActionKind::sendEmailOTP: {
        const QString language = model.isChinese() ? QStringLiteral("zh-Hans") : QStringLiteral("en");
        QCoro::Task<CloudRegion> request = client.sendEmailOTP(action.email, deviceRegion, language);
        const CloudRegion region = co_await request;
        check();
        m_emailRegion = region;
        m_emailStep = EmailStep::enterCode;
        m_otpCode.clear();
        m_lastSubmittedOTP.clear();
        m_resendCooldown = resendSeconds;
        m_cooldownTimer.start();
        emit changed();
        break;
    }
    case ActionKind::verifyEmailOTP: {
        const CloudRegion region = action.region ? *action.region : CloudRegion::recommended(locale);
        QCoro::Task<CloudSession> request = client.verifyEmailOTP(action.email, action.otp, region);
        const CloudSession session = co_await request;
        check();
        QCoro::Task<void> activation = activate(session, true, client, cancel);
        co_await activation;
        break;
    }
    case ActionKind::join: {
        const auto session = model.cloudSession();
        if (!session)
            break;
        QCoro::Task<FamilySpace> request = client.joinFamily(action.code, std::nullopt, *session);
        const FamilySpace joined = co_await request;
        if (!self)
            throw RunCancelled{};
        m_family = joined;
        model.setInboundInvite(QString());
        emit changed();
        break;
    }
    case ActionKind::importLink: {
        QCoro::Task<Moment> request = client.importMoment(action.url, locale);
        const Moment moment = co_await request;
        check();
        model.upsert(moment);
        model.setInboundLink(QString());
        m_status = Text::format(u"Saved %@ to Moments.", moment.title);
        m_statusIsError = false;
        break;
    }
    case ActionKind::shortLink: {
        const auto session = model.cloudSession();
        if (!session)
            break;
        Moment titled = action.moment;
        titled.title = model.displayTitle(action.moment);
        QCoro::Task<QUrl> request = client.createShortLink(titled, model.settings().artwork, locale, *session);
        const QUrl link = co_await request;
        check();
        copyToClipboard(link.toString(QUrl::FullyEncoded));
        m_status = Text::key(u"Short link copied.");
        m_statusIsError = false;
        break;
    }
    case ActionKind::signOut: {
        const auto session = model.cloudSession();
        if (!session)
            break;
        // The stored session goes first: left in the keyring it would sign the user in again at
        // the next launch. When it cannot be deleted the account stays signed in here and on the
        // server, so nothing is half signed out.
        CloudSessionStore::clear();
        model.cancelMomentSync();
        model.setCloudSession(std::nullopt);
        model.setMomentSyncError(std::nullopt);
        m_family.reset();
        emit changed();
        try {
            QCoro::Task<void> request = client.signOut(*session);
            co_await request;
        } catch (...) {
            // The server's answer changes nothing here.
        }
        break;
    }
    case ActionKind::refresh: {
        const auto session = model.cloudSession();
        if (!session)
            break;
        QCoro::Task<void> request = refresh(*session, client, cancel);
        co_await request;
        break;
    }
    case ActionKind::syncMoments: {
        QCoro::Task<void> request = model.syncMoments();
        co_await request;
        check();
        m_status = Text::key(u"Moments synced.");
        m_statusIsError = false;
        break;
    }
    }
}

QCoro::Task<void> FamilyPageState::activate(CloudSession session, bool resetEmailStep, CloudSyncClient client,
                                            CloudCancellation cancel)
{
    if (cancel.isCancelled())
        throw RunCancelled{};
    m_model.activateMomentSync(session, true);
    try {
        m_model.requestMomentSync(true);
    } catch (...) {
        m_model.setMomentSyncError(ErrorText::describeCurrent());
    }
    if (resetEmailStep) {
        m_otpCode.clear();
        m_emailStep = EmailStep::enterEmail;
    }
    emit changed();
    QCoro::Task<void> request = refresh(session, client, cancel);
    co_await request;
}

QCoro::Task<void> FamilyPageState::refresh(CloudSession session, CloudSyncClient client, CloudCancellation cancel)
{
    QPointer<FamilyPageState> self(this);
    // The sync runs beside the family request; it is the model's own task and keeps running
    // when the family request fails or the account changed meanwhile, so what it leaves behind
    // lives in a shared record rather than in this frame.
    struct SyncOutcome {
        bool done = false;
        std::exception_ptr failure;
    };
    auto outcome = std::make_shared<SyncOutcome>();
    auto sync = [](QPointer<DesktopModel> model, std::shared_ptr<SyncOutcome> outcome) -> QCoro::Task<void> {
        try {
            if (model) {
                QCoro::Task<void> running = model->syncMoments();
                co_await running;
            }
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        outcome->done = true;
    };
    QCoro::Task<void> syncTask = sync(QPointer<DesktopModel>(&m_model), outcome);

    QCoro::Task<std::optional<FamilySpace>> request = client.familyStatus(session);
    const std::optional<FamilySpace> fetched = co_await request;
    if (!self || cancel.isCancelled())
        throw RunCancelled{};
    if (m_model.cloudSession() != session)
        co_return;
    m_family = fetched;
    emit changed();
    if (!outcome->done) {
        co_await syncTask;
        if (!self || cancel.isCancelled())
            throw RunCancelled{};
    }
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
}

void FamilyPageState::triggerSendOTP()
{
    const QString address = normalizedEmail(m_email);
    if (!CloudSyncClient::isValidEmail(address)) {
        setStatus(Text::key(u"Enter a valid email address."), true);
        return;
    }
    m_email = address;
    Action action;
    action.kind = ActionKind::sendEmailOTP;
    action.email = address;
    if (!queue(action))
        emit changed();
}

void FamilyPageState::triggerVerifyOTP()
{
    const QString code = m_otpCode.trimmed();
    if (code.size() != 6) {
        setStatus(Text::key(u"Enter the 6-digit verification code."), true);
        return;
    }
    Action action;
    action.kind = ActionKind::verifyEmailOTP;
    action.email = normalizedEmail(m_email);
    action.otp = code;
    action.region = m_emailRegion;
    queue(action);
}

void FamilyPageState::changeEmail()
{
    m_emailStep = EmailStep::enterEmail;
    m_otpCode.clear();
    m_lastSubmittedOTP.clear();
    m_emailRegion.reset();
    m_status.reset();
    m_statusIsError = false;
    emit changed();
}

void FamilyPageState::joinFamily()
{
    const QString code = m_model.inboundInvite().trimmed();
    if (!isInviteCode(code))
        return;
    Action action;
    action.kind = ActionKind::join;
    action.code = code;
    queue(action);
}

void FamilyPageState::importLink()
{
    const QString text = m_model.inboundLink().trimmed();
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        setStatus(Text::key(u"This Quorlin share link is invalid."), true);
        return;
    }
    Action action;
    action.kind = ActionKind::importLink;
    action.url = url;
    queue(action);
}

void FamilyPageState::copyShareLink()
{
    const auto moment = chosenMoment();
    if (!moment)
        return;
    try {
        const QUrl link = m_model.offlineShareURL(*moment);
        copyToClipboard(link.toString(QUrl::FullyEncoded));
        setStatus(Text::key(u"Share link copied."), false);
    } catch (...) {
        setStatus(errorMessage(std::current_exception()), true);
    }
}

void FamilyPageState::createShortLink()
{
    const auto moment = chosenMoment();
    if (!moment)
        return;
    Action action;
    action.kind = ActionKind::shortLink;
    action.moment = *moment;
    queue(action);
}

void FamilyPageState::copyInviteCode()
{
    if (!m_family || !m_family->invite)
        return;
    copyToClipboard(m_family->invite->code);
    setStatus(Text::key(u"Invite code copied."), false);
}

QString FamilyPageState::beginAppleRequest()
{
    m_nonce = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    return QString::fromLatin1(QCryptographicHash::hash(m_nonce->toUtf8(), QCryptographicHash::Sha256).toHex());
}

void FamilyPageState::completeAppleSignIn(const std::optional<AppleIdCredential> &credential)
{
    if (!credential) {
        setStatus(Text::key(u"Apple did not return a sign-in credential."), true);
        return;
    }
    Action action;
    action.kind = ActionKind::appleSignIn;
    action.credential = *credential;
    action.nonce = m_nonce;
    queue(action);
    m_nonce.reset();
}

void FamilyPageState::failAppleSignIn(bool userCancelled, const QString &description)
{
    m_nonce.reset();
    if (!userCancelled)
        setStatus(description, true);
}

void FamilyPageState::cancelGoogleSignIn()
{
    if (m_google)
        m_google->cancel();
}

void FamilyPageState::copyToClipboard(const QString &text)
{
    if (const auto &services = m_model.environment().services)
        services->setClipboardText(text);
}

void FamilyPageState::tick()
{
    m_resendCooldown = std::max(m_resendCooldown - 1, 0);
    if (m_resendCooldown == 0)
        m_cooldownTimer.stop();
    emit changed();
}

QString FamilyPageState::normalizedEmail(const QString &email)
{
    return email.trimmed().toLower();
}

bool FamilyPageState::isInviteCode(const QString &text)
{
    return CloudRegion::forInvite(text.trimmed()).has_value();
}

QString FamilyPageState::errorMessage(std::exception_ptr error) const
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudSyncError &e) {
        using Kind = CloudSyncError::Kind;
        switch (e.kind()) {
        case Kind::keychain:
            return Text::key(u"Quorlin could not access the saved sign-in.");
        case Kind::http: {
            const QString tooMany = Text::key(u"Too many attempts. Please wait a moment and try again.");
            if (e.status() == 429)
                return tooMany;
            const std::optional<QString> &code = e.message();
            if (code) {
                if (*code == u"rate_limited")
                    return tooMany;
                if (*code == u"family_full")
                    return Text::key(u"This Family Space is full.");
                if (*code == u"invite_expired")
                    return Text::key(u"This Family Space code has expired.");
                if (*code == u"invite_not_found")
                    return Text::key(u"This Family Space code could not be found.");
                if (*code == u"INVALID_EMAIL")
                    return Text::key(u"Enter a valid email address.");
                if (*code == u"INVALID_OTP" || *code == u"OTP_EXPIRED")
                    return Text::key(u"That verification code is invalid or expired.");
                if (*code == u"TOO_MANY_ATTEMPTS")
                    return Text::key(u"Too many incorrect codes. Request a new code.");
                if (*code == u"mail_failed")
                    return Text::key(u"Could not send verification email right now. Please try again.");
            }
            return Text::format(u"Quorlin could not complete the request (%lld).", e.status());
        }
        case Kind::invalidResponse:
            return Text::key(u"Quorlin received an unexpected response.");
        case Kind::invalidShare:
            return Text::key(u"This Quorlin share link is invalid.");
        case Kind::invalidInvite:
            return Text::key(u"Enter a valid six-digit Family Space code.");
        case Kind::invalidEmail:
            return Text::key(u"Enter a valid email address.");
        case Kind::invalidOTP:
            return Text::key(u"Enter the 6-digit verification code.");
        case Kind::invalidAppleCredential:
            return Text::key(u"Apple did not return a sign-in credential.");
        case Kind::invalidGoogleCredential:
            return Text::key(u"Google sign-in did not return an identity token.");
        case Kind::googleCancelled:
            return QString();
        case Kind::alreadyInFamily:
            return Text::key(u"You already belong to a Family Space.");
        }
        return e.errorDescription();
    } catch (...) {
        return ErrorText::describe(error);
    }
}
