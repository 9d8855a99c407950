#include "support/assets.h"

#include <zip.h>

#include "engine/io/file_utils.h"
#include "services/app_information.h"
#include "support/fake_java_side.h"
#include "support/files.h"

namespace support {
namespace {

/// The library looks for a timeline's JSON form in the package's archive, without asking Java.
void listPackageInArchive(FakeJavaSide& java) {
    // The engine keeps an archive open, so each needs a name of its own.
    static int count = 0;
    java.packagePath = scratchFolder() + "listing" + std::to_string(++count) + ".apk";
    zip_t* const archive = zip_open(java.packagePath.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : java.package) {
        zip_file_add(archive, ("assets/" + name).c_str(), zip_source_buffer(archive, "", 0, 0), 0);
    }
    zip_close(archive);
}

}  // namespace

void resolveNamesInPackage() {
    FakeJavaSide::instance();
    AppInformation& app = *AppInformation::getInstance();
    app.android_dev_res_path_prefix.clear();
    app.enable_custom_lua_loader = true;
    engine::FileUtils::setCustomAssetFilePathConvertFunc(ulvoGetRealFileName);
}

void addAsset(const std::string& name, std::string_view content) {
    resolveNamesInPackage();
    FakeJavaSide::instance().package[name] = content;
    if (name.ends_with(".json")) listPackageInArchive(FakeJavaSide::instance());
}

}  // namespace support
