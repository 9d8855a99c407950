#include "support/assets.h"

#include "engine/io/file_utils.h"
#include "services/app_information.h"
#include "support/fake_java_side.h"

namespace support {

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
}

}  // namespace support
