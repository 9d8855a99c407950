# Every dependency is a system package (tools/packages.txt), offered here as deps::NAME.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(ulvo_package name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(deps::${name} ALIAS PkgConfig::${name})
endfunction()

# For the libraries that pkg-config does not know, or would link to the wrong Lua.
function(ulvo_library name file)
    find_library(${name}_LIBRARY ${file} REQUIRED)
    add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(deps::${name} INTERFACE ${${name}_LIBRARY} ${ARGN})
endfunction()

ulvo_package(crypto libcrypto)
ulvo_package(curl libcurl)
ulvo_package(egl egl)
ulvo_package(gles glesv1_cm)
ulvo_package(jpeg libjpeg)
ulvo_package(png libpng)
ulvo_package(pugixml pugixml)
ulvo_package(rapidjson RapidJSON)
ulvo_package(sqlite sqlite3)
ulvo_package(websockets libwebsockets)
ulvo_package(zip libzip)
ulvo_package(zlib zlib)

# The C++ build of Lua: its errors unwind our frames, where the C build would skip destructors.
ulvo_package(lua lua5.1-c++)

ulvo_library(b64 b64)
ulvo_library(cjson lua5.1-cjson deps::lua)
ulvo_library(tolua tolua++5.1 deps::lua)

# The listed JDK comes before whichever one the environment prefers; -DULVO_JDK=FOLDER picks
# another. The library needs only jni.h, which serves every 64-bit Linux target alike.
file(GLOB listed_jdks /usr/lib/jvm/java-17-openjdk-*)
file(GLOB other_jdks /usr/lib/jvm/*)
find_path(ULVO_JDK include/jni.h PATHS ${listed_jdks} ENV JAVA_HOME ${other_jdks}
    REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_library(deps::jni INTERFACE IMPORTED GLOBAL)
target_include_directories(deps::jni INTERFACE ${ULVO_JDK}/include ${ULVO_JDK}/include/linux)
