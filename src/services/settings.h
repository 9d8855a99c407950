#pragma once

#include <array>
#include <cstdint>

/// What differs from one deployment to the next. The build fills it in from the JSON file that
/// `ULVO_SETTINGS` names.
struct Settings {
    /// Eight places in `keyWordTable`, whose words make one key.
    using KeyIndices = std::array<int, 8>;

    const char* apiHost;
    const char* assetsHost;
    const char* errorsHost;
    const char* frontendTag;
    const char* tapjoyAppId;
    const char* tapjoyAppKey;

    std::array<std::uint32_t, 256> keyWordTable;
    KeyIndices assetKeyIndexA;
    KeyIndices assetKeyIndexB;
    KeyIndices requestKeyIndex;
    KeyIndices responseKeyIndex;
};

extern const Settings settings;

/// The number of this build, which is also the version of the resources packaged with it.
inline constexpr const char* packagedVersion = "26997";
