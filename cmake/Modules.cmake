set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# What every target of ours compiles against, with the one precompiled header that they all reuse.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Base.cpp CONTENT "")
add_library(quorlin_base STATIC ${CMAKE_BINARY_DIR}/Base.cpp)
target_include_directories(quorlin_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quorlin_base PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Network nlohmann_json::nlohmann_json)
target_precompile_headers(quorlin_base PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

function(quorlin_use_base target)
    target_link_libraries(${target} PUBLIC quorlin_base)
    target_precompile_headers(${target} REUSE_FROM quorlin_base)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Moc looks at a target's files again only when one that it has seen changes, so it would miss a new one. When the
# list of files differs from the last configuration, the target's stamp goes, and moc looks at them all.
function(quorlin_refresh_moc target sources)
    set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${listed})
        file(READ ${listed} previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    file(WRITE ${listed} "${sources}")
endfunction()

# Makes everything below `folder` (C++, QML, SVG, shaders) one static library that is also the QML module `uri`.
# A new file needs no entry anywhere. `EXCLUDE regex` leaves out the C++ files whose paths match, for a part that is a
# library of its own. Further arguments go to qt_add_qml_module.
function(quorlin_module target uri folder)
    cmake_parse_arguments(PARSE_ARGV 3 module "" "EXCLUDE" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(module_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${module_EXCLUDE})
    endif()
    file(GLOB_RECURSE qml CONFIGURE_DEPENDS ${folder}/*.qml)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.vert ${folder}/*.frag)

    foreach(file IN LISTS qml resources)
        file(RELATIVE_PATH alias ${folder} ${file})
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    foreach(file IN LISTS qml)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    string(REPLACE "." "/" path ${uri})
    add_library(${target} STATIC)
    quorlin_use_base(${target})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path}
        SOURCES ${sources} QML_FILES ${qml} RESOURCES ${resources} ${module_UNPARSED_ARGUMENTS})

    # The generated type registration includes headers by base name. Only that file gets the folders, so that a new
    # folder does not change the command line of every other.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
    quorlin_refresh_moc(${target} "${sources}")
    set_property(GLOBAL APPEND PROPERTY QUORLIN_PLUGINS ${target}plugin)
endfunction()

# Links a program to the whole client, with every QML module.
function(quorlin_link_client target)
    get_property(plugins GLOBAL PROPERTY QUORLIN_PLUGINS)
    quorlin_use_base(${target})
    target_link_libraries(${target} PRIVATE quorlin_app ${plugins} Qt6::Quick)
endfunction()
