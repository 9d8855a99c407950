set(ULVO_SETTINGS ${PROJECT_SOURCE_DIR}/settings/default.json
    CACHE FILEPATH "The hosts and keys to compile in")

# ulvo_read_text(VARIABLE MEMBER...): a text of `json`, as a C++ literal.
function(ulvo_read_text variable)
    string(JSON text GET "${json}" ${ARGN})
    set(${variable} "R\"setting(${text})setting\"" PARENT_SCOPE)
endfunction()

# ulvo_read_numbers(VARIABLE NAME COUNT LARGEST): a list under "keys", as a C++ initialiser.
function(ulvo_read_numbers variable name count largest)
    string(JSON array GET "${json}" keys ${name})
    string(REGEX MATCHALL "[^][, \t\n]+" numbers "${array}")
    list(LENGTH numbers length)
    if(NOT length EQUAL count)
        message(FATAL_ERROR "${ULVO_SETTINGS}: keys.${name} must hold ${count} numbers")
    endif()
    foreach(number ${numbers})
        if(NOT number MATCHES "^[0-9]+$" OR number GREATER largest)
            message(FATAL_ERROR "${ULVO_SETTINGS}: keys.${name} takes numbers from 0 to ${largest}")
        endif()
    endforeach()
    list(JOIN numbers ", " numbers)
    set(${variable} "{${numbers}}" PARENT_SCOPE)
endfunction()

# ulvo_compile_settings(TARGET): gives the target the definition of `settings`.
function(ulvo_compile_settings target)
    file(READ ${ULVO_SETTINGS} json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ULVO_SETTINGS})

    ulvo_read_text(apiHost hosts api)
    ulvo_read_text(assetsHost hosts assets)
    ulvo_read_text(errorsHost hosts errors)
    ulvo_read_text(frontendTag frontendTag)
    ulvo_read_text(tapjoyAppId tapjoy appId)
    ulvo_read_text(tapjoyAppKey tapjoy appKey)
    ulvo_read_numbers(keyWordTable words 256 4294967295)
    ulvo_read_numbers(assetKeyIndexA assetA 8 255)
    ulvo_read_numbers(assetKeyIndexB assetB 8 255)
    ulvo_read_numbers(requestKeyIndex request 8 255)
    ulvo_read_numbers(responseKeyIndex response 8 255)

    configure_file(${PROJECT_SOURCE_DIR}/src/services/settings.cpp.in settings.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/settings.cpp)
endfunction()
