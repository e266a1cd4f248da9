#pragma once

#include "QuorlinMacCore/cloud/CloudSyncClient.h"

#include <QNetworkAccessManager>

namespace TestSupport {

// A cloud client over `nam` whose account calls give up after `accountTimeoutMs`, so a reply the
// loopback fake holds back fails the call instead of the whole test.
inline CloudSyncClient accountClient(QNetworkAccessManager *nam, int accountTimeoutMs = 3000)
{
    CloudSyncClient client(nam);
    CloudTimeouts timeouts;
    timeouts.account = accountTimeoutMs;
    client.setTimeouts(timeouts);
    return client;
}

} // namespace TestSupport
