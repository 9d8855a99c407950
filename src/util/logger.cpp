#include "util/logger.h"

#include <ctime>
#include <set>
#include <utility>

namespace {

/// The streams that loggers have open. A script can hand one logger another's stream and keep it
/// after that one closes, so a line goes only to a stream in here.
std::set<std::FILE*>& openStreams() {
    static auto* const streams = new std::set<std::FILE*>;
    return *streams;
}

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
    closeOwnFile();
}

void QXFileLogger::emit(int level, const std::string& message) {
    if (!m_file_handler || level < m_level || !openStreams().contains(m_file_handler)) return;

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
    closeOwnFile();
    m_file_handler = ownFile = std::fopen(name.c_str(), "w");
    if (ownFile) openStreams().insert(ownFile);
}

void QXFileLogger::closeOwnFile() {
    if (!ownFile) return;
    openStreams().erase(ownFile);
    std::fclose(std::exchange(ownFile, nullptr));
}
