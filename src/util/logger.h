#pragma once

#include <cstdio>
#include <string>

enum { QX_LOG_DEBUG = 1, QX_LOG_INFO, QX_LOG_WARNING, QX_LOG_ERROR };

class QXLogger {
public:
    QXLogger() = default;
    QXLogger(const QXLogger&) = delete;
    QXLogger& operator=(const QXLogger&) = delete;
    virtual ~QXLogger() = default;

    virtual void emit(int level, const std::string& message) = 0;

    void setLevel(int level) { m_level = level; }
    void debug(const std::string& message) { emit(QX_LOG_DEBUG, message); }
    void info(const std::string& message) { emit(QX_LOG_INFO, message); }
    void warning(const std::string& message) { emit(QX_LOG_WARNING, message); }
    void error(const std::string& message) { emit(QX_LOG_ERROR, message); }

    int m_level = QX_LOG_DEBUG;  ///< The lowest level that is written.
};

/// Writes lines of the local time, the level and the message. Without a file it drops them.
class QXFileLogger : public QXLogger {
public:
    ~QXFileLogger() override;

    void emit(int level, const std::string& message) override;

    void setFastFlush(bool isOn) { m_enable_fast_flush = isOn; }
    /// Closes the current file and starts the named one empty.
    void setFileName(const std::string& name);
    std::string getFileName() const { return m_log_filename; }

    /// Where lines go: the stream that `setFileName` opened, unless a script has swapped it for
    /// another logger's or for none.
    std::FILE* m_file_handler = nullptr;
    std::string m_log_filename;
    bool m_enable_fast_flush = false;  ///< Flush after every line.

private:
    void closeOwnFile();

    std::FILE* ownFile = nullptr;  ///< Owned: the stream that `setFileName` opened.
};
