find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Qml Quick Quick3D Network NetworkAuth WebSockets HttpServer Multimedia Pdf Sql Svg Test)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(library bullet libcurl opus speexdsp vpx libcrypto)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

# Recast and Detour have no CMake or pkg-config package: their headers are under recastnavigation/.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
