#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "services/database.h"
#include "services/resource/resource_library.h"
#include "services/settings.h"
#include "util/codec/aes.h"
#include "util/logger.h"

enum { APP_DEV_MODE = 1, APP_TEST_MODE, APP_RELEASE_MODE };
enum { APP_NETWORK_NO = 1, APP_NETWORK_WIFI, APP_NETWORK_3G };

/// The configuration of the process, which scripts read and write too. GL thread only: a worker
/// gets copies of what it needs.
class AppInformation {
public:
    /// What `getAppSetting` answers for a setting that is not there.
    static inline const std::string setting_not_exists = "_not_exists_";

    /// The first call asks the Java side for the paths.
    static AppInformation* getInstance();

    // Starting (app_information_start.cpp).

    /// Opens the settings, installs the packaged resource library if this is the first run of its
    /// version, enters `mode` (or the development mode, when the settings ask for it) and opens the
    /// library. -1 when a database cannot be opened, else 0.
    int init(int mode = APP_RELEASE_MODE);
    int init_platform() { return 0; }
    void setCurrentMode(int newMode, const std::string& version);

    // The settings database, which outlasts the process.

    std::string getAppSetting(const std::string& name) const;
    void setAppSetting(const std::string& name, const std::string& value);
    /// The name of the setting that holds the version.
    static std::string getBundleVersion() { return "version"; }

    // The value map, in memory only.

    /// Empty for a missing key.
    std::string getValue(std::string_view key) const;
    void setValue(const std::string& key, const std::string& value) { values[key] = value; }

    // Where files are (app_information_resources.cpp).

    /// The path of a logical name. An unknown name gives the empty text, a log line and, unless
    /// the value `disable_asset_alert` is "true", a message box.
    std::string getRealFileName(const std::string& name, const std::string& type = "asset");
    std::string getRealFileNameInDevMode(const std::string& name, const std::string& type) const;

    // Keys, which are built anew for each use (app_information_resources.cpp).

    /// The key of the stored files.
    AesKey generate_key() const;
    /// Copies the table's words that the indices select, as many as fit, and answers their count.
    static int get_key(std::span<const int> indices, std::span<std::uint32_t> words);
    /// The same words as little-endian bytes, filled up with zeros.
    static AesKey get_key(std::span<const int> indices);
    /// Despite their names, these three choose the keys: the two halves of the asset key, and
    /// (`which` 0 or 1) the request or the response key. Indices count modulo 256.
    void setScreen1Param(int i0, int i1, int i2, int i3, int i4, int i5, int i6, int i7);
    void setScreen2Param(int i0, int i1, int i2, int i3, int i4, int i5, int i6, int i7);
    void setScreenColorParam(int which, int a, int b, int c, int d);

    /// Signs a request, with MD5 or by a script, as the value map says.
    std::string getSignature(std::string payload, std::string key);

    // Logging.

    /// The logger of that name, whose file starts empty on first use. It lives as long as we do.
    QXFileLogger* getFileLogger(const std::string& name = "default");
    void setEnableLogFastFlush(bool isOn);
    /// Writes to the logger "debug".
    [[gnu::format(printf, 3, 4)]] void log(int level, const char* format, ...);
    static void fileDebugLog(const std::string& text);
    [[gnu::format(printf, 1, 2)]] static void fileDebugLog(const char* format, ...);

    // The device.

    void setNetworkType(int type) { networkType = type; }
    void setOriginScreenWidthAndHeight(float width, float height, float scaleX, float scaleY);

    // Only other platforms have these.

    void setPersistentSetting(const std::string& /*name*/, const std::string& /*value*/) {}
    std::string getPersistentSetting(const std::string& /*name*/) const { return {}; }
    void openURL(const char* /*url*/) {}

    Settings::KeyIndices assetKeyIndexA = settings.assetKeyIndexA;
    Settings::KeyIndices assetKeyIndexB = settings.assetKeyIndexB;
    Settings::KeyIndices requestKeyIndex = settings.requestKeyIndex;
    Settings::KeyIndices responseKeyIndex = settings.responseKeyIndex;

    int mode = APP_DEV_MODE;
    std::string currentVersion;  ///< Whose table of the resource library the lookup reads.
    bool is_first_run_after_install = false;
    bool is_first_run_after_upgrade = false;

    std::string app_platform;
    std::string app_channel_id;
    std::string app_channel_name;
    std::string app_build_id;
    std::string app_game_id;
    std::string os_platform;

    std::string scriptPath;
    std::string readonlyPath;   ///< Empty stands for the application package.
    std::string writeablePath;  ///< Ends with '/'.
    std::string reslibFilename;
    std::string settingFilename;
    std::string error_submit_url;
    /// The folder of loose files in the development mode.
    std::string android_dev_res_path_prefix = "/sdcard/data/com.vostrel.ulvo/Resources/";

    bool use_hd_resource = false;
    bool enable_custom_lua_loader = false;
    bool search_file_from_reslib = false;  ///< Otherwise files are loose.
    bool enable_lua_error_alert = true;
    bool catch_lua_error_in_c = true;  ///< Script errors are posted to `error_submit_url`.
    bool enable_log_fast_flush = false;
    bool qx_zip_support = true;  ///< Responses may be compressed.
    bool qx_enc_support = true;  ///< Responses may be encrypted.
    bool epush = false;          ///< Requests are encrypted too.
    bool texture_step_reload = true;

    // Flags that only the scripts act on.
    bool is_win32 = false;
    bool is_distribution = false;
    bool enable_task_queue_clean = true;
    bool enable_gc = true;
    bool disable_rate = false;
    bool isFlushMPWhenExit = true;
    bool isFlushFlurryWhenExit = true;
    bool isUseSysWaiting = true;

    int networkType = APP_NETWORK_WIFI;
    float originScreenWidth = 0;  ///< The frame in design units.
    float originScreenHeight = 0;
    float originScaleX = 0;
    float originScaleY = 0;
    std::string strGL_VENDOR;
    std::string strGL_RENDERER;
    std::string strGL_VERSION;
    std::string strGL_EXTENSIONS;

private:
    AppInformation();

    bool openSettings();
    bool installResourceLibrary();
    bool recordInstallation();
    void reportFailure(const char* message, const std::string& path);

    std::string rootOf(int isload) const;
    void reportMissingResource(const std::string& name);

    static inline AppInformation* m_instance = nullptr;

    ResourceLibrary reslibDb;
    Database settingsDb;
    std::map<std::string, std::unique_ptr<QXFileLogger>> loggers;
    std::map<std::string, std::string, std::less<>> values;
};

/// The engine's path hook: `getRealFileName` of the singleton.
std::string ulvoGetRealFileName(const std::string& name, const std::string& type);

/// Copies a file over whatever is at the destination. 0 or -1.
int CreateFolderAndCopyFile(const std::string& source, const std::string& destination);
