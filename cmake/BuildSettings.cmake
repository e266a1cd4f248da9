# Identifiers that differ between builds of the product. They are compiled into one generated
# header (QuorlinBuildSettings.h) and nowhere else.
set(QUORLIN_BUNDLE_ID "app.quorlin.desktop" CACHE STRING "Application identifier")
set(QUORLIN_APP_GROUP "app.quorlin.shared" CACHE STRING "Folder shared by the app and the widget program")
set(QUORLIN_KEYCHAIN_SERVICE "app.quorlin.session" CACHE STRING "Secret Service item name of the cloud session")
set(QUORLIN_API_BASE_US "https://api.quorlin.app" CACHE STRING "Cloud API base address, US region")
set(QUORLIN_API_BASE_EU "https://eu.api.quorlin.app" CACHE STRING "Cloud API base address, EU region")
set(QUORLIN_DATA_BASE_US "https://data.quorlin.app" CACHE STRING "Curated data base address, US region")
set(QUORLIN_DATA_BASE_EU "https://eu.data.quorlin.app" CACHE STRING "Curated data base address, EU region")
set(QUORLIN_SHARE_DOMAIN "quorlin.app" CACHE STRING "Web domain of share links")
set(QUORLIN_URL_SCHEME "quorlin" CACHE STRING "Custom URL scheme")
set(QUORLIN_GOOGLE_CLIENT_ID "" CACHE STRING "Google OAuth client id")
set(QUORLIN_GOOGLE_CLIENT_SECRET "" CACHE STRING "Google OAuth client secret (empty: not sent)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/QuorlinBuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/QuorlinBuildSettings.h @ONLY)
