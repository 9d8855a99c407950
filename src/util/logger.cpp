#include "util/logger.h"

#include <ctime>

namespace {

const char* nameOf(int level) {
    switch (level) {
        case QX_LOG_DEBUG: return "DEBUG";
        case QX_LOG_INFO: return "INFO";
        case QX_LOG_WARNING: return "WARNING";
        default: return "ERROR";
    }
}

}  // namespace

QXFileLogger::~QXFileLogger() {
    if (m_file_handler) std::fclose(m_file_handler);
}

void QXFileLogger::emit(int level, const std::string& message) {
    if (!m_file_handler || level < m_level) return;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[100] = "";
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);

    std::fprintf(m_file_handler, "[%s][%s]%s\n", time, nameOf(level), message.c_str());
    if (m_enable_fast_flush) std::fflush(m_file_handler);
}

void QXFileLogger::setFileName(const std::string& name) {
    m_log_filename = name;
    if (m_file_handler) std::fclose(m_file_handler);
    m_file_handler = std::fopen(name.c_str(), "w");
}
