#pragma once

#include <exception>

// A share token that does not decode into a moment, or a moment that may not travel in one.
// The cloud client reports it to its callers as CloudSyncError::invalidShare.
class ShareCodecError : public std::exception
{
public:
    const char *what() const noexcept override { return "invalid share token"; }
};
