#include "services/app_information.h"

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>

#include "engine/core/script_engine.h"
#include "engine/io/file_utils.h"
#include "platform/log.h"
#include "services/platform_tool.h"

namespace {

constexpr std::size_t longestLogLine = 16383;
constexpr std::size_t longestDebugLine = 163839;

std::string formatUpTo(std::size_t limit, const char* format, std::va_list arguments) {
    std::string text = platform::formatList(format, arguments);
    text.resize(std::min(text.size(), limit));
    return text;
}

}  // namespace

AppInformation* AppInformation::getInstance() {
    if (!m_instance) m_instance = new AppInformation;
    return m_instance;
}

AppInformation::AppInformation()
    : scriptPath(engine::FileUtils::getResourcePath() + "/script"),
      writeablePath(engine::FileUtils::getWritablePath()),
      reslibFilename(writeablePath + ResourceLibrary::fileName),
      settingFilename(writeablePath + "setting"),
      error_submit_url(
          platform::format("http://%s/ulvo/lua_error_tracker.php", settings.errorsHost)) {
    const std::string api = platform::format("http://%s/vms/index.php", settings.apiHost);
    const std::string assets = platform::format("https://%s/ulvo/", settings.assetsHost);
    values = {
        {"is_most_sdk", ""},
        {"APP_SDK_PLATFORM", "zrhvl"},
        {"APP_PLATEFORM_SDK", ""},
        {"APP_VERSION_CODE", "10058"},
        {"api_url", api},
        {"vms_url", api},
        {"resource_url_root", assets},
        {"nocdn_resource_url_root", assets},
        {"LOGO_NUM", "0"},
    };
    // Whoever reads a file reports its absence in its own way.
    engine::FileUtils::setIsPopupNotify(false);
}

std::string AppInformation::getValue(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the script it runs may change the original.
std::string AppInformation::getSignature(std::string payload, std::string key) {
    // `indirect` holds the name of a value, which wins over `direct`, which wins over the fallback.
    const auto choose = [this](const char* indirect, const char* direct, std::string fallback) {
        for (std::string value : {getValue(getValue(indirect)), getValue(direct)}) {
            if (!value.empty()) return value;
        }
        return fallback;
    };
    if (std::strtol(choose("_render_method", "s_m_", "").c_str(), nullptr, 10) == 1) {
        return PlatformTool::md5sum(payload + choose("_render_type", "s_k_", std::move(key)));
    }

    setValue("s_p_", payload);
    if (engine::ScriptEngine* const scripts = engine::scriptEngine()) {
        const int height = lua_gettop(scripts->getLuaState());
        if (const std::string chunk = getValue("_render_script"); !chunk.empty()) {
            scripts->executeString(chunk.c_str());
        } else {
            scripts->executeGlobalFunctionWithString(getValue("render_function").c_str(),
                                                     payload.c_str());
        }
        lua_settop(scripts->getLuaState(), height);
    }
    return getValue("signature");
}

QXFileLogger* AppInformation::getFileLogger(const std::string& name) {
    auto& logger = loggers[name];
    if (!logger) {
        logger = std::make_unique<QXFileLogger>();
        logger->setFastFlush(enable_log_fast_flush);
        logger->setFileName(writeablePath + "ulvo." + name + ".log");
    }
    return logger.get();
}

void AppInformation::setEnableLogFastFlush(bool isOn) {
    enable_log_fast_flush = isOn;
    for (const auto& [name, logger] : loggers) logger->setFastFlush(isOn);
}

void AppInformation::log(int level, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatUpTo(longestLogLine, format, arguments);
    va_end(arguments);
    std::fflush(stderr);
    getFileLogger("debug")->emit(level, text);
}

void AppInformation::fileDebugLog(const std::string& text) {
    getInstance()->getFileLogger("debug")->debug(text);
}

void AppInformation::fileDebugLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    fileDebugLog(formatUpTo(longestDebugLine, format, arguments));
    va_end(arguments);
}

void AppInformation::setOriginScreenWidthAndHeight(float width, float height, float scaleX,
                                                   float scaleY) {
    originScreenWidth = width;
    originScreenHeight = height;
    originScaleX = scaleX;
    originScaleY = scaleY;
}
