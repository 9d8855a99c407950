/*
 * Describes to the `Api` a set of general helpers: command line, time, random numbers, files,
 * loggers, and digests and encodings of text. `defineUtilities` does the small classes itself and
 * leaves the larger groups to three local functions.
 */
#include "binding/tables.h"
#include "services/platform_tool.h"
#include "services/resource/script_loader.h"
#include "services/resource/stored_file.h"
#include "util/cmd_line_pars.h"
#include "util/file_utils.h"
#include "util/logger.h"
#include "util/ms_utils.h"
#include "util/random_utils.h"

namespace binding {
namespace {

void defineFiles(Api& api) {
    using Files = QXFileUtils;
    // Scripts call these names as they are spelled here, so changing one breaks its callers.
    // `fileExists` has two defaults written out, because a function pointer does not carry them.
    api.define<Files>("QXFileUtils")
        .function("getActualFullPathFromRelativePath", &Files::getActualFullPathFromRelativePath)
        .function("createDirectoryIfNotExits", &Files::createDirectoryIfNotExits)
        .function("fileExists", &Files::fileExists, Defaults{-1, nullptr})
        .function("removeDirectory", &Files::removeDirectory)
        .function("copyFile", &Files::copyFile);

    // A script gives only the name and the type. The interpreter comes last in the lambda but
    // first in the C++ function, so `requireFile("a", "b")` becomes `requireFile(state, "a",
    // "b")`.
    api.global("requireFile", [](const std::string& name, const std::string& type,
                                 lua_State* state) { requireFile(state, name, type); });
    api.global("decryptFile", &decryptFile);
}

void defineLoggers(Api& api) {
    // Has a deleter but no constructor here, unlike the file logger below, which scripts can make
    // themselves.
    api.define<QXLogger>("QXLogger", Collected)
        .deleter()
        .method("setLevel", &QXLogger::setLevel)
        .method("emit", &QXLogger::emit, Echo)
        .method("debug", &QXLogger::debug, Echo)
        .method("info", &QXLogger::info, Echo)
        .method("warning", &QXLogger::warning, Echo)
        .method("error", &QXLogger::error, Echo)
        .variable("m_level", &QXLogger::m_level);

    // The C library's file type gets a name, for `m_file_handler` below, but no methods.
    api.declare<std::FILE>("FILE");
    // Takes `debug`, `info` and the other level methods from its base, and binds `emit` again
    // through its own class.
    api.define<QXFileLogger, QXLogger>("QXFileLogger", Collected)
        .variable("m_file_handler", &QXFileLogger::m_file_handler, OrNil{1})
        .variable("m_log_filename", &QXFileLogger::m_log_filename)
        .variable("m_enable_fast_flush", &QXFileLogger::m_enable_fast_flush)
        .constructor<>()
        .deleter()
        .method("setFastFlush", &QXFileLogger::setFastFlush)
        .method("setFileName", &QXFileLogger::setFileName, Echo)
        .method("getFileName", &QXFileLogger::getFileName)
        .method("emit", &QXFileLogger::emit, Echo);
}

void definePlatformTool(Api& api) {
    using Tool = PlatformTool;
    using OfText = std::string (*)(std::string_view);
    using OfTextAndKey = std::string (*)(std::string_view, std::string_view);
    // The braces demand an exact signature, which picks one overload and fails to compile if none
    // matches.
    api.define<Tool>("PlatformTool")
        .function("md5file", &Tool::md5file)
        .function("md5filecoded", &Tool::md5filecoded)
        .function("md5sum", OfText{&Tool::md5sum})
        .function("aes_encrypt_base64_encode", OfTextAndKey{&Tool::aes_encrypt_base64_encode})
        .function("base64_decode_aes_decrypt", OfTextAndKey{&Tool::base64_decode_aes_decrypt})
        .function("base64_encode", &Tool::base64_encode)
        .function("base64_decode", &Tool::base64_decode)
        .function("base64_encode2", &Tool::base64_encode2)
        .function("base64_decode2", &Tool::base64_decode2)
        .function("doAction", &Tool::doAction, Echo);

    api.global("getCFUUID", &getCFUUID);
}

}  // namespace

void defineUtilities(Api& api) {
    api.define<CmdLinePars>("CmdLinePars")
        .function("getCmdLineParAt", &CmdLinePars::getCmdLineParAt)
        .function("getCmdLineParCount", &CmdLinePars::getCmdLineParCount);

    api.define<QXMSUtils>("QXMSUtils").function("getMillisecond", &QXMSUtils::getMillisecond);

    api.define<QXRandomUtils>("QXRandomUtils")
        .function("getRandom", &QXRandomUtils::getRandom)
        .function("sedRand", &QXRandomUtils::sedRand);

    defineFiles(api);
    defineLoggers(api);
    definePlatformTool(api);
}

}  // namespace binding
